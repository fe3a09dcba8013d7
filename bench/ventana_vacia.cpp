// The yardstick of the start benchmark: an empty Qt main window of the
// program's size, ended as soon as it has been painted.

#include "platform/medidas.h"
#include "platform/primer_pintado.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow ventana;
    ventana.resize(PixelesDeTwips(12600), PixelesDeTwips(9240));
    ventana.show();
    SaleTrasPrimerPintado(ventana);
    const int resultado = app.exec();
    AnunciaPicoMemoria();
    return resultado;
}
