#include "compliance/form_ges_justificacion.h"

#include "core/modelo.h"
#include "platform/dialogos.h"
#include "ventanas/ventanas.h"

#include <QHash>
#include <QListWidget>

#include <algorithm>

namespace {

const MarcoCondicionalidad kMarcoJustificacion = {
    "FormGesJustificacion",
    QStringLiteral("Justificación de los tratamientos"),
    QStringLiteral("Contéo de fauna en los cultivos"),
    QStringLiteral("Nº"),
    "TextFecha",
    "Aceptar",
};

const LugarCondicionalidad<Justificacion> kLugarJustificacion = {
    &Justificacion::FincaJustificacion,
    &Justificacion::CultivoJustificacion,
    &Justificacion::PorParcelaJustificacion,
    13,
    14,
    12,
    "Label8",
    QStringLiteral("Finca o grupos de parcelas afectado"),
    QStringLiteral("Parcela"),
    false,
};

const QString kAvisoFenologiaJustificacion = QStringLiteral("Selecciona la fenología");
const QString kAvisoInsectoJustificacion = QStringLiteral("Selecciona el insecto");
const char* const kEtapasJustificacion[3] = {"Huevos", "Larvas", "Adultos"};

QString NumeroConBlanco(int n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

QString EtiquetaAgente(const Plaga& p)
{
    return EtiquetaPlagaCultivo(p.NombreComunPlaga, p.NombreCientificoPlaga);
}

} // namespace

QString FormGesJustificacion::TextoLinea(qint16 huevos, qint16 larvas, qint16 adultos, const QString& insecto)
{
    return QStringLiteral("H:") + NumeroConBlanco(huevos) + QStringLiteral("  L:") + NumeroConBlanco(larvas)
        + QStringLiteral("  A:") + NumeroConBlanco(adultos) + QStringLiteral("  ") + insecto;
}

FormGesJustificacion::FormGesJustificacion(Modelo& m, QWidget* padre)
    : EditorCondicionalidad<Justificacion>(m, m.EdicionJustificacion, m.Justificaciones, padre,
                                           &Justificacion::FechaJustificacion, kMarcoJustificacion)
{
    Ventanas::Registra(this);
    comboFenologia_ = CreaComboElegir(this, "ComboFenologia");
    auto* botonFenologia = BotonIcono(this, "BotonFenologia", QStringLiteral("+"),
                                      QStringLiteral("Agregar estado fenológico del cultivo"), 20);
    QLineEdit* observaciones = Texto("TextObservacionesLaboreo");
    auto* ayuda = BotonIcono(this, "BotonAyuda", QStringLiteral("?"), QStringLiteral("Ayuda"), 20);

    auto* datos = new QGridLayout;
    CreaLugar(datos, kLugarJustificacion);
    botonCultivo_->setToolTip(QStringLiteral("Agregar nuevo cultivo"));
    lugar_->BotonFinca()->setToolTip(QStringLiteral("Agregar nueva parcela o grupo de parcelas"));
    FilaDe(datos, QStringLiteral("Estado fenológico de la planta"), comboFenologia_, botonFenologia);
    perjudicial_.util = false;
    util_.util = true;
    auto* insectos = new QHBoxLayout;
    insectos->addLayout(CreaLado(perjudicial_), 1);
    insectos->addSpacing(16);
    insectos->addLayout(CreaLado(util_), 1);
    datos->addLayout(insectos, datos->rowCount(), 0, 1, 4);
    FilaDe(datos, QStringLiteral("Observaciones"), observaciones, ayuda);
    Dispone(datos);

    LigaEleccion(comboFenologia_, &ComboElegir::Elegido, &Justificacion::FenologiaJustificacion);
    LigaCaja(observaciones, &Justificacion::ObservacionesJustificacion);
    ConectaLado(perjudicial_);
    ConectaLado(util_);
    connect(botonFenologia, &QPushButton::clicked, this, [this] { NuevaFenologia(m_, 1, this); });
    connect(perjudicial_.mas, &QPushButton::clicked, this, [this] { NuevaPlaga(m_, 2, this); });
    connect(util_.mas, &QPushButton::clicked, this, [this] { NuevaPlaga(m_, 3, this); });
    connect(ayuda, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, 11, this); });
    CadenaConEnter({fecha_->Caja(), lugar_->ComboFinca(), comboCultivo_, comboFenologia_, perjudicial_.combo,
                    perjudicial_.cajas[0], perjudicial_.cajas[1], perjudicial_.cajas[2], perjudicial_.lista,
                    util_.combo, util_.cajas[0], util_.cajas[1], util_.cajas[2], util_.lista, aceptar_},
                   Qt::TabFocusReason);
    SiguienteConEnter(observaciones, aceptar_, Qt::TabFocusReason);
    Inicia();
}

