#include "invoices/enlaces_factura.h"

void AbreDesgloseFactura(Modelo&, int, QWidget*) {}

void ImprimeFacturaCosecha(Modelo&, int, QWidget*) {}
