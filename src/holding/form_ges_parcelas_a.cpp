#include "holding/form_ges_parcelas_a.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "platform/iconos.h"
#include "ventanas/controles.h"
#include "ventanas/servicios.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool Iguales(const RecintoParcela& a, const RecintoParcela& b)
{
    return a.ProvinciaRecintoParcela == b.ProvinciaRecintoParcela
           && a.MunicipioRecintoParcela == b.MunicipioRecintoParcela
           && a.PoligonoRecintoParcela == b.PoligonoRecintoParcela
           && a.ParcelaRecintoParcela == b.ParcelaRecintoParcela
           && a.NumeroRecintoParcela == b.NumeroRecintoParcela
           && a.SuperficieRecintoParcela == b.SuperficieRecintoParcela
           && a.PendienteRecintoParcela == b.PendienteRecintoParcela && a.UsoRecintoParcela == b.UsoRecintoParcela
           && a.FicheroRecintoParcela == b.FicheroRecintoParcela;
}

template <class C>
C* CajaNumero(QWidget* padre, const char* nombre, const QString& ayuda)
{
    auto* c = new C(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setToolTip(ayuda);
    c->setMaximumWidth(120);
    return c;
}

} // namespace

FormGesParcelasA::FormGesParcelasA(Modelo& m, QWidget* padre)
    : EditorTabla<RecintoParcela>(m, m.EdicionRecintoParcela, recintos, padre)
{
    setObjectName(QStringLiteral("FormGesParcelasA"));
    setWindowTitle(QStringLiteral("Añadir datos SigPac"));

    // The plot's enclosures as they stand; a new one is already counted.
    if (const Parcela* p = ParcelaEditada()) {
        const int n = qBound(0, int(p->NumRecintosParcela), Parcela::MaxRecintos);
        recintos.Redimensiona(n);
        for (int k = 1; k <= n; ++k)
            recintos[k] = p->RecintosParcela[size_t(k)];
        const int antes = ed_.Nuevo == -1 ? n - 1 : n;
        for (int k = 1; k <= antes; ++k)
            originales_.push_back(p->RecintosParcela[size_t(k)]);
    }

    CreaControles();
    ColocaControles();
    Liga();
    Conecta();
    Inicia();
    // A new enclosure starts with empty boxes rather than zeros.
    if (EsNueva())
        SinMarcar([this] {
            for (CajaDecimal* c : findChildren<CajaDecimal*>())
                c->EstableceTexto(QString());
        });
    label7_->setText(QStringLiteral("Parcela nº ") + TextoNumero(m_.EdicionParcela.Fila)
                     + QStringLiteral(" Recinto nº ") + TextoNumero(Fila()));
    if (!Fila())
        for (QWidget* w : findChildren<QWidget*>())
            if (w != cancelarA_ && w != aceptarA_ && w != label7_)
                w->setEnabled(false);
    CentraEnPantalla(this);
}

void FormGesParcelasA::CreaControles()
{
    label7_ = new QLabel(this);
    label7_->setObjectName(QStringLiteral("Label7"));
    const QString entero = QStringLiteral("Formato número entero");
    textRecinto_ = CajaNumero<CajaEntera>(this, "TextRecinto", entero);
    textCodigoProvincia_ = CajaNumero<CajaEntera>(this, "TextCodigoProvincia", entero);
    textCodigoMunicipio_ = CajaNumero<CajaEntera>(this, "TextCodigoMunicipio", entero);
    textPoligono_ = CajaNumero<CajaEntera>(this, "TextPoligono", entero);
    textParcela_ = CajaNumero<CajaEntera>(this, "TextParcela", entero);
    textSuperficieParcela_ =
        CajaNumero<CajaDecimal>(this, "TextSuperficieParcela", QStringLiteral("Superficie total de la parcela"));
    textPendiente_ = CajaNumero<CajaDecimal>(this, "TextPendiente", QString());
    textUso_ = new QLineEdit(this);
    textUso_->setObjectName(QStringLiteral("TextUso"));
    textFichero_ = new QLineEdit(this);
    textFichero_->setObjectName(QStringLiteral("TextFichero"));
    // The sheet is chosen with the picker; the box only names it.
    textFichero_->setReadOnly(true);
    agregarArchivo_ = BotonIcono(this, "AgregarArchivo", QStringLiteral("..."), QStringLiteral("Agregar ruta del archivo"));
    verArchivo_ = BotonIcono(this, "VerArchivo", QStringLiteral("Ver"), QStringLiteral("Ver archivo"));
    aceptarA_ = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptarA_->setObjectName(QStringLiteral("AceptarA"));
    aceptarA_->setAutoDefault(false);
    cancelarA_ = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelarA_->setObjectName(QStringLiteral("CancelarA"));
    cancelarA_->setAutoDefault(false);
}