QGridLayout* FormGesJustificacion::CreaLado(Lado& l)
{
    const QString lado = l.util ? QStringLiteral("Util") : QStringLiteral("Perjudicial");
    auto nombre = [&](const QString& prefijo, const QString& resto = QString()) {
        return (prefijo + lado + resto).toUtf8();
    };
    l.combo = CreaComboElegir(this, nombre(QStringLiteral("Combo")).constData(), 30);
    l.mas = BotonIcono(this, nombre(QStringLiteral("Boton")).constData(), QStringLiteral("+"),
                       l.util ? QStringLiteral("Agregar fauna útil") : QStringLiteral("Agregar fauna perjudicial "), 20);
    auto* capa = new QGridLayout;
    capa->addWidget(new QLabel(l.util ? QStringLiteral("Fauna útil") : QStringLiteral("Fauna perjudicial"), this), 0,
                    0, 1, 3);
    capa->addWidget(l.combo, 1, 0, 1, 3);
    capa->addWidget(l.mas, 1, 3);
    const char* const etiquetas[3] = {"Nº huevos", "Nº larvas", "Nº adultos"};
    for (int k = 0; k < 3; ++k) {
        l.cajas[k] = new CajaEntera(this);
        l.cajas[k]->setObjectName(QString::fromUtf8(nombre(QStringLiteral("Text"), QString::fromUtf8(kEtapasJustificacion[k]))));
        l.cajas[k]->setToolTip(QStringLiteral("La media entre un grupo de trampas significativas"));
        l.cajas[k]->setMaximumWidth(80);
        capa->addWidget(new QLabel(QString::fromUtf8(etiquetas[k]), this), 2, k);
        capa->addWidget(l.cajas[k], 3, k);
    }
    l.agrega = BotonIcono(this, nombre(QStringLiteral("Agregar")).constData(), QStringLiteral("+"),
                          l.util ? QStringLiteral("Agregar insecto útil a la lista")
                                 : QStringLiteral("Agregar insecto perjudicial a la lista"),
                          20);
    l.quita = BotonIcono(this, nombre(QStringLiteral("Quitar")).constData(), QStringLiteral("-"),
                         l.util ? QStringLiteral("Quitar insecto útil de la lista")
                                : QStringLiteral("Quitar  insecto perjudicial de la lista"),
                         20);
    capa->addWidget(l.agrega, 3, 3);
    l.lista = new QListWidget(this);
    l.lista->setObjectName(QString::fromUtf8(nombre(QStringLiteral("Lista"))));
    l.lista->setToolTip(l.util ? QStringLiteral("Listado de contéos de agentes beneficiosos")
                               : QStringLiteral("Listado de contéos de agentes perjudiciales"));
    l.lista->setMinimumHeight(90);
    capa->addWidget(l.lista, 4, 0, 1, 3);
    capa->addWidget(l.quita, 4, 3, Qt::AlignTop);
    for (int k = 0; k < 3; ++k)
        capa->setColumnStretch(k, 1);
    for (QPushButton* b : {l.mas, l.agrega, l.quita})
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return capa;
}

