// The holdings list of the hub: every holding of the program folder, the
// commands around the holding editor, Abrir (which makes the chosen holding
// the current one), the sort by name and the filter box.

#include "shell/form_ges_explotacion.h"

#include "base/textos.h"
#include "core/cargas.h"
#include "core/ficheros/explotaciones.h"
#include "core/ficheros/general.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"
#include "shell/form_ges_explotaciones2.h"
#include "shell/form_ges_general.h"
#include "ventanas/seccion_hub.h"
#include "ventanas/ventanas.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kColumnasExplotaciones = 15;
constexpr int kColumnaGestion = 13;
// Beyond this the program's lists and files are not meant to go.
constexpr int kMaxExplotaciones = 1000;

// The telephones and the web page keep the grid's own alignment.
const ColumnaLista kColumnaExplotaciones[kColumnasExplotaciones] = {
    {"   Nº", 700, 0, Qt::AlignHCenter},
    {"                     Denominación", 4000, 4000, Qt::AlignLeft},
    {"         Registro", 2000, 0, Qt::AlignLeft},
    {"         Cif", 1500, 0, Qt::AlignHCenter},
    {"                        Dirección", 4000, 4000, Qt::AlignLeft},
    {"   C.P.", 800, 0, Qt::AlignHCenter},
    {"    Población", 1500, 1500, Qt::AlignLeft},
    {"    Provincia", 1500, 0, Qt::AlignLeft},
    {" Teléfono 1", 1200, 0, {}},
    {" Teléfono 2", 1200, 0, {}},
    {"                      Página web    ", 4000, 4000, {}},
    {"             e-mail    ", 2500, 2500, Qt::AlignLeft},
    {"   Nombre del administrador", 3000, 3000, Qt::AlignLeft},
    {" Gestión de plagas", 2000, 0, Qt::AlignHCenter},
    {"                         Observaciones    ", 5000, 5000, Qt::AlignLeft},
};

// The kind of pest management the list shows; the last that holds wins.
QString TextoGestion(const Explotacion& r)
{
    QString texto;
    const bool gestion = r.GestionPlagasExplotacion != 0;
    if (r.BajaUtilizacionExplotacion)
        texto = QStringLiteral("Excenta");
    if (gestion && r.EcologicaExplotacion)
        texto = QStringLiteral("Agricultura ecológica");
    if (gestion && r.IntegradaExplotacion)
        texto = QStringLiteral("Producción integrada");
    if (gestion && r.CertificacionExplotacion)
        texto = QStringLiteral("Certificación privada");
    if (gestion && r.AtriaExplotacion)
        texto = QStringLiteral("Agrupación en Atria");
    if (gestion && r.AsistidaAsesorExplotacion)
        texto = QStringLiteral("Asistida por asesor");
    return texto;
}

SeccionHub::Controles ControlesExplotaciones()
{
    SeccionHub::Controles c;
    c.seccion = 1;
    c.boton = "BotonExplotaciones";
    c.textoBoton = QStringLiteral("Crear explotaciones");
    c.grid = "GridExplotaciones";
    c.imagen = "ImageExplotaciones";
    c.titulo = QStringLiteral("LISTADO DE EXPLOTACIONES Y/0 PRODUCTORES");
    c.informacion = QStringLiteral("Dar de alta explotaciones, bien sea persona física o jurídica");
    c.nuevo = "NewExplotacion";
    c.edita = "ModificarExplotacion";
    c.copia = "CopiaExplotacion";
    c.elimina = "EliminarExplotacion";
    c.imprime = "ImprimirExplotacion";
    c.texto = "TextoExplotacion";
    c.ayudaNuevo = QStringLiteral("Nueva explotación");
    c.ayudaEdita = QStringLiteral("Editar explotación");
    c.ayudaCopia = QStringLiteral("Copiar explotación");
    c.ayudaElimina = QStringLiteral("Eliminar explotación");
    c.ayudaImprime = QStringLiteral("Imprimir explotaciones");
    return c;
}

class SeccionExplotaciones : public SeccionHub {
public:
    SeccionExplotaciones(FormGesExplotacion& hub, Modelo& m);

