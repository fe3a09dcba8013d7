#include "shell/form_campana.h"

#include "base/motivo_error.h"
#include "base/textos.h"
#include "core/cargas.h"
#include "core/modelo.h"
#include "core/nombres_ficheros.h"
#include "core/rutas.h"
#include "platform/dialogos.h"
#include "platform/solo_lectura.h"
#include "shell/shell.h"
#include "ventanas/fecha_campo.h"
#include "ventanas/servicios.h"
#include "ventanas/sesion.h"
#include "ventanas/ventanas.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <cerrno>

namespace {

QString FechaCorta(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

FormCampaña::FormCampaña(Modelo& m, QWidget* padre)
    : QDialog(padre), m_(m)
{
    setObjectName(QStringLiteral("FormCampaña"));
    setWindowTitle(QStringLiteral("Introducir una campaña nueva"));
    setModal(true);

    auto* capa = new QGridLayout(this);
    auto etiqueta = [&](const char* nombre, const QString& texto, int fila) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QString::fromUtf8(nombre));
        capa->addWidget(l, fila, 0, 1, 2);
    };
    auto caja = [&](const char* nombre, int fila, bool soloLectura) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromUtf8(nombre));
        t->setReadOnly(soloLectura);
        capa->addWidget(t, fila, 0);
        return t;
    };
    auto botonFecha = [&](const char* nombre, int fila, int cual) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromUtf8(nombre));
        b->setToolTip(cual == 1 ? QStringLiteral("Elegir la fecha de inicio de la campaña")
                                : QStringLiteral("Elegir la fecha final de la campaña"));
        b->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        connect(b, &QToolButton::clicked, this, [this, cual] { EligeFecha(cual); });
        capa->addWidget(b, fila, 1);
        return b;
    };

    etiqueta("Label2", QStringLiteral("Introduce un nombre de campaña, por ejemplo:"), 0);
    textNombre_ = caja("TextNombreCampaña", 1, false);
    textNombre_->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192)"));
    etiqueta("Label3", QStringLiteral("Fecha de inicio de la campaña"), 2);
    textFecha1_ = caja("TextFecha1", 3, true);
    auto* boton1 = botonFecha("BotonFecha1", 3, 1);
    etiqueta("Label1", QStringLiteral("Fecha final de la campaña"), 4);
    textFecha2_ = caja("TextFecha2", 5, true);
    PulsaConCaja(textFecha1_, boton1);
    PulsaConCaja(textFecha2_, botonFecha("BotonFecha2", 5, 2));

    calendario_ = new QCalendarWidget(this);
    calendario_->setObjectName(QStringLiteral("calendario"));
    calendario_->hide();
    connect(calendario_, &QCalendarWidget::clicked, this, &FormCampaña::FechaPulsada);
    capa->addWidget(calendario_, 6, 0, 1, 2);

    auto* botones = new QHBoxLayout;
    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("AceptarCampaña"));
    aceptar->setAutoDefault(false);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    cancelar->setAutoDefault(false);
    auto* ayuda = new QToolButton(this);
    ayuda->setObjectName(QStringLiteral("BotonAyuda"));
    ayuda->setToolTip(QStringLiteral("Ayuda"));
    ayuda->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    botones->addWidget(ayuda);
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    capa->addLayout(botones, 7, 0, 1, 2);

    connect(aceptar, &QPushButton::clicked, this, &FormCampaña::Acepta);
    connect(cancelar, &QPushButton::clicked, this, &FormCampaña::Cancela);
    connect(ayuda, &QToolButton::clicked, this, [this] { MuestraAyuda(m_, 2, this); });
    connect(textNombre_, &QLineEdit::returnPressed, boton1, [boton1] { boton1->setFocus(); });
    connect(textFecha1_, &QLineEdit::returnPressed, aceptar, [aceptar] { aceptar->setFocus(); });
    connect(textFecha2_, &QLineEdit::returnPressed, aceptar, [aceptar] { aceptar->setFocus(); });

    const int h = m_.ExplotacionActual;
    if (h > ListaCampañas::MaxExplotaciones) {
        Dialogo::Aviso(this, QStringLiteral("Número de explotaciones excesivas. Consulte al distribuidor del programa"));
        return;
    }
    const QDate hoy = QDate::currentDate();
    if (m_.EdicionCampaña.Nuevo == -1) {
        const double primeroEnero = DiaOle(QDate(hoy.year(), 1, 1));
        for (int c = 1; c <= m_.Campañas.Num(h); ++c) {
            double& inicio = m_.Campañas.Fila(h, c).FechaInicioCampaña;
            if (inicio == 0 || FechaDeDiaOle(inicio).year() == 1899) {
                iniciosAntes_.append({c, inicio});
                inicio = primeroEnero;
            }
        }
        const QString nombre = QStringLiteral("%1-%2").arg(hoy.year()).arg(hoy.year() + 1);
        textNombre_->setText(nombre);
        m_.Campañas.Fila(h, m_.Campañas.Num(h)).NombreCampaña = nombre;
        fecha1_ = QDate(hoy.year(), 1, 1);
        fecha2_ = QDate(hoy.year() + 1, 1, 1);
    } else if (m_.EdicionCampaña.Editando == -1 && m_.Campañas.Num(h) > 0) {
        const Campaña& c = m_.Campañas.Fila(h, m_.CampañaActual);
        inicioAntes_ = c.FechaInicioCampaña;
        finAntes_ = c.FechaFinCampaña;
        textNombre_->setText(c.NombreCampaña);
        fecha1_ = FechaDeDiaOle(c.FechaInicioCampaña);
        fecha2_ = FechaDeDiaOle(c.FechaFinCampaña);
    }
    textFecha1_->setText(FechaCorta(fecha1_));
    textFecha2_->setText(FechaCorta(fecha2_));
}