void FormGesJustificacion::ConectaLado(Lado& l)
{
    connect(l.combo, &ComboElegir::Elegido, this, [this, &l](int, const QString& t) { EligeInsecto(l, t); });
    for (int k = 0; k < 3; ++k) {
        CajaEntera* caja = l.cajas[k];
        SeleccionaAlEntrar(caja);
        MarcaAlPulsar(caja);
        connect(caja, &CajaDecimal::Modificada, this, [this] {
            if (!Rellenando())
                Modifica();
        });
        connect(caja, &QLineEdit::textChanged, this, [this, &l, k, caja] {
            if (!Abierto())
                return;
            if (InsectoJustificacion* p = Pendiente())
                Cuenta(*p, l, k) = caja->ValorEntero();
        });
    }
    connect(l.agrega, &QPushButton::clicked, this, [this, &l] { Agrega(l); });
    connect(l.quita, &QPushButton::clicked, this, [this, &l] { Quita(l); });
    connect(l.lista, &QListWidget::itemClicked, this,
            [this, &l](QListWidgetItem* i) { PulsaLinea(l, l.lista->row(i)); });
}

QString& FormGesJustificacion::Insecto(InsectoJustificacion& i, const Lado& l) const
{
    return l.util ? i.UtilInsectoJustificacion : i.PerjudicialInsectoJustificacion;
}

qint16& FormGesJustificacion::Cuenta(InsectoJustificacion& i, const Lado& l, int etapa) const
{
    if (l.util)
        return etapa == 0 ? i.UtilHuevosInsectoJustificacion
                          : etapa == 1 ? i.UtilLarvasInsectoJustificacion : i.UtilAdultosInsectoJustificacion;
    return etapa == 0 ? i.PerjudicialHuevosInsectoJustificacion
                      : etapa == 1 ? i.PerjudicialLarvasInsectoJustificacion : i.PerjudicialAdultosInsectoJustificacion;
}

// A row past the 50th, or one whose 50 lines are counted, has no pending line.
InsectoJustificacion* FormGesJustificacion::Pendiente()
{
    if (!Fila() || Lleno())
        return nullptr;
    return &Registro().InsectosJustificacion[size_t(Registro().NumInsectosJustificacion + 1)];
}

bool FormGesJustificacion::Lleno() const
{
    const int fila = Fila();
    return fila < 1
        || m_.Justificaciones[fila].NumInsectosJustificacion >= Justificacion::CapacidadInsectos(fila);
}

void FormGesJustificacion::AlAbrir()
{
    AbreLugar();
    // Names changed in place since the last opening count too.
    agentes_.hecho = false;
    LlenaCombos();
    comboFenologia_->EstableceTexto(kAvisoFenologiaJustificacion);
    perjudicial_.combo->EstableceTexto(kAvisoInsectoJustificacion);
    util_.combo->EstableceTexto(kAvisoInsectoJustificacion);
    if (EsCopia()) {
        // A copy starts without notes and is always stored.
        Registro().ObservacionesJustificacion.clear();
        ed_.Modificado = -1;
    }
    if (!NuevoSinCopia()) {
        LlenaLista(perjudicial_);
        LlenaLista(util_);
    }
    for (Lado* l : {&perjudicial_, &util_})
        for (CajaEntera* c : l->cajas)
            c->setEnabled(!Lleno());
}

void FormGesJustificacion::LlenaCombos()
{
    comboFenologia_->clear();
    for (const Fenologia& f : m_.Fenologias)
        comboFenologia_->addItem(f.NombreFenologia);
    // Each list is filled at once: item by item costs a model change each.
    const std::vector<QString>& etiquetas = Etiquetas();
    QStringList textos[2];
    for (int k = 1; k <= m_.NumPlagas(); ++k) {
        const qint16 tipo = m_.Plagas[k].TipoPlaga;
        if (tipo == 1 || tipo == 5)
            textos[tipo == 5 ? 1 : 0].append(etiquetas[size_t(k)]);
    }
    perjudicial_.combo->clear();
    perjudicial_.combo->addItems(textos[0]);
    util_.combo->clear();
    util_.combo->addItems(textos[1]);
}