    int NumRegistros() const override { return m_.NumExplotaciones(); }
    void Alinea() override;
    void Cabecera() override;
    void Rellena() override;
    void Reconstruye() override;
    void ActivaBotones() override;
    void Pulsa(int fila) override;
    void Edita() override;
    void Elimina() override;
    void QuitaSeleccion() override;
    void Muestra(bool visible) override;

protected:
    bool CreceTabla() override;
    void AbreEditor() override;
    QString TextoEliminar() const override;
    void EliminaRegistro(int fila) override;

private:
    void EscribeFila(int filaGrid, int explotacion, const QString& numero);
    void ResaltaFilaExplotacion();
    void Ordena();
    void Filtra(const QString& texto);
    void Abre();
    void CargaExplotacion();
    void DesplazaCampañas(int borrada);
    void MuestraZona(QWidget* zona, bool visible);

    FormGesExplotacion& hub_;
    QPushButton* abrir_ = nullptr;
    QPushButton* ordenar_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* filtro_ = nullptr;

    // The holding Abrir opens (the row clicked is the model's FilaGridExplotacion).
    int explotacionPorAbrir_ = 0;
    // The cell the filter found last.
    int filaFiltro_ = 0;
    int columnaFiltro_ = 0;
};

SeccionExplotaciones::SeccionExplotaciones(FormGesExplotacion& hub, Modelo& m)
    : SeccionHub(&hub, m, m.EdicionExplotacion, ControlesExplotaciones()), hub_(hub)
{
    QWidget* zonaBotones = hub.ZonaBotones();
    abrir_ = BotonIcono(zonaBotones, "Abrir", QStringLiteral("Ab"), QStringLiteral("Abrir explotación seleccionada"), 28);
    ordenar_ = BotonIcono(zonaBotones, "BotonOrdenar", QStringLiteral("Or"), QStringLiteral("Ordenar explotaciones"), 28);
    for (QPushButton* b : {abrir_, ordenar_})
        b->setFlat(true);
    zonaBotones->layout()->addWidget(abrir_);
    zonaBotones->layout()->addWidget(ordenar_);
    abrir_->setEnabled(false);

    QWidget* zonaSuperior = hub.ZonaSuperior();
    label2_ = new QLabel(QStringLiteral("Texto a filtrar:"), zonaSuperior);
    label2_->setObjectName(QStringLiteral("Label2"));
    filtro_ = new QLineEdit(zonaSuperior);
    filtro_->setObjectName(QStringLiteral("TextFiltro"));
    zonaSuperior->layout()->addWidget(label2_);
    zonaSuperior->layout()->addWidget(filtro_);

    for (QWidget* w : {static_cast<QWidget*>(abrir_), static_cast<QWidget*>(ordenar_),
                       static_cast<QWidget*>(label2_), static_cast<QWidget*>(filtro_)})
        w->hide();

    connect(abrir_, &QPushButton::clicked, this, [this] { Abre(); });
    connect(ordenar_, &QPushButton::clicked, this, [this] { Ordena(); });
    connect(filtro_, &QLineEdit::textChanged, this, [this](const QString& t) { Filtra(t); });
}

void SeccionExplotaciones::Alinea()
{
    AlineaColumnas(kColumnaExplotaciones, kColumnasExplotaciones);
}

void SeccionExplotaciones::Cabecera()
{
    CabeceraColumnas(kColumnaExplotaciones, kColumnasExplotaciones);
}

void SeccionExplotaciones::EscribeFila(int filaGrid, int explotacion, const QString& numero)
{
    const Explotacion& r = m_.Explotaciones[explotacion];
    const QString textos[kColumnasExplotaciones] = {
        numero,
        r.NombreExplotacion,
        r.RegistroExplotacion,
        r.CifExplotacion,
        r.DomicilioExplotacion,
        r.CodigoPostalExplotacion,
        r.PoblacionExplotacion,
        r.ProvinciaExplotacion,
        r.Telefono1Explotacion,
        r.Telefono2Explotacion,
        r.WebExplotacion,
        r.CorreoExplotacion,
        r.RepresentanteExplotacion,
        TextoGestion(r),
        r.ObservacionesExplotacion,
    };
    for (int c = 0; c < kColumnasExplotaciones; ++c)
        Grid()->EstableceTexto(filaGrid, c, textos[c]);
}

