// The holdings list of the hub: every holding of the program folder, the
// commands around the holding editor, Abrir (which makes the chosen holding
// the current one), the sort by name and the filter box.

#include "holding/form_ges_explotacion.h"

#include "base/textos.h"
#include "core/cargas.h"
#include "core/ficheros/explotaciones.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"
#include "holding/form_ges_explotaciones2.h"
#include "shell/shell.h"
#include "ventanas/busqueda_lista.h"
#include "ventanas/seccion_tabla.h"
#include "ventanas/sesion.h"
#include "ventanas/ventanas.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Beyond this the program's lists and files are not meant to go.
constexpr int kMaxExplotaciones = 1000;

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

// The telephones and the web page keep the grid's own alignment. The list
// numbers each holding as it is stored, in the sorted order too.
const std::vector<ColumnaTabla<Explotacion>> kColumnasListaExplotaciones = {
    {{"   Nº", 700, 0, Qt::AlignHCenter}, nullptr,
     [](const Explotacion&, const FilaTabla& f) { return TextoNumero(f.registro); }},
    {{"                     Denominación", 4000, 4000, Qt::AlignLeft},
     [](const Explotacion& r) { return r.NombreExplotacion; }},
    {{"         Registro", 2000, 0, Qt::AlignLeft}, [](const Explotacion& r) { return r.RegistroExplotacion; }},
    {{"         Cif", 1500, 0, Qt::AlignHCenter}, [](const Explotacion& r) { return r.CifExplotacion; }},
    {{"                        Dirección", 4000, 4000, Qt::AlignLeft},
     [](const Explotacion& r) { return r.DomicilioExplotacion; }},
    {{"   C.P.", 800, 0, Qt::AlignHCenter}, [](const Explotacion& r) { return r.CodigoPostalExplotacion; }},
    {{"    Población", 1500, 1500, Qt::AlignLeft}, [](const Explotacion& r) { return r.PoblacionExplotacion; }},
    {{"    Provincia", 1500, 0, Qt::AlignLeft}, [](const Explotacion& r) { return r.ProvinciaExplotacion; }},
    {{" Teléfono 1", 1200, 0, {}}, [](const Explotacion& r) { return r.Telefono1Explotacion; }},
    {{" Teléfono 2", 1200, 0, {}}, [](const Explotacion& r) { return r.Telefono2Explotacion; }},
    {{"                      Página web    ", 4000, 4000, {}}, [](const Explotacion& r) { return r.WebExplotacion; }},
    {{"             e-mail    ", 2500, 2500, Qt::AlignLeft}, [](const Explotacion& r) { return r.CorreoExplotacion; }},
    {{"   Nombre del administrador", 3000, 3000, Qt::AlignLeft},
     [](const Explotacion& r) { return r.RepresentanteExplotacion; }},
    {{" Gestión de plagas", 2000, 0, Qt::AlignHCenter}, [](const Explotacion& r) { return TextoGestion(r); }},
    {{"                         Observaciones    ", 5000, 5000, Qt::AlignLeft},
     [](const Explotacion& r) { return r.ObservacionesExplotacion; }},
};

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

// The list over the holdings table, in stored order or sorted by name; the
// hub's current holding and the row clicked (FilaGridExplotacion) decide
// what Abrir and the commands act on.
class SeccionExplotaciones : public SeccionTabla<Explotacion, FormGesExplotaciones2> {
public:
    SeccionExplotaciones(FormGesExplotacion& hub, Modelo& m);

    void Rellena() override;
    QString TextoCelda(const FilaTabla& fila, int columna) const override;
    // Every activation shows the stored order again: it always rebuilds.
    quint64 EstadoDatos() const override { return 0; }
    // A holding stored by another window shows at once.
    quint64 EstadoTablas() const override { return m_.Explotaciones.Cambios(); }
    void Reconstruye() override;
    void ActivaBotones() override;
    void Pulsa(int fila) override;
    void Edita() override;
    void QuitaSeleccion() override;
    void Muestra(bool visible) override;

protected:
    std::vector<FilaTabla> FilasLista() const override;
    bool CreceTabla() override;
    void EliminaRegistro(int fila) override;

private:
    void ResaltaFilaExplotacion();
    void Ordena();
    void Filtra(const QString& texto);
    void Abre();
    void CargaExplotacion(int h);
    void DesplazaCampañas(int borrada);
    void QuitaExplotacionActual();
    void MuestraZona(QWidget* zona, bool visible);