const std::vector<QString>& FormGesJustificacion::Etiquetas()
{
    EtiquetasAgentes& a = agentes_;
    if (a.hecho && a.sello == m_.Plagas.Cambios() && a.etiquetas.size() == size_t(m_.NumPlagas()) + 1)
        return a.etiquetas;
    a.hecho = true;
    a.sello = m_.Plagas.Cambios();
    a.etiquetas.clear();
    a.etiquetas.reserve(size_t(m_.NumPlagas()) + 1);
    a.etiquetas.emplace_back();
    for (int k = 1; k <= m_.NumPlagas(); ++k)
        a.etiquetas.push_back(EtiquetaAgente(m_.Plagas[k]));
    return a.etiquetas;
}

void FormGesJustificacion::MuestraFila()
{
    MuestraLugar();
    comboFenologia_->EstableceTexto(Registro().FenologiaJustificacion);
}

// The lines of the row whose half on this side names an agent of its type.
void FormGesJustificacion::LlenaLista(Lado& l)
{
    l.lista->clear();
    l.lineas.clear();
    if (!Fila())
        return;
    Justificacion& r = Registro();
    const int tipo = l.util ? 5 : 1;
    const int n = qMin(int(r.NumInsectosJustificacion), Justificacion::CapacidadInsectos(Fila()));
    // How many agents of the side's type bear each name the lines give: one
    // pass over the master, whatever the number of lines.
    QHash<QString, int> veces;
    for (int k = 1; k <= n; ++k)
        veces.insert(Insecto(r.InsectosJustificacion[size_t(k)], l), 0);
    if (!veces.isEmpty()) {
        const std::vector<QString>& etiquetas = Etiquetas();
        for (int k = 1; k < int(etiquetas.size()); ++k)
            if (m_.Plagas[k].TipoPlaga == tipo)
                if (auto v = veces.find(etiquetas[size_t(k)]); v != veces.end())
                    ++*v;
    }
    for (int k = 1; k <= n; ++k) {
        InsectoJustificacion& i = r.InsectosJustificacion[size_t(k)];
        // A line shows once for every agent bearing its label.
        for (int v = veces.value(Insecto(i, l)); v > 0; --v) {
            l.lista->addItem(TextoLinea(Cuenta(i, l, 0), Cuenta(i, l, 1), Cuenta(i, l, 2), Insecto(i, l)));
            l.lineas.push_back(k);
        }
    }
}

void FormGesJustificacion::VaciaLado(Lado& l)
{
    for (CajaEntera* c : l.cajas)
        c->clear();
}

void FormGesJustificacion::EligeInsecto(Lado& l, const QString& texto)
{
    const std::vector<QString>& etiquetas = Etiquetas();
    const auto agente = std::find(etiquetas.begin() + 1, etiquetas.end(), texto);
    l.agente = agente == etiquetas.end() ? 0 : int(agente - etiquetas.begin());
    VaciaLado(l);
}

void FormGesJustificacion::Agrega(Lado& l)
{
    if (!Fila() || l.agente < 1 || l.agente > m_.NumPlagas())
        return;
    Justificacion& r = Registro();
    const QString texto = l.combo->TextoElegido();
    for (int k = 1; k <= r.NumInsectosJustificacion; ++k)
        if (Insecto(r.InsectosJustificacion[size_t(k)], l) == texto)
            return;
    if (Lleno()) {
        Dialogo::Aviso(this, l.util ? QStringLiteral("No se permite mas de 50 insectos beneficiosos")
                                    : QStringLiteral("No se permite mas de 50 insectos plaga"));
        return;
    }
    InsectoJustificacion& linea = *Pendiente();
    const Plaga& agente = m_.Plagas[l.agente];
    Insecto(linea, l) = agente.TipoPlaga == (l.util ? 5 : 1) ? EtiquetaAgente(agente) : QString();
    // The pending line was written by this side's boxes only.
    Insecto(linea, l.util ? perjudicial_ : util_).clear();
    for (int k = 0; k < 3; ++k)
        Cuenta(linea, l.util ? perjudicial_ : util_, k) = 0;
    ++r.NumInsectosJustificacion;
    // What is typed on the other side goes on into the new pending line.
    Lado& otro = l.util ? perjudicial_ : util_;
    if (InsectoJustificacion* p = Pendiente())
        for (int k = 0; k < 3; ++k)
            Cuenta(*p, otro, k) = otro.cajas[k]->ValorEntero();
    TrasCambioLado(l);
}

