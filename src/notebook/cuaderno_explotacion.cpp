// The notebook's opening: title block, index, the holding's own data, its
// plots, farms, crops, machinery, advisers and applicators.

#include "core/modelo.h"
#include "notebook/cuaderno.h"
#include "ventanas/registros_por_grupo.h"

#include <QStringList>

#include <span>
#include <utility>

namespace {

const Explotacion* ExplotacionActual(const Modelo& m)
{
    const int h = m.ExplotacionActual;
    return h >= 1 && h <= m.Explotaciones.Num() ? &m.Explotaciones[h] : nullptr;
}

QString NombreCampañaActual(const Modelo& m) { return m.Campañas.Nombre(m.ExplotacionActual, m.CampañaActual); }

// The index: a numbered line for each kind of record the campaign has.
// Its order is not the body's (plantings after orders, analyses last), and
// work reports have no line.
void EscribeIndice(Cuaderno& c)
{
    const Modelo& m = c.m;
    const struct {
        int filas;
        const char* texto;
    } lineas[] = {
        {m.Parcelas.Num(), ") Parcelas/recintos SigPac"},
        {m.Fincas.Num(), ") Grupos de parcelas que reciben el mismo tratamiento"},
        {m.Cultivos.Num(), ") Cultivos existentes en la explotación"},
        {m.Maquinas.Num(), ") Maquinaria existente en la explotación"},
        {m.Asesores.Num(), ") Asesores oficialmente reconocidos de productos fitosanitarios"},
        {m.Asesores.Num(), ") Personal reconocido de aplicación de productos fitosanitarios"},
        {m.Tratamientos.Num(), ") Tratamientos fitosanitarios"},
        {m.Labores.Num(), ") Laboreo del suelo"},
        {m.Abonados.Num(), ") Aplicación de fertilizantes"},
        {m.Riegos.Num(), ") Aplicación de agua de riego"},
        {m.Cosechas.Num(), ") Cosecha comercializada"},
        {m.Revisiones.Num(), ") Revisiones de maquinaria"},
        {m.Justificaciones.Num(), ") justificación de los tratamientos"},
        {m.Ordenes.Num(), ") Órdenes de tratamiento"},
        {m.Plantaciones.Num(), ") Informe sobre plantación"},
        {m.Desinfecciones.Num(),
         ") Limpieza, desinfección, desinsectación, desratización de elementos de la explotación"},
        {m.Residuos.Num(), ") Residuos generados en la explotación"},
        {m.Estructurales.Num(), ") Acciones sobre elementos estructurales de la explotación"},
        {m.Rastrojos.Num(), ") Acciones sobre resto de poda, cosecha y malezas"},
        {m.Actuaciones.Num(), ") Otras actuaciones realizadas en la explotación"},
        {m.Mantenimientos.Num(), ") Mantenimiento de equipos e instalaciones"},
        {m.Analisis.Num(), ") Análisis de residuos. Análisis generales de la explotación"},
    };
    int numero = 1;
    for (const auto& l : lineas) {
        if (l.filas <= 0)
            continue;
        c.AñadeTexto(QString(6, QLatin1Char(' ')) + TextoNumero(numero) + QString::fromUtf8(l.texto));
        c.AñadeSalto();
        ++numero;
    }
    c.AñadeSalto();
    c.AñadeSalto();
}

// A line of the holding's data: label, value, then the break.
void LineaExplotacion(Cuaderno& c, const char* etiqueta, const QString& valor)
{
    c.AñadeEtiqueta(Etiqueta(etiqueta));
    c.AñadeValor(valor);
    c.AñadeSalto();
}

// The ways the holding manages its pests, one after another and set apart
// by a comma, so that two of them never read as one ("Producción
// integrada, Asistida por asesor").
QString GestionPlagas(const Explotacion& e)
{
    const bool gestion = e.GestionPlagasExplotacion == -1;
    const std::pair<bool, const char*> maneras[] = {
        {e.BajaUtilizacionExplotacion == -1, "Excenta"},
        {gestion && e.EcologicaExplotacion == -1, "Agricultura ecológica"},
        {gestion && e.IntegradaExplotacion == -1, "Producción integrada"},
        {gestion && e.CertificacionExplotacion == -1, "Certificación privada"},
        {gestion && e.AtriaExplotacion == -1, "Agrupación en Atria"},
        {gestion && e.AsistidaAsesorExplotacion == -1, "Asistida por asesor"},
    };
    QStringList marcadas;
    for (const auto& [marcada, texto] : maneras)
        if (marcada)
            marcadas << QString::fromUtf8(texto);
    return marcadas.join(QStringLiteral(", "));
}

void EscribeZonas(Cuaderno& c, const Explotacion& e)
{
    const char* const kRd = "Situación total o parcial según RD 907/2007: ";
    const struct {
        qint16 Explotacion::*columna;
        const char* etiqueta;
        const char* texto;
    } zonas[] = {
        {&Explotacion::Zona1Explotacion, kRd,
         "  La explotación se encuentra en zona de extracción de agua para consumo humano (volumen medio de al "
         "menos 10 metros cúbicos diarios ó abastecimiento a más de 50 personas) "},
        {&Explotacion::Zona2Explotacion, kRd,
         "  La explotación se encuentra en zona de protección de hábitat y especies (incluidos los Lugares de "
         "Importancia Comunitaria, Zonas de Especial Protección para las Aves y Zonas especiales de conservación "
         "integrados en la Red Natura 2000) "},
        {&Explotacion::Zona3Explotacion, kRd,
         "  La explotación se encuentra en zona de protección de especies acuáticas significativas desde el punto "
         "de vista económico "},
        {&Explotacion::Zona4Explotacion, "Situación total o parcial según RDD 907/2007: ",
         "  La explotación se encuentra en zona de protección en el marco del listado de especies silvestres en "
         "régimen de protección especial y catálogo español de especies amenazadas "},
    };
    for (const auto& z : zonas)
        if (e.*z.columna == -1)
            LineaExplotacion(c, z.etiqueta, QString::fromUtf8(z.texto));
}

struct PuntoAgua {
    float distancia, superficie, x, y, profundidad;
    qint16 captacion;
};

// The piece of a measure above 0: its prefix, the number and its suffix.
QString Medida(const char* antes, float valor, const char* despues)
{
    return valor > 0 ? QString::fromUtf8(antes) + TextoNumero(valor) + QString::fromUtf8(despues) : QString();
}

// Point 1 starts its own line; a later point follows the break that ended
// the previous point, so with no point 1 the first point written continues
// the heading's line.
void EscribePuntosAgua(Cuaderno& c, const Explotacion& e)
{
    const PuntoAgua puntos[4] = {
        {e.DistanciaPuntoAgua1Explotacion, e.SuperficiePuntoAgua1Explotacion, e.CoordXPuntoAgua1Explotacion,
         e.CoordYPuntoAgua1Explotacion, e.ProfundidadPuntoAgua1Explotacion, e.EsCaptacionPuntoAgua1Explotacion},
        {e.DistanciaPuntoAgua2Explotacion, e.SuperficiePuntoAgua2Explotacion, e.CoordXPuntoAgua2Explotacion,
         e.CoordYPuntoAgua2Explotacion, e.ProfundidadPuntoAgua2Explotacion, e.EsCaptacionPuntoAgua2Explotacion},
        {e.DistanciaPuntoAgua3Explotacion, e.SuperficiePuntoAgua3Explotacion, e.CoordXPuntoAgua3Explotacion,
         e.CoordYPuntoAgua3Explotacion, e.ProfundidadPuntoAgua3Explotacion, e.EsCaptacionPuntoAgua3Explotacion},
        {e.DistanciaPuntoAgua4Explotacion, e.SuperficiePuntoAgua4Explotacion, e.CoordXPuntoAgua4Explotacion,
         e.CoordYPuntoAgua4Explotacion, e.ProfundidadPuntoAgua4Explotacion, e.EsCaptacionPuntoAgua4Explotacion},
    };
    c.AñadeEtiqueta(Etiqueta("Zonas de captación de agua para consumo humano que pueden resultar afectadas por "
                             "los tratamientos Art. 33 R.D. (pozos, lagos, etc.):"));
    bool alguno = false;
    for (int n = 0; n < 4; ++n) {
        const PuntoAgua& p = puntos[n];
        if (!(p.distancia > 0 || p.superficie > 0 || p.x > 0 || p.y > 0 || p.profundidad > 0 || p.captacion == -1))
            continue;
        if (n == 0)
            c.AñadeSalto();
        c.AñadeEtiqueta(Etiqueta("Zona nº") + QString::number(n + 1) + QLatin1Char(':'));
        c.AñadeValor(Medida(" Dist.:", p.distancia, " m ") + Medida("Sup.:", p.superficie, " m2 ")
                     + Medida("Coor.X:", p.x, " ") + Medida("Coor.Y:", p.y, " ") + Medida("Prof.:", p.profundidad, " m")
                     + (p.captacion == -1 ? QStringLiteral(". Es captación") : QStringLiteral(". No es captación")));
        c.AñadeSalto();
        alguno = true;
    }
    if (!alguno) {
        c.FormatoValor();
        c.AñadeSalto();
        c.AñadeTexto(QStringLiteral("            No existen zonas de captación de agua para consumo humano que "
                                    "pueden resultar afectadas por los tratamientos"));
        c.AñadeSalto();
    }
}

} // namespace

