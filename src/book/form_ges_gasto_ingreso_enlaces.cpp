// What the entry editor reaches beyond its entry: the master editors of its
// "+" buttons, the list buttons, the help, the document and the hand-over
// of a purchase to the raw-material store.

#include "book/book.h"
#include "book/form_ges_gasto_ingreso.h"
#include "book/textos_apunte.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "holding/holding.h"
#include "invoices/invoices.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "ventanas/concepto_entrada.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/filtro_destinatario.h"
#include "ventanas/lugar_entrada.h"
#include "ventanas/servicios.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace TextosApunte;

void FormGesGastoIngreso::ConectaEnlaces()
{
    auto boton = [this](QPushButton* b, std::function<void()> abre) {
        connect(b, &QPushButton::clicked, this, [this, abre = std::move(abre)] {
            fecha_->Oculta();
            abre();
        });
    };
    boton(botonCuenta_, [this] { AbreCuentas(m_, 4, this); });
    lugar_->AbreNuevoAlPulsar([this](bool sector) {
        fecha_->Oculta();
        if (sector)
            AbreParcelaNueva(m_, 4, this);
        else
            AbreFincaNueva(m_, 12, this);
    });
    boton(destinatario_->BotonGrupo(), [this] { AbreGrupos(m_, 2, this); });
    boton(destinatario_->BotonPersona(), [this] { NuevoDestinatario(m_, 4, this); });
    boton(concepto_->BotonCategoria(), [this] { NuevaCategoria(m_, 1, this); });
    boton(concepto_->BotonSubcategoria(), [this] { NuevaSubcategoria(m_, 1, this); });
    boton(concepto_->BotonCultivo(), [this] { AbreCultivosCampaña(m_, 4, this); });

    boton(despliegaCuenta_, [this] {
        QStringList cuentas;
        for (const Cuenta& c : m_.Cuentas)
            if (c.OcultaCuenta != -1)
                cuentas << c.NombreCuenta;
        comboCuentaOrigen_->Despliega(cuentas, kSeleccionCuenta);
    });
    boton(despliegaFinca_, [this] {
        lugar_->RellenaLugares(EsNueva());
        lugar_->ComboFinca()->showPopup();
    });
    boton(despliegaGrupos_, [this] {
        destinatario_->Grupo()->Despliega(TextosColumna(m_.Grupos, &Grupo::NombreGrupo), kFiltroGrupos);
    });
    boton(despliegaDestinatario_, [this] {
        destinatario_->Persona()->Despliega(TextosColumna(m_.Destinatarios, &Destinatario::NombreDestinatario),
                                            kSeleccionDestinatario);
    });
    concepto_->ConectaDespliegues([this] { fecha_->Oculta(); });

    connect(botonAyuda_, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, 21, this); });
    connect(agregarArchivo_, &QPushButton::clicked, this, &FormGesGastoIngreso::AgregaArchivo);
    connect(verArchivo_, &QPushButton::clicked, this, &FormGesGastoIngreso::VerArchivo);
    connect(botonAgregarAlmacen_, &QPushButton::clicked, this, &FormGesGastoIngreso::AgregaAlmacen);
}

void FormGesGastoIngreso::AgregaArchivo()
{
    if (!Abierto())
        return;
    if (EligeFichero(m_, DestinoFichero::FicheroApunte, Fila(), 0, this))
        Modifica();
    MuestraFichero();
}

// The document opens with the desktop's own program, only as a document;
// a text that names no folder opens nothing.
void FormGesGastoIngreso::VerArchivo()
{
    if (!Fila())
        return;
    QString ruta = Registro().FicheroApunte;
    if (!ruta.contains(QLatin1Char('\\')) && !ruta.contains(QLatin1Char('/')))
        return;
    ruta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    AbreDocumentoSeguro(this, ruta);
}