void FormGesParcelasA::ColocaControles()
{
    auto* campos = new QGridLayout;
    int f = 0;
    const auto fila = [&](const QString& etiqueta, QWidget* caja, const QString& unidad = QString()) {
        campos->addWidget(new QLabel(etiqueta, this), f, 0);
        campos->addWidget(caja, f, 1);
        if (!unidad.isEmpty())
            campos->addWidget(new QLabel(unidad, this), f, 2);
        ++f;
    };
    fila(QStringLiteral("Recinto:"), textRecinto_);
    fila(QStringLiteral("Cód. provincia:"), textCodigoProvincia_);
    fila(QStringLiteral("Cód. Municipio:"), textCodigoMunicipio_);
    fila(QStringLiteral("Polígono:"), textPoligono_);
    fila(QStringLiteral("Parcela:"), textParcela_);
    fila(QStringLiteral("Superficie:"), textSuperficieParcela_, QStringLiteral("Ha"));
    fila(QStringLiteral("% Pendiente:"), textPendiente_);
    fila(QStringLiteral("Uso SigPac:"), textUso_);
    campos->setColumnStretch(3, 1);

    auto* fichero = new QHBoxLayout;
    fichero->addWidget(textFichero_, 1);
    fichero->addWidget(agregarArchivo_);
    fichero->addWidget(verArchivo_);

    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(aceptarA_);
    pie->addWidget(cancelarA_);

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(label7_);
    todo->addLayout(campos);
    todo->addWidget(new QLabel(QStringLiteral("Ficha SigPac de la parcela principal"), this));
    todo->addLayout(fichero);
    todo->addLayout(pie);
}

void FormGesParcelasA::Liga()
{
    // The codes are whole numbers, stored at every change; area and slope
    // are stored when their box is left.
    const auto ligaEntero = [this](CajaEntera* caja, qint16 RecintoParcela::*campo) {
        LigaNumero(caja, campo);
        connect(caja, &CajaDecimal::Modificada, this, [this, caja, campo] {
            if (!Rellenando() && Abierto())
                Registro().*campo = caja->ValorEntero();
        });
    };
    ligaEntero(textRecinto_, &RecintoParcela::NumeroRecintoParcela);
    ligaEntero(textCodigoProvincia_, &RecintoParcela::ProvinciaRecintoParcela);
    ligaEntero(textCodigoMunicipio_, &RecintoParcela::MunicipioRecintoParcela);
    ligaEntero(textPoligono_, &RecintoParcela::PoligonoRecintoParcela);
    ligaEntero(textParcela_, &RecintoParcela::ParcelaRecintoParcela);
    LigaNumero(textSuperficieParcela_, &RecintoParcela::SuperficieRecintoParcela);
    LigaNumero(textPendiente_, &RecintoParcela::PendienteRecintoParcela);
    LigaTexto(textUso_, &RecintoParcela::UsoRecintoParcela);
    AlMostrar([this] { MuestraFichero(); });
}