void EscribeTituloEIndice(Cuaderno& c)
{
    const Explotacion* e = ExplotacionActual(c.m);
    c.AñadeSalto();
    c.AñadeTexto(QStringLiteral("    CUADERNO DE CAMPO BÁSICO"));
    c.AñadeSalto();
    c.AñadeTexto(QStringLiteral("    ------------------------"));
    c.AñadeSalto();
    c.AñadeTexto(QStringLiteral("    EXPLOTACIÓN: ") + (e ? e->NombreExplotacion : QString())
                 + QStringLiteral("   CAMPAÑA: ") + NombreCampañaActual(c.m));
    c.AñadeSalto();
    c.AñadeSalto();
    c.AñadeTexto(QStringLiteral("      Elementos que se controlan en el presente cuaderno"));
    c.AñadeSalto();
    EscribeIndice(c);
}

// With no current holding there is nothing to write here.
void EscribeDatosExplotacion(Cuaderno& c)
{
    const Explotacion* e = ExplotacionActual(c.m);
    if (!e)
        return;
    c.AñadeTexto(QStringLiteral("          DATOS DE LA EXPLOTACIÓN"));
    c.AñadeSalto();
    c.AñadeSalto();
    const struct {
        const char* etiqueta;
        QString Explotacion::*columna;
    } lineas[] = {
        {"Nombre: ", &Explotacion::NombreExplotacion},
        {"Nº registro: ", &Explotacion::RegistroExplotacion},
        {"CIF: ", &Explotacion::CifExplotacion},
        {"Dirección: ", &Explotacion::DomicilioExplotacion},
        {"Código postal: ", &Explotacion::CodigoPostalExplotacion},
        {"Población: ", &Explotacion::PoblacionExplotacion},
        {"Provincia: ", &Explotacion::ProvinciaExplotacion},
        {"Teléfono 1: ", &Explotacion::Telefono1Explotacion},
        {"Teléfono 2: ", &Explotacion::Telefono2Explotacion},
        {"E-mail: ", &Explotacion::CorreoExplotacion},
        {"Página web: ", &Explotacion::WebExplotacion},
        {"Representante o administrador: ", &Explotacion::RepresentanteExplotacion},
    };
    for (const auto& l : lineas)
        if (!(e->*l.columna).isEmpty())
            LineaExplotacion(c, l.etiqueta, e->*l.columna);
    LineaExplotacion(c, "Gestión de plagas: ", GestionPlagas(*e));
    if (!e->ObservacionesExplotacion.isEmpty()) {
        c.AñadeEtiqueta(Etiqueta("Observaciones: "));
        c.AñadeObservaciones(e->ObservacionesExplotacion, 97);
        c.AñadeSalto();
    }
    EscribeZonas(c, *e);
    EscribePuntosAgua(c, *e);
}

