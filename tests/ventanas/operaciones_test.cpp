#include "ventanas/operaciones.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "support/ayuda.h"
#include "support/cronometro.h"
#include "support/filas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <string>

namespace prueba_operaciones_test {

namespace {

double Dia(int d, int mes, int a) { return DiaOle(QDate(a, mes, d)); }

// The document's bytes, as written up to `hoy`.
QByteArray Documento(const Modelo& m, double hoy)
{
    QByteArray b;
    EXPECT_TRUE(EscribeOperaciones(m, hoy, [&b](const char* p, qsizetype n) {
        b.append(p, n);
        return true;
    }));
    return b;
}

QString Texto(const Modelo& m, double hoy) { return QString::fromUtf8(Documento(m, hoy)); }

// A holding of 11 characters with one campaign of 9, starting 1 March 2024.
void PreparaCampaña(Modelo& m, double inicio = Dia(1, 3, 2024))
{
    m.Explotaciones.Crece();
    m.Explotaciones[1].NombreExplotacion = QStringLiteral("Las Encinas");
    m.Campañas.NumCampañas[1] = 1;
    m.Campañas.Fila(1, 1).NombreCampaña = QStringLiteral("2024-2025");
    m.Campañas.Fila(1, 1).FechaInicioCampaña = inicio;
    m.ExplotacionActual = 1;
    m.CampañaActual = 1;
    m.SignoMoneda = QStringLiteral("€");
}

// Written out by hand: 28 blanks before the title, 20 before the holding
// line, and 13 + 11 + 12 + 9 = 45 dashes under it.
const QString kCabecera = QStringLiteral(
    "\n"
    "                            HISTORIAL DE OPERACIONES\n"
    "                            ------------------------\n"
    "\n"
    "                    EXPLOTACIÓN: Las Encinas   CAMPAÑA: 2024-2025\n"
    "                    ---------------------------------------------\n");

TEST(Operaciones, CampañaListadaPorDiaYOrdenDeTablas)
{
    Modelo m;
    PreparaCampaña(m);
    const double hoy = Dia(30, 4, 2024);

    // Entered out of date order, and a treatment before the tillage of the
    // same day, to show the listing orders them itself.
    Tratamiento& t1 = NuevaFila(m.Tratamientos);
    t1.FechaTratamiento = Dia(10, 3, 2024);
    t1.FincaTratamiento = QStringLiteral("Norte");
    t1.AplicadorTratamiento = QStringLiteral("Juan");
    t1.Producto1Tratamiento = QStringLiteral("Azufre");
    t1.Producto2Tratamiento = QStringLiteral("Cobre");
    t1.Producto3Tratamiento = QStringLiteral("Mancozeb");
    t1.Producto4Tratamiento = QStringLiteral("Aceite");
    Tratamiento& conHora = NuevaFila(m.Tratamientos);
    conHora.FechaTratamiento = Dia(5, 3, 2024) + 0.5;
    conHora.FincaTratamiento = QStringLiteral("Con hora");
    Tratamiento& t3 = NuevaFila(m.Tratamientos);
    t3.FechaTratamiento = Dia(5, 3, 2024);
    t3.FincaTratamiento = QStringLiteral("Sur");
    Tratamiento& futuro = NuevaFila(m.Tratamientos);
    futuro.FechaTratamiento = hoy + 1;
    futuro.FincaTratamiento = QStringLiteral("Mañana");
    NuevaFila(m.Tratamientos).FincaTratamiento = QStringLiteral("Sin fecha");

    Labor& l1 = NuevaFila(m.Labores);
    l1.FechaLabor = Dia(10, 3, 2024);
    l1.DuracionLabor = 2.5f;
    Labor& antes = NuevaFila(m.Labores);
    antes.FechaLabor = Dia(29, 2, 2024);
    antes.NombreLabor = QStringLiteral("Arado");

    Riego& r1 = NuevaFila(m.Riegos);
    r1.FechaRiego = Dia(5, 3, 2024);
    r1.FincaRiego = QStringLiteral("Norte");
    r1.ModalidadRiego = QStringLiteral("Goteo");
    r1.DosisRiego = 12.5f;
    Riego& r2 = NuevaFila(m.Riegos);
    r2.FechaRiego = Dia(10, 3, 2024);
    r2.FincaRiego = QStringLiteral("Sur");

    Abonado& a = NuevaFila(m.Abonados);
    a.FechaAbonado = Dia(1, 3, 2024);   // the start day itself
    a.FincaAbonado = QStringLiteral("Norte");
    a.CultivoAbonado = QStringLiteral("Olivar");
    a.Cantidad1Abonado = 200;
    a.Producto1Abonado = QStringLiteral("Urea");
    a.Producto2Abonado = QStringLiteral("Potasa");
    a.Cantidad3Abonado = 50.5f;

    Cosecha& c = NuevaFila(m.Cosechas);
    c.FechaCosecha = Dia(20, 4, 2024);
    c.FincaCosecha = QStringLiteral("Norte");
    c.ReceptorCosecha = QStringLiteral("Cooperativa");
    c.CantidadCosecha = 1500;
    c.UnidadesCosecha = QStringLiteral("kg");
    c.PrecioCosecha = 0.35f;
    c.ProductoCosecha = QStringLiteral("Aceituna");

    Revision& rv = NuevaFila(m.Revisiones);
    rv.FechaRevision = hoy;   // today itself
    rv.MaquinariaRevision = QStringLiteral("Atomizador");
    rv.EmpresaRevision = QStringLiteral("ITV Agraria");

    Apunte& gasto = NuevaFila(m.Apuntes);
    gasto.FechaApunte = Dia(10, 3, 2024);
    gasto.GastoApunte = -1;
    gasto.CantidadApunte = 3;
    gasto.PrecioApunte = 1.1f;
    gasto.SubcategoriaApunte = QStringLiteral("Gasoil");
    Apunte& transferencia = NuevaFila(m.Apuntes);
    transferencia.FechaApunte = Dia(12, 3, 2024);
    transferencia.TransferenciaApunte = -1;
    transferencia.PrecioApunte = 100;
    Apunte& otraCampaña = NuevaFila(m.Apuntes);
    otraCampaña.FechaApunte = Dia(20, 4, 2024);
    otraCampaña.CampañaApunte = 7;
    otraCampaña.CantidadApunte = 1000;
    otraCampaña.PrecioApunte = 0.35f;
    otraCampaña.SubcategoriaApunte = QStringLiteral("Venta aceituna");

    const QString esperado = kCabecera
        + QStringLiteral(
            "\n 01/03/2024: Finca a fertilizar: Norte con cultivo de: Olivar. Fertilizantes aplicados:  200 Kg/lt de Urea de Potasa + 50.5 Kg/lt"
            "\n 05/03/2024: Tratamiento en finca: Sur"
            "\n 05/03/2024: Finca a regar: Norte Modalidad: Goteo Dosis:  12.5"
            "\n 10/03/2024:  tiempo de 2.5 horas"
            "\n 10/03/2024: Tratamiento en finca: Norte realizado por Juan con producto Azufre mas Cobre mas Mancozeb"
            "\n 10/03/2024: Finca a regar: Sur"
            "\n 10/03/2024: 3.30 € de gasto de Gasoil"
            "\n 12/03/2024:"
            "\n 20/04/2024: Venta cosecha obtenido de finca: NorteVendido a: Cooperativa     Son: 1500 kg a: 0.35 € de:Aceituna"
            "\n 20/04/2024: 350.00 € de ingreso de Venta aceituna"
            "\n 30/04/2024: Maquinaria a o equipo a revisar: Atomizador. Realizado por: ITV Agraria"
            "\n\n");
    EXPECT_EQ(Texto(m, hoy).toStdString(), esperado.toStdString());
}

TEST(Operaciones, CampañaVaciaDaSoloLaCabecera)
{
    Modelo m;
    PreparaCampaña(m);
    EXPECT_EQ(Texto(m, Dia(30, 4, 2024)).toStdString(), (kCabecera + QStringLiteral("\n\n")).toStdString());
}

TEST(Operaciones, CampañaQueEmpiezaDespuesDeHoyNoListaNada)
{
    Modelo m;
    PreparaCampaña(m, Dia(1, 6, 2024));
    NuevaFila(m.Riegos).FechaRiego = Dia(1, 6, 2024);
    EXPECT_EQ(Texto(m, Dia(30, 4, 2024)), kCabecera + QStringLiteral("\n\n"));
}

// Every table's pieces, each under its own condition: the text after
// " 01/03/2024" for one row of that table.
TEST(Operaciones, PiezasDeCadaTabla)
{
    const double d = Dia(1, 3, 2024);
    struct Caso {
        const char* nombre;
        std::function<void(Modelo&)> fila;
        const char* texto;
    };
    const Caso casos[] = {
        {"labor completa",
         [&](Modelo& m) {
             Labor& r = NuevaFila(m.Labores);
             r.FechaLabor = d;
             r.NombreLabor = QStringLiteral("Poda");
             r.DuracionLabor = 3;
             r.FincaLabor = QStringLiteral("Norte");
             r.MaquinariaLabor = QStringLiteral("Tractor");
         },
         ": Labor de Poda tiempo de 3 horas en finca Norte con Tractor"},
        {"analítica completa",
         [&](Modelo& m) {
             Analisis& r = NuevaFila(m.Analisis);
             r.FechaAnalisis = d;
             r.LaboratorioAnalisis = QStringLiteral("Lab Sur");
             r.BoletinAnalisis = QStringLiteral("B-12");
             r.ObjetoAnalisis = QStringLiteral("Suelo");
         },
         ": Analítica en laboratorio: Lab Sur. Nº boletín: B-12. Objeto: Suelo"},
        {"analítica con solo el objeto",
         [&](Modelo& m) {
             Analisis& r = NuevaFila(m.Analisis);
             r.FechaAnalisis = d;
             r.ObjetoAnalisis = QStringLiteral("Hoja");
         },
         ": . Objeto: Hoja"},
        {"abonado vacío",
         [&](Modelo& m) { NuevaFila(m.Abonados).FechaAbonado = d; },
         ": . Fertilizantes aplicados: "},
        {"abonado con el cuarto producto",
         [&](Modelo& m) {
             Abonado& r = NuevaFila(m.Abonados);
             r.FechaAbonado = d;
             r.Cantidad4Abonado = -2;
             r.Producto4Abonado = QStringLiteral("Hierro");
         },
         ": . Fertilizantes aplicados:  +-2 Kg/lt de Hierro"},
        {"cosecha con solo el precio",
         [&](Modelo& m) {
             Cosecha& r = NuevaFila(m.Cosechas);
             r.FechaCosecha = d;
             r.PrecioCosecha = 2;
             r.UnidadesCosecha = QStringLiteral("kg");
         },
         ":  a: 2.00 €"},
        {"tratamiento sin finca ni aplicador",
         [&](Modelo& m) {
             Tratamiento& r = NuevaFila(m.Tratamientos);
             r.FechaTratamiento = d;
             r.Producto1Tratamiento = QStringLiteral("Azufre");
             r.Producto3Tratamiento = QStringLiteral("Cobre");
         },
         ":  con producto Azufre mas Cobre"},
        {"cosecha completa",
         [&](Modelo& m) {
             Cosecha& r = NuevaFila(m.Cosechas);
             r.FechaCosecha = d;
             r.FincaCosecha = QStringLiteral("Norte");
             r.ReceptorCosecha = QStringLiteral("Coop");
             r.CantidadCosecha = 100;
             r.UnidadesCosecha = QStringLiteral("kg");
             r.PrecioCosecha = 2;
             r.ProductoCosecha = QStringLiteral("Uva");
         },
         ": Venta cosecha obtenido de finca: NorteVendido a: Coop     Son: 100 kg a: 2.00 € de:Uva"},
        {"revisión completa",
         [&](Modelo& m) {
             Revision& r = NuevaFila(m.Revisiones);
             r.FechaRevision = d;
             r.MaquinariaRevision = QStringLiteral("Tractor");
             r.EmpresaRevision = QStringLiteral("Taller Sur");
         },
         ": Maquinaria a o equipo a revisar: Tractor. Realizado por: Taller Sur"},
        {"revisión con solo la empresa",
         [&](Modelo& m) {
             Revision& r = NuevaFila(m.Revisiones);
             r.FechaRevision = d;
             r.EmpresaRevision = QStringLiteral("Taller Sur");
         },
         ": . Realizado por: Taller Sur"},
        {"riego sin finca",
         [&](Modelo& m) {
             Riego& r = NuevaFila(m.Riegos);
             r.FechaRiego = d;
             r.DosisRiego = 0.25f;
         },
         ":  Dosis:  0.25"},
        {"plantación",
         [&](Modelo& m) {
             Plantacion& r = NuevaFila(m.Plantaciones);
             r.FechaPlantacion = d;
             r.FincaPlantacion = QStringLiteral("Norte");
             r.ViveroPlantacion = QStringLiteral("Vivero Sol");
         },
         ": Plantación en finca: Norte. Procedente de: Vivero Sol"},
        {"mantenimiento completo",
         [&](Modelo& m) {
             Mantenimiento& r = NuevaFila(m.Mantenimientos);
             r.FechaMantenimiento = d;
             r.TipoMantenimiento = QStringLiteral("Engrase");
             r.InstalacionMantenimiento = QStringLiteral("Bomba");
             r.PersonaMantenimiento = QStringLiteral("Ana");
         },
         ": Operación de mantenimiento de: Engrase en equipo: Bomba, realizado por: Ana"},
        {"mantenimiento sin tipo",
         [&](Modelo& m) {
             Mantenimiento& r = NuevaFila(m.Mantenimientos);
             r.FechaMantenimiento = d;
             r.InstalacionMantenimiento = QStringLiteral("Bomba");
             r.PersonaMantenimiento = QStringLiteral("Ana");
         },
         ": Máquina/equipo: Bomba, realizado por: Ana"},
        {"mantenimiento sin equipo",
         [&](Modelo& m) {
             Mantenimiento& r = NuevaFila(m.Mantenimientos);
             r.FechaMantenimiento = d;
             r.TipoMantenimiento = QStringLiteral("Engrase");
         },
         ": Operación de mantenimiento de: Engrase"},
        {"desinfección",
         [&](Modelo& m) {
             Desinfeccion& r = NuevaFila(m.Desinfecciones);
             r.FechaDesinfeccion = d;
             r.TipoDesinfeccion = QStringLiteral("Lavado");
             r.NombreDesinfeccion = QStringLiteral("Almacén");
             r.PersonaDesinfeccion = QStringLiteral("Ana");
         },
         ": Desinfección/limpieza de: Lavado de local/equipo: Almacén realizado por: Ana"},
        {"elemento estructural en finca",
         [&](Modelo& m) {
             Estructural& r = NuevaFila(m.Estructurales);
             r.FechaEstructural = d;
             r.NombreEstructural = QStringLiteral("Balsa");
             r.FincaEstructural = QStringLiteral("Norte");
             r.MotivoEstructural = QStringLiteral("Riego");
         },
         ": Actuación sobre el elemento estructural: Balsa realizado en la finca: Norte por el motivo: Riego"},
        {"cambio estructural sin elemento",
         [&](Modelo& m) {
             Estructural& r = NuevaFila(m.Estructurales);
             r.FechaEstructural = d;
             r.FincaEstructural = QStringLiteral("Norte");
         },
         ": Cambios estructurales realizados en la finca: Norte"},
        {"rastrojo con tratamiento y finca",
         [&](Modelo& m) {
             Rastrojo& r = NuevaFila(m.Rastrojos);
             r.FechaRastrojo = d;
             r.TratamientoRastrojo = QStringLiteral("Picado");
             r.FincaRastrojo = QStringLiteral("Sur");
         },
         ": Tratamiento de rastrojos: Picado realizado en la finca: Sur"},
        {"rastrojo sin tratamiento",
         [&](Modelo& m) {
             Rastrojo& r = NuevaFila(m.Rastrojos);
             r.FechaRastrojo = d;
             r.FincaRastrojo = QStringLiteral("Sur");
         },
         ": Tratamiento de rastrojos realizado en la finca: Sur"},
        {"residuo con empresa",
         [&](Modelo& m) {
             Residuo& r = NuevaFila(m.Residuos);
             r.FechaResiduo = d;
             r.TipoResiduo = QStringLiteral("Envases");
             r.EmpresaResiduo = QStringLiteral("Sigfito");
         },
         ": Residuo generado: Envases gestionado por la empresa: Sigfito"},
        {"residuo sin tipo",
         [&](Modelo& m) {
             Residuo& r = NuevaFila(m.Residuos);
             r.FechaResiduo = d;
             r.EmpresaResiduo = QStringLiteral("Sigfito");
         },
         ":  Residuos generados gestionados por la empresa: Sigfito"},
        {"actuación con finca",
         [&](Modelo& m) {
             Actuacion& r = NuevaFila(m.Actuaciones);
             r.FechaActuacion = d;
             r.TipoActuacion = QStringLiteral("Setos");
             r.FincaActuacion = QStringLiteral("Norte");
         },
         ": Actuaciones de: Setos realizado en la finca: Norte"},
        {"actuación sin tipo",
         [&](Modelo& m) {
             Actuacion& r = NuevaFila(m.Actuaciones);
             r.FechaActuacion = d;
             r.FincaActuacion = QStringLiteral("Norte");
         },
         ": Otras actuaciones realizadas en la finca: Norte"},
        {"justificación",
         [&](Modelo& m) {
             Justificacion& r = NuevaFila(m.Justificaciones);
             r.FechaJustificacion = d;
             r.CultivoJustificacion = QStringLiteral("Olivo");
             r.FenologiaJustificacion = QStringLiteral("Floración");
             r.ObservacionesJustificacion = QStringLiteral("Umbral superado");
         },
         ": Justificación del tratamiento en cultivo: Olivo  en estado fenológico: Floración. Justificación: Umbral superado"},
        {"orden con tres productos y un cuarto",
         [&](Modelo& m) {
             Orden& r = NuevaFila(m.Ordenes);
             r.FechaOrden = d;
             r.FincaOrden = QStringLiteral("Norte");
             r.CultivoOrden = QStringLiteral("Olivo");
             r.PlagaOrden = QStringLiteral("Mosca");
             r.Cantidad1Orden = 2;
             r.Producto1Orden = QStringLiteral("Dimetoato");
             r.Cantidad2Orden = 1.5f;
             r.Producto2Orden = QStringLiteral("Cobre");
             r.Producto3Orden = QStringLiteral("Azufre");
             r.Cantidad4Orden = 9;
             r.Producto4Orden = QStringLiteral("Caolín");
         },
         ": Orden de tratamiento. Finca a tratar: Norte. Cultivo a tratar: Olivo. Plaga a tratar: Mosca. Producto: 2 Kg/lt de Dimetoato + 1.5 Kg/lt de Cobre de Azufre"},
        {"orden vacía",
         [&](Modelo& m) { NuevaFila(m.Ordenes).FechaOrden = d; },
         ": . Producto:"},
        {"apunte sin cantidad",
         [&](Modelo& m) {
             Apunte& r = NuevaFila(m.Apuntes);
             r.FechaApunte = d;
             r.GastoApunte = -1;
             r.PrecioApunte = 5;
             r.SubcategoriaApunte = QStringLiteral("Abono");
         },
         ":"},
        {"gasto redondeado a céntimos",
         [&](Modelo& m) {
             Apunte& r = NuevaFila(m.Apuntes);
             r.FechaApunte = d;
             r.GastoApunte = -1;
             r.CantidadApunte = 3;
             r.PrecioApunte = 0.333f;
             r.SubcategoriaApunte = QStringLiteral("Abono");
         },
         ": 1.00 € de gasto de Abono"},
        {"gasto con impuesto: el precio por la cantidad, al céntimo del precio tecleado como lo cuenta el libro",
         [&](Modelo& m) {
             Apunte& r = NuevaFila(m.Apuntes);
             r.FechaApunte = d;
             r.GastoApunte = -1;
             r.CantidadApunte = 1;
             r.PrecioApunte = 10.205f;
             r.IvaApunte = 21;
             r.SubcategoriaApunte = QStringLiteral("Abono");
         },
         ": 10.21 € de gasto de Abono"},
        {"cosecha a un precio de tres decimales, como se tecleó",
         [&](Modelo& m) {
             Cosecha& r = NuevaFila(m.Cosechas);
             r.FechaCosecha = d;
             r.PrecioCosecha = 0.425f;
             r.UnidadesCosecha = QStringLiteral("kg");
         },
         ":  a: 0.425 €"},
        {"ingreso de muchas cifras",
         [&](Modelo& m) {
             Apunte& r = NuevaFila(m.Apuntes);
             r.FechaApunte = d;
             r.CantidadApunte = 1;
             r.PrecioApunte = 123456.75f;
             r.SubcategoriaApunte = QStringLiteral("Venta");
         },
         ": 123456.75 € de ingreso de Venta"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Modelo m;
        PreparaCampaña(m);
        caso.fila(m);
        const QString esperado = kCabecera + QStringLiteral("\n 01/03/2024") + QString::fromUtf8(caso.texto)
                                 + QStringLiteral("\n\n");
        EXPECT_EQ(Texto(m, Dia(30, 4, 2024)).toStdString(), esperado.toStdString());
    }
}

TEST(Operaciones, GrabaElDocumentoEnLaCarpetaDelProgramaYElIndice)
{
    Entorno e;
    Modelo& m = *e.m;
    PreparaCampaña(m);
    m.RutaExplotacion = m.RutaPrograma + QStringLiteral("Las Encinas/");
    ASSERT_TRUE(QDir().mkpath(m.RutaExplotacion));
    m.SufijoCampaña = QStringLiteral("Las Encinas Ejercicio 2024-2025.Cam");
    Riego& r = NuevaFila(m.Riegos);
    r.FechaRiego = Dia(2, 3, 2024);
    r.FincaRiego = QStringLiteral("Viña");
    Historial& h = NuevaFila(m.Historiales);
    h.FechaHistorial = Dia(1, 3, 2024);
    h.IndiceHistorial = 3;
    h.TipoHistorial = QStringLiteral("GI");

    ASSERT_TRUE(GrabaOperaciones(m));
    EXPECT_TRUE(e.errores.isEmpty());

    const QByteArray documento =
        LeeBytes(m.RutaPrograma + QStringLiteral("Operaciones Las Encinas Ejercicio 2024-2025.rtf"));
    const QByteArray esperado = (kCabecera + QStringLiteral("\n 02/03/2024: Finca a regar: Viña\n\n")).toUtf8();
    EXPECT_EQ(documento, esperado);
    EXPECT_FALSE(QFile::exists(m.RutaExplotacion + QStringLiteral("Operaciones Las Encinas Ejercicio 2024-2025.rtf")));

    // One entry: count, date 45352 as a Double, index, "GI".
    EXPECT_EQ(HexDe(LeeBytes(m.RutaExplotacion + QStringLiteral("Historial Las Encinas Ejercicio 2024-2025.Cam"))),
              HexDe(Hex("01 00  00 00 00 00 00 25 E6 40  03 00  02 00 47 00 49 00")));
}

TEST(Operaciones, IndiceVacioSeGrabaConCuentaCero)
{
    Entorno e;
    Modelo& m = *e.m;
    PreparaCampaña(m);
    m.SufijoCampaña = QStringLiteral("X.Cam");
    ASSERT_TRUE(GrabaOperaciones(m));
    EXPECT_EQ(HexDe(LeeBytes(m.RutaExplotacion + QStringLiteral("Historial X.Cam"))), HexDe(Hex("00 00")));
    EXPECT_TRUE(QFile::exists(m.RutaPrograma + QStringLiteral("Operaciones X.rtf")));
}

TEST(Operaciones, SinExplotacionOCampañaNoSeGrabaNada)
{
    for (int caso = 0; caso < 3; ++caso) {
        SCOPED_TRACE(caso);
        Entorno e;
        Modelo& m = *e.m;
        PreparaCampaña(m);
        m.SufijoCampaña = QStringLiteral("X.Cam");
        if (caso == 0)
            m.ExplotacionActual = 0;
        else if (caso == 1)
            m.CampañaActual = 0;
        else
            m.CampañaActual = 2;   // beyond the holding's campaigns
        EXPECT_TRUE(Texto(m, Dia(30, 4, 2024)).isEmpty());
        EXPECT_TRUE(GrabaOperaciones(m));
        EXPECT_TRUE(QDir(m.RutaPrograma).entryList(QDir::Files).isEmpty());
    }
}

TEST(Operaciones, FalloAlGrabarSeAvisaYElIndiceSeGrabaIgual)
{
    Entorno e;
    Modelo& m = *e.m;
    PreparaCampaña(m);
    m.SufijoCampaña = QStringLiteral("X.Cam");
    // A program folder that is a plain file cannot receive the document.
    const QString indice = m.RutaExplotacion;
    EscribeBytes(m.RutaPrograma + QStringLiteral("bloqueo"), "x");
    m.RutaPrograma += QStringLiteral("bloqueo/");
    m.RutaExplotacion = indice;

    EXPECT_FALSE(GrabaOperaciones(m));
    ASSERT_EQ(e.errores.size(), 1);
    EXPECT_TRUE(e.errores[0].contains(QStringLiteral("Operaciones X.rtf")));
    EXPECT_TRUE(QFile::exists(indice + QStringLiteral("Historial X.Cam")));
}


// Days far apart (a campaign started in antiquity, a damaged date) are
// listed in day order all the same, each day's entries in the order of the
// tables and their rows.
TEST(Operaciones, DiasMuyAlejadosSeListanEnOrden)
{
    Modelo m;
    PreparaCampaña(m, -2000000);
    const double hoy = Dia(30, 4, 2024);
    const double antiguo = -1500000;
    Riego& r1 = NuevaFila(m.Riegos);
    r1.FechaRiego = hoy;
    r1.FincaRiego = QStringLiteral("R1");
    Riego& r2 = NuevaFila(m.Riegos);
    r2.FechaRiego = antiguo;
    r2.FincaRiego = QStringLiteral("R2");
    Labor& l = NuevaFila(m.Labores);
    l.FechaLabor = antiguo;
    l.FincaLabor = QStringLiteral("L1");
    Riego& r3 = NuevaFila(m.Riegos);
    r3.FechaRiego = antiguo;
    r3.FincaRiego = QStringLiteral("R3");

    const QString texto = Texto(m, hoy);
    const qsizetype l1 = texto.indexOf(QStringLiteral(" en finca L1"));
    const qsizetype r2p = texto.indexOf(QStringLiteral("regar: R2"));
    const qsizetype r3p = texto.indexOf(QStringLiteral("regar: R3"));
    const qsizetype r1p = texto.indexOf(QStringLiteral("regar: R1"));
    ASSERT_GE(l1, 0);
    EXPECT_LT(l1, r2p) << "tillage before irrigation on the same day";
    EXPECT_LT(r2p, r3p);
    EXPECT_LT(r3p, r1p) << "the old day before today";
    EXPECT_TRUE(texto.endsWith(QStringLiteral("\n 30/04/2024: Finca a regar: R1\n\n"))) << texto.toStdString();
}

// The document is written in pieces, each text converted apart: a text
// longer than a piece, and texts with a lone surrogate half (typed, never
// read from a file), give the bytes of the whole text converted at once,
// "?" for each half alone.
TEST(Operaciones, TextosLargosOSinParejaComoElTextoEntero)
{
    Modelo m;
    PreparaCampaña(m);
    const QString largo = QString(40000, QLatin1Char('x')) + QStringLiteral("ñ") + QString(30000, QChar(0x20AC));
    const QString sinPareja = QStringLiteral("a") + QChar(0xD800);
    const QString alReves = QString(QChar(0xDC00)) + QChar(0xD83D) + QStringLiteral("b");
    Labor& l = NuevaFila(m.Labores);
    l.FechaLabor = Dia(10, 3, 2024);
    l.NombreLabor = largo;
    l.FincaLabor = sinPareja;
    l.MaquinariaLabor = alReves;
    Riego& r = NuevaFila(m.Riegos);
    r.FechaRiego = Dia(10, 3, 2024);
    const QString viña = QStringLiteral("Viña ") + QChar(0xD83D) + QChar(0xDE00);
    r.FincaRiego = viña;

    const QString esperado = kCabecera + QStringLiteral("\n 10/03/2024: Labor de ") + largo
                             + QStringLiteral(" tiempo de 0 horas en finca ") + sinPareja + QStringLiteral(" con ")
                             + alReves + QStringLiteral("\n 10/03/2024: Finca a regar: ") + viña
                             + QStringLiteral("\n\n");
    const QByteArray documento = Documento(m, Dia(30, 4, 2024));
    EXPECT_EQ(documento, esperado.toUtf8());
    EXPECT_TRUE(documento.contains(" en finca a? con ??b\n"));
}

// Every table of the listing at its row limit, dated over a year in no
// order: the history is rebuilt at every stored entry, on the window
// thread, and the user waits for it.
TEST(Operaciones, AlLimiteDeFilasSeEscribePronto)
{
    Entorno e;
    Modelo& m = *e.m;
    PreparaCampaña(m, Dia(1, 1, 2024));
    const int n = Tabla<Labor>::MaxFilas;
    const double inicio = Dia(1, 1, 2024);
    const QString finca = QStringLiteral("Finca de la Vega Alta");
    const QString persona = QStringLiteral("José Martínez Pérez");
    const QString producto = QStringLiteral("Producto fitosanitario comercial");
    // Each table's rows spread over the year's days, out of order.
    auto llena = [&](auto& tabla, auto fecha, auto&& fila) {
        tabla.Redimensiona(n);
        for (int k = 1; k <= n; ++k) {
            tabla[k].*fecha = inicio + (k * 7919) % 366;
            fila(tabla[k]);
        }
    };
    llena(m.Labores, &Labor::FechaLabor, [&](Labor& r) {
        r.NombreLabor = QStringLiteral("Poda");
        r.DuracionLabor = 2.5f;
        r.FincaLabor = finca;
    });
    llena(m.Tratamientos, &Tratamiento::FechaTratamiento, [&](Tratamiento& r) {
        r.FincaTratamiento = finca;
        r.AplicadorTratamiento = persona;
        r.Producto1Tratamiento = producto;
        r.Producto2Tratamiento = producto;
    });
    llena(m.Analisis, &Analisis::FechaAnalisis, [&](Analisis& r) {
        r.LaboratorioAnalisis = persona;
        r.ObjetoAnalisis = finca;
    });
    llena(m.Abonados, &Abonado::FechaAbonado, [&](Abonado& r) {
        r.FincaAbonado = finca;
        r.Cantidad1Abonado = 120.5f;
        r.Producto1Abonado = producto;
    });
    llena(m.Riegos, &Riego::FechaRiego, [&](Riego& r) {
        r.FincaRiego = finca;
        r.DosisRiego = 35;
    });
    llena(m.Cosechas, &Cosecha::FechaCosecha, [&](Cosecha& r) {
        r.FincaCosecha = finca;
        r.CantidadCosecha = 1500;
        r.PrecioCosecha = 0.45f;
    });
    llena(m.Revisiones, &Revision::FechaRevision, [&](Revision& r) { r.EmpresaRevision = persona; });
    llena(m.Plantaciones, &Plantacion::FechaPlantacion, [&](Plantacion& r) { r.FincaPlantacion = finca; });
    llena(m.Mantenimientos, &Mantenimiento::FechaMantenimiento,
          [&](Mantenimiento& r) { r.PersonaMantenimiento = persona; });
    llena(m.Desinfecciones, &Desinfeccion::FechaDesinfeccion, [&](Desinfeccion& r) { r.PersonaDesinfeccion = persona; });
    llena(m.Estructurales, &Estructural::FechaEstructural, [&](Estructural& r) { r.FincaEstructural = finca; });
    llena(m.Rastrojos, &Rastrojo::FechaRastrojo, [&](Rastrojo& r) { r.FincaRastrojo = finca; });
    llena(m.Residuos, &Residuo::FechaResiduo, [&](Residuo& r) { r.EmpresaResiduo = persona; });
    llena(m.Actuaciones, &Actuacion::FechaActuacion, [&](Actuacion& r) { r.FincaActuacion = finca; });
    llena(m.Justificaciones, &Justificacion::FechaJustificacion,
          [&](Justificacion& r) { r.ObservacionesJustificacion = persona; });
    llena(m.Ordenes, &Orden::FechaOrden, [&](Orden& r) {
        r.FincaOrden = finca;
        r.Cantidad1Orden = 2;
        r.Producto1Orden = producto;
    });
    llena(m.Apuntes, &Apunte::FechaApunte, [&](Apunte& r) {
        r.GastoApunte = -1;
        r.CantidadApunte = 3;
        r.PrecioApunte = 12.5f;
        r.SubcategoriaApunte = producto;
    });

    // The document goes to its file piece by piece; here into memory kept
    // from one try to the next, so that the time is the listing's own.
    QByteArray texto;
    const qint64 ms = MejorTiempoDeTrabajo(3, [&] {
        texto.truncate(0);
        EscribeOperaciones(m, Dia(31, 12, 2024), [&texto](const char* p, qsizetype k) {
            texto.append(p, k);
            return true;
        });
    });
    // The heading's 6 lines, one per row, and the closing blank line.
    EXPECT_EQ(texto.count('\n'), 6 + 17 * n + 2);
    EXPECT_TRUE(
        texto.contains((QStringLiteral("\n 31/12/2024: Labor de Poda tiempo de 2.5 horas en finca ") + finca).toUtf8()));
    EXPECT_LT(ms, 2000);
}

} // namespace

}  // namespace prueba_operaciones_test