void FormCampaña::EligeFecha(int cual)
{
    PonMesEnCaja(calendario_, cual == 1 ? textFecha1_ : textFecha2_);
    if (calendario_->isHidden())
        tamañoSinMes_ = size();
    calendario_->show();
    fechaCalendario_ = cual;
}

void FormCampaña::FechaPulsada(const QDate& fecha)
{
    (fechaCalendario_ == 1 ? textFecha1_ : textFecha2_)->setText(FechaCorta(fecha));
    (fechaCalendario_ == 1 ? fecha1_ : fecha2_) = fecha;
    const int h = m_.ExplotacionActual;
    if (!textNombre_->text().isEmpty() && h >= 1 && h <= ListaCampañas::MaxExplotaciones) {
        const int fila = m_.EdicionCampaña.Nuevo == -1 ? m_.Campañas.Num(h) : m_.CampañaActual;
        if (fila >= 1) {
            Campaña& c = m_.Campañas.Fila(h, fila);
            (fechaCalendario_ == 1 ? c.FechaInicioCampaña : c.FechaFinCampaña) = DiaOle(fecha);
        }
    }
    calendario_->hide();
    layout()->activate();
    resize(tamañoSinMes_);
}

// Names are compared as the files they name: "24/25" and "24_25" would
// share one set of files, the second campaign's overwriting the first's; so
// would "c1" and "C1" on a disk that does not tell capitals apart (a memory
// stick, the data taken to another system).
bool FormCampaña::NombreRepetido(const QString& nombre, int excepto) const
{
    const int h = m_.ExplotacionActual;
    const QString explotacion = h <= m_.NumExplotaciones() ? m_.Explotaciones[h].NombreExplotacion : QString();
    const QString sufijo = SufijoCampaña(explotacion, nombre);
    const int ultima = m_.EdicionCampaña.Nuevo == -1 ? m_.Campañas.Num(h) - 1 : m_.Campañas.Num(h);
    for (int c = 1; c <= ultima; ++c)
        if (c != excepto
            && SufijoCampaña(explotacion, m_.Campañas.Nombre(h, c)).compare(sufijo, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Lists written before names were compared as files may hold two campaigns
// whose files are one set: the name of the first other campaign that uses
// the current campaign's files, "" when none does.
QString FormCampaña::OtraConSusFicheros() const
{
    const int h = m_.ExplotacionActual;
    for (int c = 1; c <= m_.Campañas.Num(h); ++c)
        if (c != m_.CampañaActual && MismosFicherosCampaña(m_, m_.SufijoCampaña, SufijoDeCampaña(m_, c)))
            return m_.Campañas.Nombre(h, c);
    return QString();
}

void FormCampaña::Acepta()
{
    const QString nombre = LimpiaControles(textNombre_->text());
    const int h = m_.ExplotacionActual;
    if (nombre.isEmpty() || textFecha1_->text().isEmpty() || textFecha2_->text().isEmpty()
        || h < 1 || h > ListaCampañas::MaxExplotaciones) {
        Cancela();
        return;
    }
    if (m_.EdicionCampaña.Nuevo == -1)
        AceptaNueva(nombre);
    else if (m_.EdicionCampaña.Editando == -1)
        AceptaRenombre(nombre);
    else
        Cierra();
}

void FormCampaña::AceptaNueva(const QString& nombre)
{
    const int h = m_.ExplotacionActual;
    const int fila = m_.Campañas.Num(h);
    Campaña& nueva = m_.Campañas.Fila(h, fila);
    nueva.NombreCampaña = nombre;
    // The dialog stays open for another name, still creating: the next
    // Aceptar with a free name creates the campaign, and Cancelar drops the
    // new row as it does before any Aceptar.
    if (NombreRepetido(nombre, 0)) {
        Dialogo::Aviso(this, QStringLiteral("Campaña repetida"));
        nueva.NombreCampaña.clear();
        textNombre_->clear();
        textNombre_->setFocus();
        return;
    }
    // The dates shown are the dates stored, picked or not.
    nueva.FechaInicioCampaña = DiaOle(fecha1_);
    nueva.FechaFinCampaña = DiaOle(fecha2_);
    // The holding's list of campaigns is written before the current campaign
    // is let go: when it cannot be (the reason has been shown), the campaign
    // in use stays loaded and the dialog open, instead of a campaign that
    // only memory knows.
    PreparaRutaExplotacion(m_);
    if (!GrabaFicheroCampañas(m_))
        return;
    Sesion::EmpiezaCampañaNueva(m_, fila);
    RefrescaPrincipal();
    Dialogo::Aviso(this, QStringLiteral("Se ha creado la campaña ") + nombre);
    Cierra();
}

void FormCampaña::AceptaRenombre(const QString& nombre)
{
    const int h = m_.ExplotacionActual;
    if (nombre == m_.Campañas.Fila(h, m_.CampañaActual).NombreCampaña) {
        AceptaFechas(nombre);
        return;
    }
    if (!Dialogo::Confirma(this, QStringLiteral("Confirmar modificar el nombre de la campaña. Los ficheros de la "
                                                "campaña se renombrarán con el nuevo nombre y conservarán sus "
                                                "datos"))) {
        DevuelveFechas();
        Cierra();
        return;
    }
    if (NombreRepetido(nombre, m_.CampañaActual)) {
        Dialogo::Aviso(this, QStringLiteral("Campaña repetida"));
        textNombre_->clear();
        textNombre_->setFocus();
        return;
    }
    // The campaign's files follow its new name, so its data is not left
    // behind under the old one; files another campaign uses too are copied
    // instead, so that campaign keeps them.
    PreparaRutaCampaña(m_);
    const QString sufijoAntiguo = m_.SufijoCampaña;
    const QString otra = OtraConSusFicheros();
    Campaña& c = m_.Campañas.Fila(h, m_.CampañaActual);
    const QString nombreAntiguo = c.NombreCampaña;
    c.NombreCampaña = nombre;
    CalculaSufijoCampaña(m_);
    QString ocupado;
    QString error;
    const bool llevados = otra.isEmpty()
                              ? RenombraFicherosCampaña(m_, sufijoAntiguo, m_.SufijoCampaña, &ocupado, &error)
                              : CopiaFicherosCampaña(m_, sufijoAntiguo, m_.SufijoCampaña, &ocupado, &error);
    if (!llevados) {
        c.NombreCampaña = nombreAntiguo;
        CalculaSufijoCampaña(m_);
        if (!ocupado.isEmpty())
            Dialogo::Aviso(this, QStringLiteral("No se puede dar ese nombre a la campaña: ya existen ficheros de "
                                                "campaña con ese nombre (")
                                     + ocupado + QStringLiteral(")."));
        else
            Dialogo::Aviso(this, (otra.isEmpty() ? QStringLiteral("No se han podido renombrar")
                                                 : QStringLiteral("No se han podido copiar"))
                                     + QStringLiteral(" los ficheros de la campaña con el nuevo nombre (") + error
                                     + QStringLiteral("). La campaña sigue con su nombre."));
        return;
    }
    // The holding's list of campaigns is what finds the files by name: when
    // it cannot be written (the reason has been shown), the files go back to
    // the name the list on disk still holds, and the dialog stays open.
    if (!GrabaFicheroCampañas(m_)) {
        if (otra.isEmpty())
            DevuelveFicheros(m_.SufijoCampaña, sufijoAntiguo);
        else
            BorraCopias(m_.SufijoCampaña);
        c.NombreCampaña = nombreAntiguo;
        CalculaSufijoCampaña(m_);
        return;
    }
    RefrescaPrincipal();
    RefrescaHubs();
    GrabaFicheroGeneral(m_);
    if (!otra.isEmpty())
        Dialogo::Aviso(this, QStringLiteral("Los ficheros de esta campaña eran también los de la campaña ") + otra
                                 + QStringLiteral(": se han copiado con el nuevo nombre y la campaña ") + otra
                                 + QStringLiteral(" conserva los suyos."));
    Dialogo::Aviso(this, QStringLiteral("Se ha modificado la campaña ") + nombre);
    Cierra();
}

// The files keep their names; the list of campaigns holds the dates. When
// it cannot be written (the reason has been shown) the dialog stays open.
void FormCampaña::AceptaFechas(const QString& nombre)
{
    PreparaRutaExplotacion(m_);
    if (!GrabaFicheroCampañas(m_))
        return;
    Dialogo::Aviso(this, QStringLiteral("Se ha modificado la campaña ") + nombre);
    Cierra();
}

void FormCampaña::DevuelveFicheros(const QString& sufijoNuevo, const QString& sufijoAntiguo)
{
    QString ocupado;
    QString error;
    if (RenombraFicherosCampaña(m_, sufijoNuevo, sufijoAntiguo, &ocupado, &error))
        return;
    if (!ocupado.isEmpty())
        error = ocupado + QStringLiteral(": ") + MotivoErrorSistema(EEXIST);
    Dialogo::Aviso(this, QStringLiteral("No se han podido devolver los ficheros de la campaña a su nombre anterior (")
                             + error + QStringLiteral("). La campaña sigue con su nombre, pero estos ficheros "
                                                      "conservan el nuevo: ")
                             + FicherosCampaña(m_, sufijoNuevo).join(QStringLiteral(", ")) + QStringLiteral("."));
}

void FormCampaña::BorraCopias(const QString& sufijoNuevo)
{
    QString error;
    if (BorraFicherosCampaña(m_, sufijoNuevo, &error))
        return;
    Dialogo::Aviso(this, QStringLiteral("No se han podido borrar las copias de los ficheros de la campaña hechas con el "
                                        "nuevo nombre (")
                             + error + QStringLiteral("). La campaña sigue con su nombre y sus ficheros, pero estas "
                                                      "copias quedan en la carpeta de la explotación: ")
                             + FicherosCampaña(m_, sufijoNuevo).join(QStringLiteral(", ")) + QStringLiteral("."));
}

void FormCampaña::Cancela()
{
    const int h = m_.ExplotacionActual;
    if (m_.EdicionCampaña.Nuevo == -1 && h >= 1 && h <= ListaCampañas::MaxExplotaciones
        && m_.Campañas.Num(h) > 0) {
        m_.Campañas.Fila(h, m_.Campañas.Num(h)) = Campaña{};
        --m_.Campañas.NumCampañas[size_t(h)];
        DevuelveInicios();
    }
    DevuelveFechas();
    Cierra();
}

void FormCampaña::DevuelveFechas()
{
    const int h = m_.ExplotacionActual;
    if (m_.EdicionCampaña.Editando != -1 || h < 1 || h > ListaCampañas::MaxExplotaciones
        || m_.CampañaActual < 1 || m_.CampañaActual > m_.Campañas.Num(h))
        return;
    Campaña& c = m_.Campañas.Fila(h, m_.CampañaActual);
    c.FechaInicioCampaña = inicioAntes_;
    c.FechaFinCampaña = finAntes_;
}

void FormCampaña::DevuelveInicios()
{
    const int h = m_.ExplotacionActual;
    for (const auto& [c, inicio] : iniciosAntes_)
        if (c <= m_.Campañas.Num(h))
            m_.Campañas.Fila(h, c).FechaInicioCampaña = inicio;
    iniciosAntes_.clear();
}

void FormCampaña::Cierra()
{
    m_.EdicionCampaña.Nuevo = 0;
    m_.EdicionCampaña.Editando = 0;
    cerrado_ = true;
    QDialog::reject();
}

void FormCampaña::reject()
{
    // The close box and Escape cancel.
    if (!cerrado_)
        Cancela();
}
