#include "shell/form_ges_contenido.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "ventanas/controles.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The most campaigns any holding has. The campaign list is held for the first
// 100 holdings only; a holding beyond them has none.
int MaxCampañas(const Modelo& m)
{
    int maximo = 0;
    const int holdings = std::min(m.NumExplotaciones(), int(ListaCampañas::MaxExplotaciones));
    for (int h = 1; h <= holdings; ++h)
        maximo = std::max(maximo, m.Campañas.Num(h));
    return maximo;
}

int PlagasPorCultivos(const Modelo& m)
{
    int suma = 0;
    for (const Cultivo& c : m.Cultivos)
        suma += c.NumPlagasCultivo;
    return suma;
}

// Only the agents a crop holds are counted; a count beyond the agents' room
// (a damaged file) must not make us read past them.
int ProductosPorPlagasYCultivos(const Modelo& m)
{
    int suma = 0;
    for (const Cultivo& c : m.Cultivos) {
        const int agentes = std::clamp(int(c.NumPlagasCultivo), 0, int(Cultivo::MaxPlagas));
        for (int j = 1; j <= agentes; ++j)
            suma += c.PlagasCultivo[size_t(j)].NumProductosPlagaCultivo;
    }
    return suma;
}

} // namespace

QStringList LineasContenido(const Modelo& m)
{
    QStringList l;
    auto titulo = [&l](const char* texto, const char* raya) {
        l << QStringLiteral(" ") << QString::fromUtf8(texto) << QString::fromUtf8(raya);
    };
    auto cuenta = [&l](const char* texto, int n) { l << QString::fromUtf8(texto) + TextoNumero(n); };

    titulo("                    EXPLOTACIONES", "                    -------------");
    cuenta("  Número de ejercicios ......................... . = ", MaxCampañas(m));
    cuenta("  Número de explotaciones ........................ = ", m.NumExplotaciones());
    // The program keeps no associations of holdings.
    cuenta("  Número de entidades asociativas ................ = ", 0);
    cuenta("  Número de parcelas SigPac ...................... = ", m.NumParcelas());
    cuenta("  Número de fincas o agrupaciones de parcelas .... = ", m.NumFincas());
    cuenta("  Número de registros de asesores/aplicadores .... = ", m.Asesores.Num());
    cuenta("  Número de maquinaria en la explotación ......... = ", m.NumMaquinas());
    cuenta("  Número de cultivos en la explotación ........... = ", m.NumCultivos());
    cuenta("  Número de entrada/salidas de cosechas en almacén = ", m.MovimientosCosecha.Num());
    cuenta("  Número de entrada/salidas de materias primas ... = ", m.MovimientosAlmacen.Num());
    cuenta("  Número de facturas emitidas .................... = ", m.FacturasCosecha.Num());

    titulo("                      MAESTROS", "                      --------");
    cuenta("  Número de categorías ........................... = ", m.Categorias.Num());
    cuenta("  Número de subcategorías ........................ = ", m.Subcategorias.Num());
    cuenta("  Número de destinatarios ........................ = ", m.NumDestinatarios());
    cuenta("  Número de productos fitosanitarios ............. = ", m.NumFitosanitarios());
    cuenta("  Número de productos fertilizantes .............. = ", m.NumFertilizantes());

    titulo("                  CUADERNO DE CAMPO", "                  -----------------");
    cuenta("  Número de labores realizadas ................... = ", m.Labores.Num());
    cuenta("  Número de tratamientos realizados .............. = ", m.Tratamientos.Num());
    cuenta("  Número de análisis realizados .................. = ", m.Analisis.Num());
    cuenta("  Número de abonados ............................. = ", m.Abonados.Num());
    cuenta("  Número de riegos ............................... = ", m.Riegos.Num());
    cuenta("  Número de cosechas vendidas .................... = ", m.Cosechas.Num());
    cuenta("  Número de revisiones de maquinaria ............. = ", m.Revisiones.Num());

    titulo("                  CONDICIONALIDAD", "                  ---------------");
    cuenta("  Número de plantaciones ......................... = ", m.Plantaciones.Num());
    cuenta("  Número de mantenimientos ....................... = ", m.Mantenimientos.Num());
    cuenta("  Número de desinfecciones ....................... = ", m.Desinfecciones.Num());
    cuenta("  Número de modificaciones de estructura ......... = ", m.Estructurales.Num());
    cuenta("  Número de acciones en rastrojos, malezas ....... = ", m.Rastrojos.Num());
    cuenta("  Número de acciones realizadas en residuos ...... = ", m.Residuos.Num());
    cuenta("  Número de otras actuaciones .................... = ", m.Actuaciones.Num());

    titulo("               PRODUCCIÓN INTEGRADA", "               --------------------");
    cuenta("  Número estados fenológicos ..................... = ", m.NumFenologias());
    cuenta("  Número plagas contabilizadas ................... = ", m.NumPlagas());
    cuenta("  Número plagas por cultivos ..................... = ", PlagasPorCultivos(m));
    cuenta("  Número de productos por plagas y cultivos ...... = ", ProductosPorPlagasYCultivos(m));
    cuenta("  Número de justificaciones para tratar .......... = ", m.Justificaciones.Num());
    cuenta("  Número de órdenes de tratamiento ............... = ", m.Ordenes.Num());

    titulo("                 OTROS CONTENIDOS", "                 ----------------");
    cuenta("  Número de usuarios con acceso al programa ...... = ", m.NumUsuarios());
    cuenta("  Número de accesos al programa .................. = ", m.NumAccesos());
    return l;
}

void FormGesContenido::Muestra(const Modelo& m, QWidget* padre)
{
    FormGesContenido ventana(m, padre);
    ventana.exec();
}

FormGesContenido::FormGesContenido(const Modelo& m, QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormGesContenido"));
    setWindowTitle(QStringLiteral("Contenido"));
    setModal(true);

    listContenido_ = new QListWidget(this);
    listContenido_->setObjectName(QStringLiteral("ListContenido"));
    // The dotted leaders line the counts up only in a fixed-pitch font.
    listContenido_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    listContenido_->addItems(LineasContenido(m));

    auto* salir = new QPushButton(QStringLiteral("Salir"), this);
    salir->setObjectName(QStringLiteral("Salir"));
    connect(salir, &QPushButton::clicked, this, &QDialog::accept);

    auto* capa = new QVBoxLayout(this);
    capa->addWidget(listContenido_, 1);
    capa->addWidget(salir, 0, Qt::AlignHCenter);

    const QFontMetrics fm(listContenido_->font());
    resize(fm.horizontalAdvance(QString(64, QLatin1Char('0'))) + 40, fm.lineSpacing() * 30);
}

void FormGesContenido::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!colocada_) {
        colocada_ = true;
        CentraEnPantalla(this);
    }
}