void FormGesParcelasA::Conecta()
{
    connect(agregarArchivo_, &QPushButton::clicked, this, &FormGesParcelasA::AgregarArchivo);
    connect(verArchivo_, &QPushButton::clicked, this, &FormGesParcelasA::VerArchivo);
    connect(aceptarA_, &QPushButton::clicked, this, &FormGesParcelasA::AceptarA);
    connect(cancelarA_, &QPushButton::clicked, this, &FormGesParcelasA::Cancela);

    for (CajaDecimal* c : std::initializer_list<CajaDecimal*>{textRecinto_, textCodigoProvincia_, textCodigoMunicipio_,
                                                              textPoligono_, textParcela_, textSuperficieParcela_,
                                                              textPendiente_})
        SeleccionaAlEntrar(c);
    CadenaConEnter({textRecinto_, textCodigoProvincia_, textCodigoMunicipio_, textPoligono_, textParcela_,
                    textSuperficieParcela_, textPendiente_, textUso_, agregarArchivo_},
                   Qt::TabFocusReason);
    SiguienteConEnter(textFichero_, aceptarA_, Qt::TabFocusReason);
}

Parcela* FormGesParcelasA::ParcelaEditada()
{
    const int fila = m_.EdicionParcela.Fila;
    return fila >= 1 && fila <= m_.NumParcelas() ? &m_.Parcelas[fila] : nullptr;
}

QString FormGesParcelasA::NombreFichero(const QString& ruta)
{
    return NombreDeRuta(ruta);
}

void FormGesParcelasA::MuestraFichero()
{
    textFichero_->setText(Fila() ? NombreFichero(Registro().FicheroRecintoParcela) : QString());
}

void FormGesParcelasA::AceptarA()
{
    // A number typed and not yet left counts as left: its box stores it now.
    if (auto* caja = qobject_cast<CajaDecimal*>(focusWidget()))
        caja->clearFocus();
    Acepta();
}

void FormGesParcelasA::Graba()
{
    // Nothing goes to disk here: the enclosure returns to the plot row when
    // the editor closes, and the plot editor's accept writes the plots file.
}

void FormGesParcelasA::AlCerrar()
{
    ed_.Seleccion = 0;
    Parcela* p = ParcelaEditada();
    if (!p)
        return;
    const int n = qMin(recintos.Num(), Parcela::MaxRecintos);
    bool cambio = n != int(originales_.size());
    for (int k = 1; k <= n && !cambio; ++k)
        cambio = !Iguales(recintos[k], originales_[size_t(k - 1)]);
    for (int k = 1; k <= Parcela::MaxRecintos; ++k) {
        if (k <= n)
            p->RecintosParcela[size_t(k)] = recintos[k];
        else
            p->RecintosParcela.Vacia(size_t(k));
    }
    p->NumRecintosParcela = qint16(n);
    // The plot is modified only when its enclosures really changed, so that
    // a new enclosure left empty leaves nothing for the plot editor to save.
    if (cambio)
        m_.EdicionParcela.Modificado = -1;
}

void FormGesParcelasA::AgregarArchivo()
{
    Parcela* p = ParcelaEditada();
    if (!p || !Fila())
        return;
    // The picker fills the plot's own sub-row on its accept. That sub-row is
    // lent to it for the moment and given back, so that the path reaches the
    // plot only through this editor's accept, like every other field here.
    RecintoParcela& prestado = p->RecintosParcela[size_t(Fila())];
    const QString guardado = prestado.FicheroRecintoParcela;
    const qint16 modificado = m_.EdicionParcela.Modificado;
    prestado.FicheroRecintoParcela = Registro().FicheroRecintoParcela;
    if (EligeFichero(m_, DestinoFichero::FicheroRecintoParcela, m_.EdicionParcela.Fila, Fila(), this))
        Registro().FicheroRecintoParcela = prestado.FicheroRecintoParcela;
    prestado.FicheroRecintoParcela = guardado;
    m_.EdicionParcela.Modificado = modificado;
    MuestraFichero();
}

void FormGesParcelasA::VerArchivo()
{
    if (!Fila())
        return;
    const QString ruta = Registro().FicheroRecintoParcela;
    // A path without a folder names nothing that can be found.
    if (!ruta.contains(QLatin1Char('/')) && !ruta.contains(QLatin1Char('\\')))
        return;
    // The path comes from a data file: only a document is handed to the
    // desktop, never a program or a launcher.
    AbreDocumentoSeguro(this, ruta);
}