void SeccionExplotaciones::Rellena()
{
    const int n = NumRegistros();
    Grid()->setUpdatesEnabled(false);
    PreparaRelleno(n);
    for (int i = 1; i <= n; ++i)
        EscribeFila(i, i, TextoNumero(i));
    EnsanchaColumnas(kColumnaExplotaciones, kColumnasExplotaciones);
    Grid()->setUpdatesEnabled(true);
    Grid()->DesplazaArriba();
}

void SeccionExplotaciones::Reconstruye()
{
    // A rebuild shows the stored order.
    m_.OrdenadoExplotacion = 0;
    SeccionHub::Reconstruye();
}

void SeccionExplotaciones::ActivaBotones()
{
    const int n = NumRegistros();
    const bool hayFila = m_.FilaGridExplotacion >= 1 && m_.FilaGridExplotacion <= n;
    BotonNuevo()->setEnabled(true);
    for (QPushButton* b : {BotonEdita(), BotonCopia(), BotonElimina()})
        b->setEnabled(hayFila);
    if (n > 0) {
        if (AlImprimir)
            BotonImprime()->setEnabled(true);
        if (AlTexto)
            BotonTexto()->setEnabled(true);
    }
    if (m_.FilaGridExplotacion == 0)
        abrir_->setEnabled(false);
}

void SeccionExplotaciones::ResaltaFilaExplotacion()
{
    if (m_.FilaGridExplotacion > 0)
        Resalta(m_.FilaGridExplotacion);
}

void SeccionExplotaciones::Pulsa(int fila)
{
    const int n = NumRegistros();
    explotacionPorAbrir_ = m_.ExplotacionActual;
    m_.FilaGridExplotacion = fila;
    int seleccion = fila;
    if (m_.OrdenadoExplotacion == -1) {
        // Rows below the sorted holdings show none.
        const auto& mapa = m_.MapaOrdenExplotacion;
        seleccion = fila >= 1 && size_t(fila) < mapa.size() ? mapa[size_t(fila)] : 0;
    }
    seleccion = qMax(0, qMin(seleccion, n));
    ed_.Seleccion = seleccion;
    if (seleccion == 0)
        EstableceFilaAnterior(1);
    ActivaBotones();
    if (seleccion == m_.ExplotacionActual) {
        abrir_->setEnabled(false);
        ResaltaFilaExplotacion();
    } else {
        explotacionPorAbrir_ = qMax(1, qMin(seleccion, n));
        ResaltaFilaExplotacion();
        abrir_->setEnabled(n >= 1);
    }
}

void SeccionExplotaciones::QuitaSeleccion()
{
    m_.FilaGridExplotacion = 0;
}

void SeccionExplotaciones::MuestraZona(QWidget* zona, bool visible)
{
    if (visible) {
        zona->show();
        return;
    }
    // The zone is the hub's: it stays while another section shows tools in it.
    for (QWidget* w : zona->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(zona))
            return;
    zona->hide();
}

void SeccionExplotaciones::Muestra(bool visible)
{
    SeccionHub::Muestra(visible);
    for (QWidget* w : {static_cast<QWidget*>(abrir_), static_cast<QWidget*>(ordenar_),
                       static_cast<QWidget*>(label2_), static_cast<QWidget*>(filtro_)})
        w->setVisible(visible);
    if (visible)
        abrir_->setEnabled(false);
    MuestraZona(hub_.ZonaBotones(), visible);
    MuestraZona(hub_.ZonaSuperior(), visible);
}

bool SeccionExplotaciones::CreceTabla()
{
    if (NumRegistros() >= kMaxExplotaciones) {
        Dialogo::Aviso(ventana_, QStringLiteral("Número de explotaciones excesivo. Consulte al distribuidor del programa"));
        return false;
    }
    return m_.Explotaciones.Crece();
}

void SeccionExplotaciones::AbreEditor()
{
    FormGesExplotaciones2 editor(m_, ventana_);
    editor.exec();
}

