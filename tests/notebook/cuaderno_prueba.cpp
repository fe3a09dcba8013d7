#include "notebook/cuaderno_prueba.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "notebook/notebook.h"
#include "platform/texto_rico.h"
#include "support/filas.h"
#include "support/rutas.h"

#include <QDate>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

QString Volcado(const QTextDocument& documento)
{
    QString s;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat formato = f.charFormat();
            s += QLatin1Char('{') + (formato.fontItalic() ? QStringLiteral("i") : QString())
                + QString::number(formato.fontPointSize()) + QLatin1Char('}') + f.text();
        }
        s += QLatin1Char('\n');
    }
    return s;
}

QString VolcadoCuaderno(Modelo& m)
{
    TextoRico texto;
    ListadoCuadernoBasico(m, texto);
    return Volcado(*texto.document());
}

QStringList LineasCuaderno(Modelo& m)
{
    TextoRico texto;
    ListadoCuadernoBasico(m, texto);
    return texto.TextoPlano().split(QLatin1Char('\n'));
}

namespace {

double Dia(int y, int mes, int d) { return DiaOle(QDate(y, mes, d)); }

void Destinatarios(Modelo& m)
{
    for (const char* nombre : {"Ana Ruiz", "Julia Pérez", "Agroquímicos Sur", "Viveros Levante", "Talleres Norte",
                               "Higiene Rural", "Recogidas Verdes", "Mantenimientos Soto", "Laboratorio Agrolab"}) {
        Destinatario& d = NuevaFila(m.Destinatarios);
        d.NombreDestinatario = QString::fromUtf8(nombre);
        d.DireccionDestinatario = QStringLiteral("C/ Mayor 1");
        d.PoblacionDestinatario = QStringLiteral("Lorca");
        d.CifDestinatario = QStringLiteral("B1234567");
    }
    // A recipient with most lines empty: only the filled ones are written.
    m.Destinatarios[1].CodigoPostalDestinatario = QStringLiteral("30800");
    m.Destinatarios[1].ProvinciaDestinatario = QStringLiteral("Murcia");
    m.Destinatarios[1].Tlf1Destinatario = QStringLiteral("968000001");
    m.Destinatarios[1].Tlf2Destinatario = QStringLiteral("968000002");
}

void Explotacion_(Modelo& m)
{
    Explotacion& e = m.Explotaciones[1];
    e.RegistroExplotacion = QStringLiteral("REA-301");
    e.CifExplotacion = QStringLiteral("B30111222");
    e.DomicilioExplotacion = QStringLiteral("Camino Viejo 4");
    e.CodigoPostalExplotacion = QStringLiteral("30800");
    e.PoblacionExplotacion = QStringLiteral("Lorca");
    e.ProvinciaExplotacion = QStringLiteral("Murcia");
    e.Telefono1Explotacion = QStringLiteral("968111111");
    e.Telefono2Explotacion = QStringLiteral("600222222");
    e.CorreoExplotacion = QStringLiteral("vega@example.org");
    e.WebExplotacion = QStringLiteral("vega.example.org");
    e.RepresentanteExplotacion = QStringLiteral("Ana Ruiz");
    e.ObservacionesExplotacion = QStringLiteral("Sin incidencias");
    e.GestionPlagasExplotacion = -1;
    e.IntegradaExplotacion = -1;
    e.AsistidaAsesorExplotacion = -1;
    e.Zona2Explotacion = -1;
    e.Zona4Explotacion = -1;
    e.DistanciaPuntoAgua1Explotacion = 120;
    e.ProfundidadPuntoAgua1Explotacion = 35.5f;
    e.EsCaptacionPuntoAgua1Explotacion = -1;
}

void Estructura(Modelo& m)
{
    Parcela& p = NuevaFila(m.Parcelas);
    p.NombreParcela = QStringLiteral("Bancal Alto");
    p.ParajeParcela = QStringLiteral("El Hinojar");
    p.TerminoParcela = QStringLiteral("Lorca");
    p.CaudalParcela = 4.5f;
    p.SuperficieUtilParcela = 2.5f;
    p.ObservacionesParcela = QStringLiteral("Goteo nuevo");

    Finca& f = NuevaFila(m.Fincas);
    f.NombreFinca = QStringLiteral("Finca Norte");
    f.ExplotacionFinca = QStringLiteral("Finca La Vega");
    f.SuperficieFinca = 2.5f;
    f.NumParcelasFinca = 1;
    f.ParcelasFinca[1].NombreParcelaFinca = QStringLiteral("Bancal Alto");

    CultivoCampaña& cc = NuevaFila(m.CultivosCampaña);
    cc.NombreCultivoCampaña = QStringLiteral("Almendro");
    cc.FechaCultivoCampaña = Dia(2026, 1, 15);
    cc.DuracionCultivoCampaña = 12;
    cc.SuperficieCultivoCampaña = 2.5f;

    Cultivo& cu = NuevaFila(m.Cultivos);
    cu.NombreCultivo = QStringLiteral("Almendro");
    cu.VariedadCultivo = QStringLiteral("Guara");
    cu.SistemaCultivo = 2;
    cu.ModalidadCultivo = 1;
    cu.ProteccionCultivo = QStringLiteral("Malla");
    cu.SistemaRiegoCultivo = QStringLiteral("Goteo");
    cu.ObservacionesCultivo = QStringLiteral("Marco 7x6");

    Maquina& q = NuevaFila(m.Maquinas);
    q.NombreMaquina = QStringLiteral("Atomizador");
    q.FechaAdquisicionMaquina = Dia(2020, 3, 1);
    q.FechaInspeccionMaquina = Dia(2025, 6, 2);
    q.ReferenciaMaquina = QStringLiteral("ROMA-77");
    q.UtilidadMaquina = QStringLiteral("Tratamientos");
    q.ObservacionesMaquina = QStringLiteral("Revisada");

    Asesor& a = NuevaFila(m.Asesores);
    a.NombreAsesor = QStringLiteral("Ana Ruiz");
    a.RopoAsesor = QStringLiteral("ROPO-1");
    a.TipoAsesor = 1;
    a.NombreTratadorAsesor = QStringLiteral("Julia Pérez");
    a.CarnetTratadorAsesor = QStringLiteral("C-55");
    a.TipoCarnetTratadorAsesor = QStringLiteral("Cualificado");
    a.TipoTratadorAsesor = 1;
}

void Cuaderno_(Modelo& m)
{
    Tratamiento& t = NuevaFila(m.Tratamientos);
    t.FechaTratamiento = Dia(2026, 4, 10);
    t.FincaTratamiento = QStringLiteral("Finca Norte");
    t.TecnicoTratamiento = QStringLiteral("Ana Ruiz");
    t.AplicadorTratamiento = QStringLiteral("Julia Pérez");
    t.Producto1Tratamiento = QStringLiteral("Azufre");
    t.Cantidad1Tratamiento = 2.5f;
    t.Unidad1Tratamiento = QStringLiteral("Kg");
    t.Dosis1Tratamiento = 0.5f;
    t.UnidadDosis1Tratamiento = QStringLiteral("Kg/Hl");
    t.PlazoSeguridad1Tratamiento = 21;
    t.CosteTratamiento = 80;
    t.CultivoTratamiento = QStringLiteral("Almendro");
    t.PlagaTratamiento = QStringLiteral("Oidio");
    t.EficaciaTratamiento = QStringLiteral("Buena");
    t.MaquinariaTratamiento = QStringLiteral("Atomizador");
    t.DistanciaTratamiento = QStringLiteral("> 50");
    t.ObservacionesTratamiento = QStringLiteral("Sin viento");

    Labor& l = NuevaFila(m.Labores);
    l.FechaLabor = Dia(2026, 2, 1);
    l.FincaLabor = QStringLiteral("Finca Norte");
    l.NombreLabor = QStringLiteral("Gradeo");
    l.MaquinariaLabor = QStringLiteral("Tractor");
    l.DuracionLabor = 3.5f;
    l.ObservacionesLabor = QStringLiteral("Suelo seco");

    Abonado& ab = NuevaFila(m.Abonados);
    ab.FechaAbonado = Dia(2026, 3, 1);
    ab.FincaAbonado = QStringLiteral("Finca Norte");
    ab.CultivoAbonado = QStringLiteral("Almendro");
    ab.ProductoAbonado[1] = QStringLiteral("Urea");
    ab.CantidadAbonado[1] = 2.5f;
    ab.CosteAbonado = 40;
    ab.ObservacionesAbonado = QStringLiteral("Abonado de fondo");

    Riego& r = NuevaFila(m.Riegos);
    r.FechaRiego = Dia(2026, 5, 1);
    r.FincaRiego = QStringLiteral("Finca Norte");
    r.CultivoRiego = QStringLiteral("Almendro");
    r.ModalidadRiego = QStringLiteral("Goteo");
    r.DosisRiego = 30;
    r.CosteRiego = 12.5f;
    r.ObservacionesRiego = QStringLiteral("Riego nocturno");

    Cosecha& co = NuevaFila(m.Cosechas);
    co.FechaCosecha = Dia(2026, 8, 20);
    co.FincaCosecha = QStringLiteral("Finca Norte");
    co.ProductoCosecha = QStringLiteral("Almendra");
    co.ReceptorCosecha = QStringLiteral("Agroquímicos Sur");
    co.CantidadCosecha = 1500;
    co.UnidadesCosecha = QStringLiteral("Kg");
    co.PrecioCosecha = -0.5f;
    co.CalidadCosecha = QStringLiteral("Primera");
    co.ObservacionesCosecha = QStringLiteral("Cáscara dura");

    Revision& rv = NuevaFila(m.Revisiones);
    rv.FechaRevision = Dia(2026, 1, 20);
    rv.MaquinariaRevision = QStringLiteral("Atomizador");
    rv.EmpresaRevision = QStringLiteral("Talleres Norte");
    rv.AlbaranRevision = QStringLiteral("F-12");
    rv.EstadoRevision = QStringLiteral("Apto");
    rv.ObservacionesRevision = QStringLiteral("Boquillas nuevas");
}

void ProduccionIntegrada(Modelo& m)
{
    Plaga& pl = NuevaFila(m.Plagas);
    pl.NombreComunPlaga = QStringLiteral("Pulgón");
    pl.NombreCientificoPlaga = QStringLiteral("Myzus persicae");
    Plaga& au = NuevaFila(m.Plagas);
    au.NombreComunPlaga = QStringLiteral("Mariquita");

    Justificacion& j = NuevaFila(m.Justificaciones);
    j.FechaJustificacion = Dia(2026, 4, 1);
    j.FincaJustificacion = QStringLiteral("Finca Norte");
    j.CultivoJustificacion = QStringLiteral("Almendro");
    j.FenologiaJustificacion = QStringLiteral("Floración");
    j.ObservacionesJustificacion = QStringLiteral("Umbral superado");
    j.NumInsectosJustificacion = 1;
    j.InsectosJustificacion[1].PerjudicialInsectoJustificacion = QStringLiteral("Pulgón (Myzus persicae)");
    j.InsectosJustificacion[1].PerjudicialHuevosInsectoJustificacion = 3;
    j.InsectosJustificacion[1].PerjudicialAdultosInsectoJustificacion = 12;
    j.InsectosJustificacion[1].UtilInsectoJustificacion = QStringLiteral("Mariquita");
    j.InsectosJustificacion[1].UtilLarvasInsectoJustificacion = 4;

    Orden& o = NuevaFila(m.Ordenes);
    o.FechaOrden = Dia(2026, 4, 5);
    o.FincaOrden = QStringLiteral("Finca Norte");
    o.CultivoOrden = QStringLiteral("Almendro");
    o.VariedadOrden = QStringLiteral("Marcona");
    o.PlagaOrden = QStringLiteral("Pulgón");
    o.FenologiaOrden = QStringLiteral("Floración");
    o.Producto1Orden = QStringLiteral("Aceite");
    o.Unidad1Orden = QStringLiteral("L");
    o.PlazoSeguridad1Orden = 21;
    o.TecnicoOrden = QStringLiteral("Ana Ruiz");
    o.RecibidorOrden = QStringLiteral("Pedro Gil");
    o.AplicadorOrden = QStringLiteral("Julia Pérez");
    o.MaquinariaOrden = QStringLiteral("Atomizador");
    o.TecnicaAplicacionOrden = QStringLiteral("Pulverización");
    o.ClimaOrden = QStringLiteral("Despejado");
    o.JustificacionOrden = QStringLiteral("Conteo del 1 de abril");
    o.ObservacionesOrden = QStringLiteral("Avisar al vecino");
    o.AlternativasOrden = QStringLiteral("Trampas cromáticas");
    o.Fauna1Orden = QStringLiteral("Crisopa");
    o.Trampas1Orden = 20;

    Parte& pa = NuevaFila(m.Partes);
    pa.FechaParte = Dia(2026, 4, 10);
    pa.FincaParte = QStringLiteral("Finca Norte");
    pa.CultivoParte = QStringLiteral("Almendro");
    pa.TrabajadorParte = QStringLiteral("Pedro Gil");
    pa.GrupoOperacionesParte = QStringLiteral("Tratamientos");
    pa.OperacionParte = QStringLiteral("Pulverizar");
    pa.HorasNormalParte = 7.5f;
    pa.CosteManoObraParte = 90;
    pa.CosteMaquinariaParte = 30.25f;
    pa.ObservacionesParte = QStringLiteral("Jornada completa");
}

void Condicionalidad(Modelo& m)
{
    Plantacion& p = NuevaFila(m.Plantaciones);
    p.FechaPlantacion = Dia(2026, 1, 10);
    p.FincaPlantacion = QStringLiteral("Finca Norte");
    p.SuperficiePlantacion = 2.5f;
    p.LotePlantacion = QStringLiteral("L-9");
    p.ViveroPlantacion = QStringLiteral("Viveros Levante");
    p.CultivoPlantacion = QStringLiteral("Almendro");
    p.VariedadPlantacion = QStringLiteral("Guara");
    p.AlbaranPlantacion = QStringLiteral("ALB-3");
    p.PlantonesPlantacion = 600;
    p.SemillaPlantacion = 0;
    p.MarcoPlantacion = QStringLiteral("7x6");
    p.TratadaSiPlantacion = -1;
    p.OmgNoPlantacion = -1;
    p.ObservacionesPlantacion = QStringLiteral("Plantón certificado");
    p.ProductoSemillaPlantacion = QStringLiteral("Cobre");

    Desinfeccion& d = NuevaFila(m.Desinfecciones);
    d.FechaDesinfeccion = Dia(2026, 2, 2);
    d.TipoDesinfeccion = QStringLiteral("Desratización");
    d.NombreDesinfeccion = QStringLiteral("Almacén");
    d.CaracteristicasDesinfeccion = QStringLiteral("Nave de 200 m2");
    d.ProductosDesinfeccion = QStringLiteral("Cebo");
    d.DosisDesinfeccion = QStringLiteral("10 g");
    d.PersonaDesinfeccion = QStringLiteral("Higiene Rural");
    d.ObservacionesDesinfeccion = QStringLiteral("Trimestral");

    Residuo& re = NuevaFila(m.Residuos);
    re.FechaResiduo = Dia(2026, 3, 3);
    re.TipoResiduo = QStringLiteral("Envases");
    re.EmpresaResiduo = QStringLiteral("Recogidas Verdes");
    re.ObservacionesResiduo = QStringLiteral("Sigfito");

    Estructural& es = NuevaFila(m.Estructurales);
    es.FechaEstructural = Dia(2026, 3, 4);
    es.NombreEstructural = QStringLiteral("Ribazo");
    es.ActuacionEstructural = QStringLiteral("Conservación");
    es.FincaEstructural = QStringLiteral("Finca Norte");
    es.MotivoEstructural = QStringLiteral("Erosión");
    es.MetodoEstructural = QStringLiteral("Manual");
    es.ObservacionesEstructural = QStringLiteral("Piedra seca");

    Rastrojo& ra = NuevaFila(m.Rastrojos);
    ra.FechaRastrojo = Dia(2026, 3, 5);
    ra.ElementoRastrojo = QStringLiteral("Poda");
    ra.TratamientoRastrojo = QStringLiteral("Triturado");
    ra.FincaRastrojo = QStringLiteral("Finca Norte");
    ra.ObservacionesRastrojo = QStringLiteral("Incorporado");

    Mantenimiento& ma = NuevaFila(m.Mantenimientos);
    ma.FechaMantenimiento = Dia(2026, 3, 6);
    ma.InstalacionMantenimiento = QStringLiteral("Cabezal de riego");
    ma.TipoMantenimiento = QStringLiteral("Limpieza");
    ma.ProductosMantenimiento = QStringLiteral("Ácido");
    ma.PersonaMantenimiento = QStringLiteral("Mantenimientos Soto");
    ma.ObservacionesMantenimiento = QStringLiteral("Filtros");

    Analisis& an = NuevaFila(m.Analisis);
    an.FechaAnalisis = Dia(2026, 3, 7);
    an.BoletinAnalisis = QStringLiteral("B-100");
    an.FincaAnalisis = QStringLiteral("Finca Norte");
    an.LaboratorioAnalisis = QStringLiteral("Laboratorio Agrolab");
    an.ObjetoAnalisis = QStringLiteral("Agua");
    an.DestinoAnalisis = QStringLiteral("Riego");
    an.MateriaAnalisis = QStringLiteral("Nitratos");
    an.ConcentracionAnalisis = QStringLiteral("20 mg/l");
    an.ObservacionesAnalisis = QStringLiteral("Apta");

    Actuacion& ac = NuevaFila(m.Actuaciones);
    ac.FechaActuacion = Dia(2026, 3, 8);
    ac.FincaActuacion = QStringLiteral("Finca Norte");
    ac.TipoActuacion = QStringLiteral("Colocación de nidales");
}

} // namespace

void CampañaVacia(Modelo& m)
{
    m.Explotaciones.Crece();
    m.Explotaciones[1].NombreExplotacion = QStringLiteral("Finca La Vega");
    m.ExplotacionActual = 1;
    m.Campañas.NumCampañas[1] = 1;
    m.Campañas.Fila(1, 1).NombreCampaña = QStringLiteral("2026");
    m.CampañaActual = 1;
    m.SignoMoneda = QStringLiteral("€");
}

void CampañaMini(Modelo& m)
{
    CampañaVacia(m);
    Explotacion_(m);
    Destinatarios(m);
    Estructura(m);
    Cuaderno_(m);
    ProduccionIntegrada(m);
    Condicionalidad(m);
}

QString DumpDorado(const QString& nombre, const QString& actual)
{
    const QString ruta = RutaFixture(QStringLiteral("cuaderno/") + nombre);
    if (qEnvironmentVariableIsSet("LABRANTIS_ACTUALIZA_DUMPS")) {
        QFile f(ruta);
        if (f.open(QIODevice::WriteOnly))
            f.write(actual.toUtf8());
    }
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}