void EscribeParcelasYFincas(Cuaderno& c)
{
    using namespace campo;
    EscribeApartado<Parcela>(c, "          PARCELAS/RECINTOS QUE COMPONEN LA EXPLOTACIÓN", c.m.Parcelas,
                             {
                                 Texto("Denominación: ", &Parcela::NombreParcela),
                                 Texto("Paraje: ", &Parcela::ParajeParcela),
                                 Texto("Término M.: ", &Parcela::TerminoParcela),
                                 Numero("Caudal: ", &Parcela::CaudalParcela),
                                 Numero("Superficie cultivada: ", &Parcela::SuperficieUtilParcela),
                                 Observaciones("Observaciones: ", &Parcela::ObservacionesParcela),
                             });

    // Every member line of a farm carries the farm's own position.
    const Tabla<Finca>& fincas = c.m.Fincas;
    if (fincas.Num() == 0)
        return;
    c.AbreApartado(QStringLiteral("          FINCAS O AGRUPACIONES DE PARCELAS QUE RECIBEN EL MISMO TRATAMIENTO"));
    for (int i = 1; i <= fincas.Num(); ++i) {
        const Finca& f = fincas[i];
        c.AñadeCampo(Etiqueta(kNumeroOrden), TextoNumero(i));
        if (!f.NombreFinca.isEmpty())
            c.AñadeCampo(Etiqueta("Identificación: "), f.NombreFinca);
        if (!f.ExplotacionFinca.isEmpty())
            c.AñadeCampo(Etiqueta("Pertenece a: "), f.ExplotacionFinca);
        if (f.SuperficieFinca != 0)
            c.AñadeCampo(Etiqueta("Superficie = "), TextoNumeroLocal(f.SuperficieFinca));
        const int miembros = qBound(0, int(f.NumParcelasFinca), Finca::MaxParcelas);
        for (int j = 1; j <= miembros; ++j)
            c.AñadeCampo(Etiqueta("Composición") + TextoNumero(i) + QStringLiteral(": "),
                         f.ParcelasFinca[size_t(j)].NombreParcelaFinca);
        c.AñadeSalto();
    }
}