void SeccionExplotaciones::Edita()
{
    const int seleccion = ed_.Seleccion;
    if (seleccion < 1 || seleccion > NumRegistros())
        return;
    if (seleccion != m_.ExplotacionActual) {
        const auto respuesta = Dialogo::Mensaje(
            ventana_,
            QStringLiteral("Esta explotación no se encuentra abierta  ¿Esta seguro de modificar datos de esta explotación?"),
            Dialogo::kTituloAviso, Dialogo::Icono::Advertencia, Dialogo::Botones::AceptarCancelar);
        if (respuesta != Dialogo::Respuesta::Aceptar)
            return;
    }
    PintaAnterior();
    ed_.Editando = -1;
    AbreEditor();
    if (AlCerrarEditor)
        AlCerrarEditor();
}

QString SeccionExplotaciones::TextoEliminar() const
{
    return QStringLiteral("Confirmar la eliminación de esta explotación. Se eliminarán todos los datos referentes a "
                          "esta explotación. ");
}

void SeccionExplotaciones::Elimina()
{
    PintaAnterior();
    const int fila = ed_.Seleccion;
    if (fila < 1 || fila > NumRegistros())
        return;
    if (Dialogo::Confirma(ventana_, TextoEliminar())) {
        EliminaRegistro(fila);
        ed_.Seleccion = 0;
        ActivaBotones();
        Reconstruye();
        hub_.MuestraExplotacion();
    } else {
        // The list keeps the order it shows, and with it the map its clicks
        // go through.
        ed_.Seleccion = 0;
        ActivaBotones();
    }
}

void SeccionExplotaciones::DesplazaCampañas(int borrada)
{
    // The campaign lists are kept by holding number: the holdings after the
    // deleted one take their lists one place up.
    ListaCampañas& l = m_.Campañas;
    constexpr int kMax = ListaCampañas::MaxExplotaciones;
    if (borrada < 1 || borrada > kMax)
        return;
    for (int h = borrada; h < kMax; ++h) {
        l.NumCampañas[size_t(h)] = l.NumCampañas[size_t(h + 1)];
        l.filas[size_t(h)] = l.filas[size_t(h + 1)];
    }
    l.NumCampañas[size_t(kMax)] = 0;
    l.filas[size_t(kMax)] = {};
}

void SeccionExplotaciones::EliminaRegistro(int fila)
{
    const int actual = m_.ExplotacionActual;
    m_.Explotaciones.Borra(fila);
    DesplazaCampañas(fila);
    // The holding Abrir pointed at may have moved.
    explotacionPorAbrir_ = 0;
    abrir_->setEnabled(false);
    GrabaFicheroExplotaciones(m_);

    if (fila < actual) {
        // The current holding keeps its tables; only its number moved.
        m_.ExplotacionActual = actual - 1;
        GrabaFicheroGeneral(m_);
        return;
    }
    if (fila > actual)
        return;
    // The current holding itself is gone: nothing may stay loaded under its
    // name. The last remaining holding is opened instead, or none.
    m_.ExplotacionActual = m_.NumExplotaciones();
    if (m_.ExplotacionActual > 0) {
        CargaExplotacion();
        return;
    }
    BorraTablasExplotacion(m_);
    ::LimpiaGridsExplotacion();
    BorraTablasCampaña(m_);
    ::LimpiaGridsCampaña();
    m_.SufijoExplotacion.clear();
    EstableceRutaExplotacion(m_);
    GrabaFicheroGeneral(m_);
    hub_.LabelCampaña()->clear();
    hub_.MuestraExplotacion();
    if (FormGesGeneral* principal = hub_.Principal())
        principal->RellenaComboCampañas();
}

