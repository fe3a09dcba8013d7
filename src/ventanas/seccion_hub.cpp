#include "ventanas/seccion_hub.h"

#include "core/disco.h"
#include "core/estado.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

SeccionHub::SeccionHub(QWidget* ventana, Modelo& m, EstadoEdicion& ed, const Controles& c)
    : QObject(ventana), ventana_(ventana), m_(m), ed_(ed), c_(c)
{
    botonSeccion_ = new QPushButton(c.textoBoton, ventana);
    botonSeccion_->setObjectName(QString::fromUtf8(c.boton));
    botonSeccion_->setFlat(true);

    grid_ = new Rejilla(ventana);
    grid_->setObjectName(QString::fromUtf8(c.grid));
    grid_->hide();
    connect(grid_, &Rejilla::FilaPulsada, this, [this](int fila) { Pulsa(fila); });
    connect(grid_, &Rejilla::FilaDobleClic, this, [this](int fila) { DobleClic(fila); });

    imagen_ = new QLabel(ventana);
    imagen_->setObjectName(QString::fromUtf8(c.imagen));
    imagen_->setPixmap(IconoTexto(c.textoBoton.left(2), QColor(200, 170, 90), 32).pixmap(32, 32));
    imagen_->hide();

    barra_ = new QWidget(ventana);
    auto* capa = new QHBoxLayout(barra_);
    capa->setContentsMargins(0, 0, 0, 0);
    nuevo_ = BotonComando(c.nuevo, c.ayudaNuevo, PapelBoton::Nuevo);
    edita_ = BotonComando(c.edita, c.ayudaEdita, PapelBoton::Modificar);
    copia_ = BotonComando(c.copia, c.ayudaCopia, PapelBoton::Copiar);
    elimina_ = BotonComando(c.elimina, c.ayudaElimina, PapelBoton::Eliminar);
    imprime_ = BotonComando(c.imprime, c.ayudaImprime, PapelBoton::Imprimir);
    texto_ = BotonComando(c.texto, QStringLiteral("Ver en formato de texto"), PapelBoton::Texto);
    for (QPushButton* b : {nuevo_, edita_, copia_, elimina_, imprime_, texto_})
        if (b)
            capa->addWidget(b);
    capa->addStretch();
    barra_->hide();

    if (nuevo_)
        connect(nuevo_, &QPushButton::clicked, this, [this] { Nuevo(); });
    if (edita_)
        connect(edita_, &QPushButton::clicked, this, [this] { Edita(); });
    if (copia_)
        connect(copia_, &QPushButton::clicked, this, [this] { Copia(); });
    if (elimina_)
        connect(elimina_, &QPushButton::clicked, this, [this] { Elimina(); });
    if (imprime_)
        connect(imprime_, &QPushButton::clicked, this, [this] {
            if (AlImprimir)
                AlImprimir();
        });
    if (texto_)
        connect(texto_, &QPushButton::clicked, this, [this] {
            if (AlTexto && (NumRegistros() > 0 || TextoSinRegistros))
                AlTexto();
        });
}

QPushButton* SeccionHub::BotonComando(const char* nombre, const QString& ayuda, PapelBoton papel)
{
    if (!nombre)
        return nullptr;
    auto* b = new QPushButton(barra_);
    b->setObjectName(QString::fromUtf8(nombre));
    b->setToolTip(ayuda);
    b->setFlat(true);
    const QString siglas = QString::fromUtf8(nombre).left(2);
    b->setIcon(IconoBoton(papel, siglas, QColor(150, 180, 120), 28));
    b->setIconSize(QSize(28, 28));
    b->setEnabled(false);
    return b;
}

void SeccionHub::Muestra(bool visible)
{
    grid_->setVisible(visible);
    imagen_->setVisible(visible);
    barra_->setVisible(visible);
}

void SeccionHub::Reconstruye()
{
    ++reconstrucciones_;
    estadoRelleno_ = EstadoDatos();
    estadoTablas_ = EstadoTablas();
    Cabecera();
    Rellena();
    grid_->FijaAspecto();
    ActivaBotones();
}

void SeccionHub::Refresca()
{
    const quint64 estado = EstadoDatos();
    if (estado != 0 && estado == estadoRelleno_) {
        grid_->DevuelveAspecto();
        ActivaBotones();
    } else {
        Reconstruye();
    }
    RepintaSeleccion();
}

void SeccionHub::RepintaSeleccion()
{
    if (ed_.Seleccion > 0 && ed_.Seleccion == filaAnterior_ && filaAnterior_ < grid_->Filas())
        grid_->ColorFila(filaAnterior_, QApplication::palette().color(QPalette::Highlight));
}