    FormGesExplotacion& hub_;
    QPushButton* abrir_ = nullptr;
    QPushButton* ordenar_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* filtro_ = nullptr;

    // The holding Abrir opens (the row clicked is the model's FilaGridExplotacion).
    int explotacionPorAbrir_ = 0;
    // The cell the filter found last.
    BusquedaLista busqueda_;
    // Whether the last fill listed the holdings sorted by name.
    bool ordenada_ = false;
};

SeccionExplotaciones::SeccionExplotaciones(FormGesExplotacion& hub, Modelo& m)
    : SeccionTabla(&hub, m, m.EdicionExplotacion, m.Explotaciones, ControlesExplotaciones(), kColumnasListaExplotaciones,
                   [](Modelo& m) { GrabaFicheroExplotaciones(m); },
                   QStringLiteral("Confirmar la eliminación de esta explotación. Se eliminarán todos los datos "
                                  "referentes a esta explotación. ")),
      hub_(hub)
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

void SeccionExplotaciones::Rellena()
{
    ordenada_ = m_.OrdenadoExplotacion == -1;
    SeccionTabla::Rellena();
    busqueda_.Rellenada();
    Grid()->DesplazaArriba();
}

std::vector<FilaTabla> SeccionExplotaciones::FilasLista() const
{
    std::vector<FilaTabla> filas = SeccionTabla::FilasLista();
    if (!ordenada_)
        return filas;
    // An exchange sort by character code. Equal names are exchanged too, so
    // holdings of one name end in the reverse of their stored order.
    const FilasGuardadas<Explotacion> explotaciones = Guardadas();
    const auto nombre = [&explotaciones](const FilaTabla& f) -> const QString& {
        return explotaciones[f.registro].NombreExplotacion;
    };
    const size_t n = filas.size();
    for (size_t j = 0; j + 1 < n; ++j)
        for (size_t k = j + 1; k < n; ++k)
            if (QString::compare(nombre(filas[j]), nombre(filas[k]), Qt::CaseSensitive) >= 0)
                std::swap(filas[j], filas[k]);
    return filas;
}

// The sorted list gives its numbers without the leading blank.
QString SeccionExplotaciones::TextoCelda(const FilaTabla& fila, int columna) const
{
    if (columna == 0 && ordenada_)
        return QString::number(fila.registro);
    return SeccionTabla::TextoCelda(fila, columna);
}

void SeccionExplotaciones::Reconstruye()
{
    // A rebuild shows the stored order.
    m_.OrdenadoExplotacion = 0;
    SeccionTabla::Reconstruye();
}

// Edit, Copy and Delete follow the row clicked, not the holding it shows.
void SeccionExplotaciones::ActivaBotones()
{
    SeccionTabla::ActivaBotones();
    const bool hayFila = m_.FilaGridExplotacion >= 1 && m_.FilaGridExplotacion <= NumRegistros();
    for (QPushButton* b : {BotonEdita(), BotonCopia(), BotonElimina()})
        b->setEnabled(hayFila);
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
        const FilaTabla* f = FilaDe(fila);
        seleccion = f ? f->registro : 0;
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
    SeccionTabla::Muestra(visible);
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
    return SeccionTabla::CreceTabla();
}