namespace {

// The seed lines of every planting of the crop, in planting order.
void EscribeSemillas(Cuaderno& c, std::span<const int> plantaciones)
{
    for (const int k : plantaciones) {
        const Plantacion& p = c.m.Plantaciones[k];
        QString tratada;
        if (p.TratadaSiPlantacion == -1)
            tratada += QStringLiteral("Si ");
        if (p.TratadaNoPlantacion == -1)
            tratada += QStringLiteral("No ");
        if (!tratada.isEmpty())
            c.AñadeCampo(Etiqueta("Semilla tratada: "), tratada);
        if (!p.ProductoSemillaPlantacion.isEmpty())
            c.AñadeCampo(Etiqueta("Producto empleado en el tratamiento de la semilla: "), p.ProductoSemillaPlantacion);
    }
}

// One record of the crops: the plan's crop `cc` and the master's row `r` of
// the same name, with the seed lines of its plantings.
void EscribeCultivo(Cuaderno& c, const CultivoCampaña& cc, int r, std::span<const int> plantaciones)
{
    const Cultivo& cu = c.m.Cultivos[r];
    c.AñadeCampo(Etiqueta(kNumeroOrden), TextoNumero(r));
    if (!cc.NombreCultivoCampaña.isEmpty())
        c.AñadeCampo(Etiqueta("Nombre cultivo: "), cc.NombreCultivoCampaña);
    if (!cu.VariedadCultivo.isEmpty())
        c.AñadeCampo(Etiqueta("Variedad: "), cu.VariedadCultivo);
    if (cc.FechaCultivoCampaña != 0)
        c.AñadeCampo(Etiqueta("Fecha de inicio: "), TextoFechaCorta(cc.FechaCultivoCampaña));
    if (cc.DuracionCultivoCampaña != 0)
        c.AñadeCampo(Etiqueta("Duración en meses: "), TextoNumeroLocal(cc.DuracionCultivoCampaña));
    if (cc.SuperficieCultivoCampaña != 0)
        c.AñadeCampo(Etiqueta("Superficie cultivada: "), TextoNumeroLocal(cc.SuperficieCultivoCampaña));
    if (cu.SistemaCultivo == 1 || cu.SistemaCultivo == 2)
        c.AñadeCampo(Etiqueta("Sistema: "),
                     cu.SistemaCultivo == 1 ? QStringLiteral("Ecológico") : QStringLiteral("Convencional "));
    if (cu.ModalidadCultivo == 1 || cu.ModalidadCultivo == 2)
        c.AñadeCampo(Etiqueta("Modalidad: "),
                     cu.ModalidadCultivo == 1 ? QStringLiteral("Riego ") : QStringLiteral("Secano "));
    if (!cu.ProteccionCultivo.isEmpty())
        c.AñadeCampo(Etiqueta("Con protección de: "), cu.ProteccionCultivo);
    if (!cu.SistemaRiegoCultivo.isEmpty())
        c.AñadeCampo(Etiqueta("Sistema de riego: "), cu.SistemaRiegoCultivo);
    EscribeSemillas(c, plantaciones);
    if (!cu.ObservacionesCultivo.isEmpty()) {
        c.AñadeSalto();
        c.AñadeEtiqueta(Etiqueta("Observaciones: "));
        c.AñadeObservaciones(cu.ObservacionesCultivo, 99);
    }
    c.AñadeSalto();
}

} // namespace