void SeccionHub::PreparaRelleno(int registros)
{
    if (grid_->Filas() < registros + 1) {
        grid_->CreceHasta(registros + 1);
        grid_->setCurrentCell(registros - 1, 0);
        grid_->MuestraArriba(registros);
    }
}

void SeccionHub::RellenaTextos(int filas, Rejilla::TextoCelda texto, const ColumnaLista* columnas, int n)
{
    PreparaRelleno(filas);
    grid_->EstableceTextos(filas, std::move(texto));
    EnsanchaColumnas(columnas, n);
}

void SeccionHub::ActivaBotones()
{
    const bool elegido = ed_.Seleccion >= 1 && ed_.Seleccion <= NumRegistros();
    for (QPushButton* b : {edita_, copia_, elimina_})
        if (b)
            b->setEnabled(elegido);
    if (nuevo_)
        nuevo_->setEnabled(true);
    // Print and Text are never disabled by this rule, only enabled.
    if (NumRegistros() > 0 && imprime_ && AlImprimir)
        imprime_->setEnabled(true);
    if ((NumRegistros() > 0 || TextoSinRegistros) && texto_ && AlTexto)
        texto_->setEnabled(true);
}

void SeccionHub::PintaAnterior()
{
    if (filaAnterior_ > 0)
        grid_->ColorFila(filaAnterior_, colorAnterior_);
}

void SeccionHub::Resalta(int fila)
{
    grid_->setUpdatesEnabled(false);
    PintaAnterior();
    filaAnterior_ = fila;
    grid_->ColorFila(fila, QApplication::palette().color(QPalette::Highlight));
    grid_->setUpdatesEnabled(true);
}

void SeccionHub::Pulsa(int fila)
{
    ed_.Seleccion = qMin(fila, NumRegistros());
    if (ed_.Seleccion <= 0) {
        ed_.Seleccion = 0;
        filaAnterior_ = 0;
    } else {
        Resalta(ed_.Seleccion);
    }
    ActivaBotones();
}

void SeccionHub::QuitaSeleccion()
{
    ed_.Seleccion = 0;
}

void SeccionHub::Nuevo()
{
    AbreNueva(false);
}

void SeccionHub::AbreNueva(bool copia)
{
    PintaAnterior();
    if (!AbreNuevo(copia))
        return;
    if (AlCerrarEditor)
        AlCerrarEditor();
}

void SeccionHub::Edita()
{
    if (ed_.Seleccion < 1 || ed_.Seleccion > NumRegistros())
        return;
    PintaAnterior();
    ed_.Editando = -1;
    AbreEditor();
    if (AlCerrarEditor)
        AlCerrarEditor();
}

void SeccionHub::Copia()
{
    if (!copia_ || ed_.Seleccion < 1 || ed_.Seleccion > NumRegistros())
        return;
    AbreNueva(true);
}

void SeccionHub::Elimina()
{
    PintaAnterior();
    const int fila = ed_.Seleccion;
    if (fila < 1 || fila > NumRegistros())
        return;
    if (!PuedeEliminar(fila))
        return;
    if (Dialogo::Confirma(ventana_, TextoEliminar())) {
        if (!ConfirmaDependientes(fila))
            return;
        const int registros = NumRegistros();
        EliminaRegistro(fila);
        if (NumRegistros() == registros) {
            // Not stored, so put back: the row stays listed and selected.
            Refresca();
            return;
        }
        ed_.Seleccion = 0;
        ActivaBotones();
        Reconstruye();
    } else {
        ed_.Seleccion = 0;
        ActivaBotones();
    }
}

void SeccionHub::GrabaDependientes(const QString& aviso, const std::function<void()>& pasos)
{
    const int fallos = NumFallosGrabacion();
    pasos();
    if (NumFallosGrabacion() != fallos)
        Dialogo::Aviso(ventana_, aviso);
}

void SeccionHub::AlineaColumnas(const ColumnaLista* columnas, int n)
{
    for (int c = 0; c < n; ++c)
        if (columnas[c].alineacion)
            grid_->AlineaColumna(c, columnas[c].alineacion);
}

void SeccionHub::CabeceraColumnas(const ColumnaLista* columnas, int n, int columnasGrid)
{
    grid_->LimpiaTextos();
    grid_->EstableceColumnas(qMax(n, columnasGrid));
    for (int c = 0; c < n; ++c) {
        grid_->EstableceTexto(0, c, QString::fromUtf8(columnas[c].cabecera));
        grid_->AnchoColumna(c, columnas[c].ancho);
    }
}

void SeccionHub::EnsanchaColumnas(const ColumnaLista* columnas, int n)
{
    for (int c = 0; c < n; ++c)
        if (columnas[c].umbral > 0)
            grid_->EnsanchaColumna(c, columnas[c].umbral);
}