// Editing a holding other than the open one is asked first.
void SeccionExplotaciones::Edita()
{
    const int seleccion = ed_.Seleccion;
    if (seleccion >= 1 && seleccion <= NumRegistros() && seleccion != m_.ExplotacionActual) {
        const auto respuesta = Dialogo::Mensaje(
            ventana_,
            QStringLiteral("Esta explotación no se encuentra abierta  ¿Esta seguro de modificar datos de esta explotación?"),
            Dialogo::kTituloAviso, Dialogo::Icono::Advertencia, Dialogo::Botones::AceptarCancelar);
        if (respuesta != Dialogo::Respuesta::Aceptar)
            return;
    }
    SeccionTabla::Edita();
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

// Once the deletion is stored, the later holdings take their campaign lists
// with them and the current holding keeps its tables under its new number,
// or gives way when it is the one deleted; a holding put back changes
// nothing of that.
void SeccionExplotaciones::EliminaRegistro(int fila)
{
    // The windows holding the current holding's data let go of it while its
    // row still names it: what they store reaches its own folder.
    if (fila == m_.ExplotacionActual)
        ::LimpiaGridsExplotacion();
    if (!EliminaYGraba(fila)) {
        // The rebuild that shows it back lists the stored order, where the
        // holding's row is its number.
        m_.FilaGridExplotacion = fila;
        EstableceFilaAnterior(fila);
        return;
    }
    DesplazaCampañas(fila);
    // The holding Abrir pointed at may have moved.
    explotacionPorAbrir_ = 0;
    abrir_->setEnabled(false);
    GrabaDependientes(QStringLiteral("La explotación se ha eliminado, pero no se ha podido grabar cuál es la "
                                     "explotación abierta: al volver a entrar en el programa puede abrirse otra."),
                      [&] {
                          if (Sesion::ExplotacionEliminada(m_, fila))
                              QuitaExplotacionActual();
                      });
    hub_.MuestraExplotacion();
}

// The current holding is gone: nothing may stay loaded under its name. The
// last remaining holding is opened instead, or none.
void SeccionExplotaciones::QuitaExplotacionActual()
{
    if (m_.NumExplotaciones() > 0) {
        CargaExplotacion(m_.NumExplotaciones());
        return;
    }
    Sesion::CierraExplotacion(m_);
    hub_.LabelCampaña()->clear();
    hub_.MuestraExplotacion();
}

// The holding opened through the session, which lets the hubs go of the old
// one before `h` becomes current.
void SeccionExplotaciones::CargaExplotacion(int h)
{
    // Opened, the holding and its campaign, or none, show in every open hub
    // (this one's campaign line included) and in the main window before any
    // message about it: behind a message the user reads them.
    const int campañas = Sesion::AbreExplotacion(m_, h);
    hub_.MuestraExplotacion();
    if (campañas == 0)
        Dialogo::Aviso(ventana_, QStringLiteral("Al ser una explotación nueva se le recuerda que posteriormente deberá "
                                                "entrar un ejercicio o campaña desde el menú general del programa"));
    Dialogo::Aviso(ventana_, QStringLiteral("Se ha cargado la explotación: ") + m_.Explotaciones[h].NombreExplotacion);
}

void SeccionExplotaciones::Abre()
{
    const int n = NumRegistros();
    if (explotacionPorAbrir_ < 1 || explotacionPorAbrir_ > n) {
        abrir_->setEnabled(false);
        return;
    }
    CargaExplotacion(explotacionPorAbrir_);
    ActivaBotones();
    abrir_->setEnabled(false);
    m_.OrdenadoExplotacion = 0;
    hub_.close();
}

// Switches between the stored order and the order by name; the map the
// clicks go through is the fill's.
void SeccionExplotaciones::Ordena()
{
    m_.OrdenadoExplotacion = m_.OrdenadoExplotacion == -1 ? 0 : -1;
    Cabecera();
    Rellena();
}

void SeccionExplotaciones::Filtra(const QString& texto)
{
    busqueda_.Busca(*Grid(), texto, kVerdeClaro);
}

} // namespace

SeccionHub* CreaSeccionExplotaciones(FormGesExplotacion& hub, Modelo& m)
{
    return new SeccionExplotaciones(hub, m);
}