void SeccionExplotaciones::CargaExplotacion()
{
    const int h = m_.ExplotacionActual;
    FormGesGeneral* principal = hub_.Principal();
    hub_.MuestraExplotacion();

    BorraTablasExplotacion(m_);
    ::LimpiaGridsExplotacion();
    BorraTablasCampaña(m_);
    ::LimpiaGridsCampaña();
    PreparaRutaExplotacion(m_);
    CargaFicherosExplotacion(m_);

    // Holdings beyond the 100th keep no campaigns: they count none.
    const int campañas = m_.Campañas.Num(h);
    if (campañas == 0) {
        if (principal)
            principal->RellenaComboCampañas();
        Dialogo::Aviso(ventana_, QStringLiteral("Al ser una explotación nueva se le recuerda que posteriormente deberá "
                                                "entrar un ejercicio o campaña desde el menú general del programa"));
        hub_.LabelCampaña()->clear();
    }
    m_.CampañaActual = campañas;
    GrabaFicheroGeneral(m_);
    if (m_.CampañaActual > 0) {
        CalculaSufijoCampaña(m_);
        CargaFicherosCampaña(m_);
    }
    Dialogo::Aviso(ventana_, QStringLiteral("Se ha cargado la explotación: ") + m_.Explotaciones[h].NombreExplotacion);
    if (campañas > 0) {
        if (principal)
            principal->RellenaComboCampañas();
        hub_.LabelCampaña()->setText(QStringLiteral("Campaña seleccionada: ") + m_.Campañas.Nombre(h, m_.CampañaActual));
    }
}

void SeccionExplotaciones::Abre()
{
    const int n = NumRegistros();
    if (explotacionPorAbrir_ < 1 || explotacionPorAbrir_ > n) {
        abrir_->setEnabled(false);
        return;
    }
    m_.ExplotacionActual = explotacionPorAbrir_;
    ActivaBotones();
    CargaExplotacion();
    abrir_->setEnabled(false);
    m_.OrdenadoExplotacion = 0;
    hub_.close();
}

void SeccionExplotaciones::Ordena()
{
    if (m_.OrdenadoExplotacion == -1) {
        Cabecera();
        Rellena();
        m_.OrdenadoExplotacion = 0;
        return;
    }
    const int n = NumRegistros();
    auto& mapa = m_.MapaOrdenExplotacion;
    mapa.assign(size_t(n) + 2, 0);
    for (int i = 1; i <= n; ++i)
        mapa[size_t(i)] = i;
    // An exchange sort by character code. Equal names are exchanged too, so
    // holdings of one name end in the reverse of their stored order.
    for (int j = 1; j < n; ++j)
        for (int k = j + 1; k <= n; ++k)
            if (QString::compare(m_.Explotaciones[mapa[size_t(j)]].NombreExplotacion,
                                 m_.Explotaciones[mapa[size_t(k)]].NombreExplotacion, Qt::CaseSensitive)
                >= 0)
                std::swap(mapa[size_t(j)], mapa[size_t(k)]);

    Cabecera();
    Grid()->setUpdatesEnabled(false);
    PreparaRelleno(n);
    for (int i = 1; i <= n; ++i)
        EscribeFila(i, mapa[size_t(i)], QString::number(mapa[size_t(i)]));
    EnsanchaColumnas(kColumnaExplotaciones, kColumnasExplotaciones);
    Grid()->setUpdatesEnabled(true);
    Grid()->DesplazaArriba();
    m_.OrdenadoExplotacion = -1;
}

void SeccionExplotaciones::Filtra(const QString& texto)
{
    Rejilla* g = Grid();
    if (filaFiltro_ > 0)
        g->ColorCelda(filaFiltro_, columnaFiltro_, kVerdeClaro);
    if (texto.isEmpty())
        return;
    const QString buscado = texto.toLower();
    bool hallado = false;
    for (int f = 1; f < g->Filas() && !hallado; ++f)
        for (int c = 1; c < g->Columnas(); ++c)
            if (g->Texto(f, c).toLower().startsWith(buscado)) {
                filaFiltro_ = f;
                columnaFiltro_ = c;
                g->ColorCelda(f, c, kAmarilloClaro);
                hallado = true;
                break;
            }
    if (filaFiltro_ > 0 && filaFiltro_ < g->Filas()) {
        g->setCurrentCell(filaFiltro_ - 1, 0);
        g->MuestraArriba(filaFiltro_);
    }
}

} // namespace

SeccionHub* CreaSeccionExplotaciones(FormGesExplotacion& hub, Modelo& m)
{
    return new SeccionExplotaciones(hub, m);
}