// A purchase goes into the raw-material store once, and only an entry that
// would pass Accept's checks of date, product and quantity: both files are
// written at once, the entry completed as Accept completes it, so the entry
// can no longer be cancelled.
void FormGesGastoIngreso::AgregaAlmacen()
{
    if (!Abierto() || TipoElegido() != Tipo::Gasto || EsPierna(Registro()) || productoAgregado_)
        return;
    double dia = 0;
    if (!CompruebaFecha(&dia))
        return;
    const QString producto = concepto_->ComboSubcategoria()->currentText();
    if (producto.isEmpty() || producto == kSeleccionSubcategoria) {
        Dialogo::Aviso(this, QStringLiteral("Debe asignar un nombre de subcategoría"));
        return;
    }
    Apunte& a = Registro();
    if (!(a.CantidadApunte > 0)) {
        Dialogo::Aviso(this, QStringLiteral("Debe asignar una cantidad mayor que cero"));
        return;
    }
    QString unidad;
    for (const Subcategoria& s : m_.Subcategorias)
        if (s.NombreSubcategoria == producto) {
            unidad = s.UnidadSubcategoria;
            if (unidad.isEmpty())
                Dialogo::Aviso(this, QStringLiteral("La casilla de unidades en el apartado de subcategorías se "
                                                    "encuentra vacía"));
            break;
        }
    if (!AgregaMovimiento(m_, TipoAlmacen::MateriasPrimas,
                          {dia, producto, a.CantidadApunte, a.PrecioApunte, true, unidad})) {
        Dialogo::Aviso(this, QStringLiteral("El almacén de materias primas está lleno. Consulte al distribuidor "
                                            "del programa"));
        return;
    }
    // A store file that cannot be written (the writer has said why) keeps
    // no movement: the entry stays as it was, and may be handed over again.
    if (!GrabaAlmacen(m_)) {
        BorraMovimiento(m_, TipoAlmacen::MateriasPrimas, NumMovimientos(m_, TipoAlmacen::MateriasPrimas));
        Dialogo::Aviso(this, QStringLiteral("No se ha podido grabar el almacén: el producto no se ha agregado."));
        return;
    }
    Dialogo::Aviso(this, QStringLiteral("Agregado el producto en almacén de materias primas"));
    botonAgregarAlmacen_->setEnabled(false);
    botonCancelar_->setEnabled(false);
    // What reaches "GI " now is the expense as Accept stores it.
    CompletaFila(dia);
    a.AgregadoAlmacenApunte = -1;
    productoAgregado_ = true;
    Modifica();
    // The entry is stored now, and can no longer be cancelled.
    m_.ApuntesPorAceptar = 0;
    PreparaRutaExplotacion(m_);
    GrabaFicheroApuntes(m_);
}

QDialog* AbreApunteSoloVista(Modelo& m, int fila, QWidget* padre)
{
    return AbreSoloVista<FormGesGastoIngreso>(m, m.EdicionApunte, fila, m.Apuntes.Num(), padre,
                                              {"BotonCancelar", "VerArchivo"});
}

QDialog* AbreApunteIngreso(Modelo& m, const Apunte& datos, std::function<void()> alAceptar, QWidget* padre)
{
    // One entry editor at a time: a second new row would leave the first
    // one's Cancel dropping the wrong row.
    if (auto* abierto = Ventanas::Busca(QStringLiteral("FormGesGastoIngreso"))) {
        Dialogo::Aviso(padre, QStringLiteral("Ya hay un apunte de gastos e ingresos abierto. Acéptelo o cancélelo "
                                             "antes de realizar el apunte de ingreso en caja."));
        abierto->raise();
        abierto->activateWindow();
        return nullptr;
    }
    if (!AñadeApunte(m)) {
        Dialogo::Aviso(padre, QString::fromUtf8(MensajeLibroLleno()));
        return nullptr;
    }
    Apunte& a = m.Apuntes.Ultima();
    a.FechaApunte = datos.FechaApunte;
    a.GastoApunte = 0;
    a.PrecioApunte = datos.PrecioApunte;
    a.CantidadApunte = datos.CantidadApunte;
    a.IvaApunte = datos.IvaApunte;
    a.AnotacionesApunte = datos.AnotacionesApunte;
    a.DestinatarioApunte = datos.DestinatarioApunte;
    EstadoEdicion& ed = m.EdicionApunte;
    ed.Imprimiendo = 0;
    ed.Nuevo = -1;
    ed.Copiando = 0;
    ed.Editando = 0;
    ed.Seleccion = 0;
    auto* editor = new FormGesGastoIngreso(m, std::move(alAceptar), padre);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setModal(false);
    // Another holding or campaign: the entry is dropped before the windows
    // under it store anything.
    Ventanas::AvisaAlSoltar(editor, [editor](bool) { editor->reject(); }, Ventanas::TurnoSoltar::Editor);
    editor->show();
    return editor;
}