// The crop plan joined with the crop master by exact name: one record per
// pair, numbered with the master's row, with the seed lines of every
// planting of that crop. The master's crops and the plantings are found by
// name once: with thousands of each, comparing every crop of the plan with
// every crop of the master and every planting took minutes. Each crop of
// the plan is a step of the progress.
void EscribeCultivos(Cuaderno& c)
{
    const Modelo& m = c.m;
    if (m.Cultivos.Num() == 0)
        return;
    c.AbreApartado(QStringLiteral("          RELACIÓN DE CULTIVOS EXISTENTES EN LA EXPLOTACIÓN"));
    const RegistrosPorGrupo maestro(
        m.CultivosCampaña.Num(), [&m](int k) -> const QString& { return m.CultivosCampaña[k].NombreCultivoCampaña; },
        m.Cultivos.Num(), [&m](int r) -> const QString& { return m.Cultivos[r].NombreCultivo; });
    const RegistrosPorGrupo plantaciones(
        m.Cultivos.Num(), [&m](int r) -> const QString& { return m.Cultivos[r].NombreCultivo; },
        m.Plantaciones.Num(), [&m](int p) -> const QString& { return m.Plantaciones[p].CultivoPlantacion; });
    for (int k = 1; k <= m.CultivosCampaña.Num() && c.Sigue(); ++k)
        for (const int r : maestro.De(k))
            EscribeCultivo(c, m.CultivosCampaña[k], r, plantaciones.De(r));
}

void EscribeMaquinariaYAsesores(Cuaderno& c)
{
    using namespace campo;
    EscribeApartado<Maquina>(c, "          RELACIÓN DE MAQUINARIA EXISTENTE EN LA EXPLOTACIÓN", c.m.Maquinas,
                             {
                                 Texto("Nombre máquina: ", &Maquina::NombreMaquina),
                                 Fecha("Fecha compra:", &Maquina::FechaAdquisicionMaquina),
                                 Fecha("Fecha última inspección:", &Maquina::FechaInspeccionMaquina),
                                 Texto("Nº ROMA o referencia: ", &Maquina::ReferenciaMaquina),
                                 Texto("Uso o utilidad de la máquina: ", &Maquina::UtilidadMaquina),
                                 Observaciones("Observaciones: ", &Maquina::ObservacionesMaquina),
                             });

    // The two kinds are coded in opposite senses: adviser kind 1 is
    // external, applicator kind 0 is external. A placeholder name writes no
    // lines of its own, but its address is still looked up.
    EscribeApartado<Asesor>(
        c, "          TOTAL ASESORES OFICIALMENTE RECONOCIDOS PROPIOS O CONTRATADOS", c.m.Asesores,
        {
            [](Cuaderno& c, const Asesor& a) {
                if (a.NombreAsesor.isEmpty() || a.NombreAsesor == QStringLiteral("Selecciona asesor"))
                    return;
                c.AñadeCampo(Etiqueta("Nombre asesor técnico: "), a.NombreAsesor);
                if (!a.RopoAsesor.isEmpty())
                    c.AñadeCampo(Etiqueta("Nº carnet: "), a.RopoAsesor);
                if (a.TipoAsesor == 1)
                    c.AñadeCampo(Etiqueta("Contratación: "), QStringLiteral("Asesor externo a la explotación"));
                if (a.TipoAsesor == 0)
                    c.AñadeCampo(Etiqueta("Contratación: "), QStringLiteral("Asesor contratado por la explotación"));
            },
            Direccion(&Asesor::NombreAsesor),
        });
    EscribeApartado<Asesor>(
        c, "          TOTAL APLICADORES DE PRODUCTOS FITOSANITARIOS PROPIOS O CONTRATADOS", c.m.Asesores,
        {
            [](Cuaderno& c, const Asesor& a) {
                if (a.NombreTratadorAsesor.isEmpty()
                    || a.NombreTratadorAsesor == QStringLiteral("Selección de personal para tratamientos"))
                    return;
                c.AñadeCampo(Etiqueta("Nombre aplicador: "), a.NombreTratadorAsesor);
                if (!a.CarnetTratadorAsesor.isEmpty())
                    c.AñadeCampo(Etiqueta("Nº carnet: "), a.CarnetTratadorAsesor);
                if (!a.TipoCarnetTratadorAsesor.isEmpty())
                    c.AñadeCampo(Etiqueta("Tipo ce carnet: "), a.TipoCarnetTratadorAsesor);
                if (a.TipoTratadorAsesor == 0)
                    c.AñadeCampo(Etiqueta("Contratación: "), QStringLiteral("Aplicador de contratación externa"));
                if (a.TipoTratadorAsesor == 1)
                    c.AñadeCampo(Etiqueta("Contratación: "),
                                 QStringLiteral("Aplicador contratado por la explotación"));
            },
            Direccion(&Asesor::NombreTratadorAsesor),
        });
}