void FormGesJustificacion::PulsaLinea(Lado& l, int fila)
{
    l.linea = fila >= 0 && fila < int(l.lineas.size()) ? l.lineas[size_t(fila)] : 0;
    VaciaLado(l);
    if (l.linea < 1)
        return;
    InsectoJustificacion& i = Registro().InsectosJustificacion[size_t(l.linea)];
    l.combo->EstableceTexto(Insecto(i, l));
    for (int k = 0; k < 3; ++k)
        l.cajas[k]->setText(QString::number(Cuenta(i, l, k)));
}

// Only this side's halves close up; the line count then ends at the last
// line with a half named, so the other list keeps every line.
void FormGesJustificacion::Quita(Lado& l)
{
    if (!Fila() || l.linea < 1)
        return;
    Justificacion& r = Registro();
    const int n = r.NumInsectosJustificacion;
    for (int k = l.linea; k < n; ++k) {
        InsectoJustificacion& a = r.InsectosJustificacion[size_t(k)];
        InsectoJustificacion& b = r.InsectosJustificacion[size_t(k + 1)];
        Insecto(a, l) = Insecto(b, l);
        for (int e = 0; e < 3; ++e)
            Cuenta(a, l, e) = Cuenta(b, l, e);
    }
    InsectoJustificacion& ultima = r.InsectosJustificacion[size_t(n)];
    Insecto(ultima, l).clear();
    for (int e = 0; e < 3; ++e)
        Cuenta(ultima, l, e) = 0;
    AjustaCuenta();
    TrasCambioLado(l);
}

void FormGesJustificacion::TrasCambioLado(Lado& l)
{
    LlenaLista(l);
    l.combo->EstableceTexto(QString());
    VaciaLado(l);
    l.agente = 0;
    l.linea = 0;
    ed_.Modificado = -1;
    for (Lado* lado : {&perjudicial_, &util_})
        for (CajaEntera* c : lado->cajas)
            c->setEnabled(!Lleno());
}

void FormGesJustificacion::AjustaCuenta()
{
    Justificacion& r = Registro();
    int n = r.NumInsectosJustificacion;
    while (n > 0 && r.InsectosJustificacion[size_t(n)].PerjudicialInsectoJustificacion.isEmpty()
           && r.InsectosJustificacion[size_t(n)].UtilInsectoJustificacion.isEmpty()) {
        r.InsectosJustificacion[size_t(n)] = InsectoJustificacion();
        --n;
    }
    r.NumInsectosJustificacion = qint16(n);
}

void FormGesJustificacion::CopiaControles()
{
    CopiaLugar();
    const QString fenologia = comboFenologia_->TextoElegido();
    Registro().FenologiaJustificacion = fenologia == kAvisoFenologiaJustificacion ? QString() : fenologia;
}

bool FormGesJustificacion::GrabaTabla()
{
    return GrabaFicheroJustificaciones(m_);
}

void FormGesJustificacion::AlCerrar()
{
    EditorCondicionalidad<Justificacion>::AlCerrar();
    // The pending line's counts belong to no line.
    const int fila = Fila();
    if (fila >= 1 && fila <= m_.Justificaciones.Num() && !Lleno()) {
        Justificacion& r = m_.Justificaciones[fila];
        r.InsectosJustificacion[size_t(r.NumInsectosJustificacion + 1)] = InsectoJustificacion();
    }
}
