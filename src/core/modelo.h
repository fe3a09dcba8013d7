#pragma once
// The one data model: every table and the program-wide state. Windows and
// procedures work on it directly; tests make a fresh one for each test.

#include "core/estado.h"
#include "core/ficheros/abonado_cosecha.h"
#include "core/ficheros/almacen.h"
#include "core/ficheros/asesores_amortizaciones.h"
#include "core/ficheros/catalogo_agronomico.h"
#include "core/ficheros/condicionalidad.h"
#include "core/ficheros/cultivos_campana.h"
#include "core/ficheros/destinatarios_productos.h"
#include "core/ficheros/entradas_cuaderno.h"
#include "core/ficheros/estructura.h"
#include "core/ficheros/explotaciones.h"
#include "core/ficheros/facturas.h"
#include "core/ficheros/general.h"
#include "core/ficheros/justificacion.h"
#include "core/ficheros/libro.h"
#include "core/ficheros/maestros_contables.h"
#include "core/ficheros/operaciones_historial.h"
#include "core/ficheros/ordenes.h"
#include "core/ficheros/parcelas.h"
#include "core/ficheros/productos_autorizados.h"
#include "core/ficheros/programacion.h"
#include "core/ficheros/tratamientos.h"
#include "core/ficheros/usuarios.h"

struct Modelo : EstadoPrograma,
                DatosUsuarios,
                DatosGeneral,
                DatosExplotaciones,
                DatosMaestrosContables,
                DatosDestinatariosProductos,
                DatosProductosAutorizados,
                DatosCatalogoAgronomico,
                DatosEstructura,
                DatosParcelas,
                DatosCultivosCampaña,
                DatosLibro,
                DatosAlmacen,
                DatosFacturas,
                DatosAsesoresAmortizaciones,
                DatosTratamientos,
                DatosAbonadoCosecha,
                DatosOrdenes,
                DatosProgramacion,
                DatosEntradasCuaderno,
                DatosCondicionalidad,
                DatosOperacionesHistorial,
                DatosJustificacion {
};
