#include "holding/form_ges_parcelas.h"

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "holding/form_ges_parcelas_a.h"
#include "holding/form_ges_rd.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "platform/iconos.h"
#include "platform/rejilla.h"
#include "ventanas/controles.h"
#include "ventanas/servicios.h"
#include "ventanas/ventanas.h"
#include "work/work.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

const QStringList FormGesParcelas::Protecciones = {
    QStringLiteral("Aire libre"), QStringLiteral("Invernadero"), QStringLiteral("Umbráculo"),
    QStringLiteral("Malla sombra"), QStringLiteral("Microtúnel"), QStringLiteral("Acolchado"),
    QStringLiteral("Mulching"),
};

const QString FormGesParcelas::DireccionSigPac = QStringLiteral(
    "https://www.juntadeandalucia.es/organismos/agriculturapescaaguaydesarrollorural/areas/politica-agraria-comun/"
    "sigpac.html");

const QString FormGesParcelas::kDemasiadosRecintos =
    QStringLiteral("No se permite mas de 20 recintos por parcela. Consulte al distribuidor del programa");

namespace {

const QColor kGrisClaro{224, 224, 224};
constexpr int kColumnasRecintos = 10;

const QString kSinNombre = QStringLiteral(
    "Es conveniente asignar un nombre a la parcela de cultivo si posteriormente se quiere obtener un informe por "
    "parcelas");
const QString kSinRecintos = QStringLiteral("Tiene que rellenar los recintos de parcela");
const QString kSuperficieSigPac =
    QStringLiteral("Revise la superficie cultivada que no puede ser mayor que la superficie SigPac");
const QString kCaudalExcesivo = QStringLiteral("Caudal excesivo");

CajaDecimal* CajaNumero(QWidget* padre, const char* nombre)
{
    auto* c = new CajaDecimal(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setMaximumWidth(120);
    return c;
}

} // namespace

FormGesParcelas::FormGesParcelas(Modelo& m, QWidget* padre)
    : EditorTabla<Parcela>(m, m.EdicionParcela, m.Parcelas, padre)
{
    setObjectName(QStringLiteral("FormGesParcelas"));
    setWindowTitle(QStringLiteral("Parcelas"));

    CreaControles();
    ColocaControles();
    Liga();
    Conecta();
    Inicia();
    DibujaRecintos();
    ActivaBotonesRecinto();
    CentraEnPantalla(this);
}

void FormGesParcelas::CreaControles()
{
    cabecera_ = Titulo(this, QStringLiteral("Haza, tabla, sector o parcela de cultivo"));
    label22_ = new QLabel(this);
    label22_->setObjectName(QStringLiteral("Label22"));

    textTabla_ = Caja(this, "TextTabla");
    textTabla_->setToolTip(QStringLiteral("Será la unidad mínima de cultivo en la explotación  y origen de los "
                                          "informes de  la explotación por campaña"));
    textTermino_ = Caja(this, "TextTermino");
    textParaje_ = Caja(this, "TextParaje");
    comboProteccion_ = new ComboElegir(this);
    comboProteccion_->setObjectName(QStringLiteral("ComboProteccion"));
    comboProteccion_->addItems(Protecciones);
    textCaudal_ = CajaNumero(this, "TextCaudal");
    textSupUtil_ = CajaNumero(this, "TextSupUtil");
    textObservaciones_ = Caja(this, "TextObservacionesParcela");
    labelCultivo_ = new QLabel(this);
    labelCultivo_->setObjectName(QStringLiteral("LabelCultivo"));

    gridRecintos_ = new Rejilla(this);
    gridRecintos_->setObjectName(QStringLiteral("GridRecintos"));
    gridRecintos_->setToolTip(QStringLiteral(
        "Hacer clic para seleccionar un recinto o parcela, para a continuación eliminar o modificar"));
    gridRecintos_->EstableceColumnas(kColumnasRecintos);
    gridRecintos_->EstableceFilas(7);
    gridRecintos_->setMinimumHeight(150);
    const Qt::Alignment alineaciones[kColumnasRecintos] = {
        Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter,
        Qt::AlignHCenter, Qt::AlignRight,   Qt::AlignHCenter, Qt::AlignLeft,    Qt::AlignLeft,
    };
    for (int c = 0; c < kColumnasRecintos; ++c)
        gridRecintos_->AlineaColumna(c, alineaciones[c]);

    botonNuevo_ = BotonIcono(this, "BotonNuevo", QStringLiteral("+"), QStringLiteral("Agregar nueva parcela SigPac"));
    botonModificar_ =
        BotonIcono(this, "BotonModificar", QStringLiteral("M"), QStringLiteral("Modificar nombre de parcela"));
    eliminarOperaciones_ =
        BotonIcono(this, "EliminarOperaciones", QStringLiteral("X"), QStringLiteral("Eliminar parcela"));

    ayuda_ = BotonIcono(this, "BotonAyuda", QStringLiteral("?"), QStringLiteral("Ayuda"));
    sigPac_ = BotonIcono(this, "BotonSigPac", QStringLiteral("SP"),
                              QStringLiteral("Ir al visor del SigPac de la Junta de Andalucía"));
    rd_ = Boton(this, "BotonRd", QStringLiteral("Otros datos medioambientales relativos al RD 1311/2012"));
    riegos_ = Boton(this, "BotonRiegos", QStringLiteral("Programación de riegos"));
    abonado_ = Boton(this, "BotonAbonado", QStringLiteral("Programación de abonado"));
    // The weekly programmes of a stored plot: a new one has no place in the
    // programmes file until it is accepted.
    riegos_->setEnabled(false);
    abonado_->setEnabled(false);
    connect(riegos_, &QPushButton::clicked, this, [this] { AbreProgramacionRiegos(m_, false, Fila(), this); });
    connect(abonado_, &QPushButton::clicked, this, [this] { AbreProgramacionAbonado(m_, false, Fila(), this); });
    aceptar_ = Boton(this, "AceptarParcelas", QStringLiteral("Aceptar"));
    cancelar_ = Boton(this, "Cancelar", QStringLiteral("Cancelar"));
}

void FormGesParcelas::ColocaControles()
{
    // Layout: the plot's own fields, its enclosures, then the commands.
    auto* campos = new QGridLayout;
    int f = 0;
    campos->addWidget(new QLabel(QStringLiteral("Nombre de la haza, tabla, sector o parcela de cultivo"), this), f, 0);
    campos->addWidget(textTabla_, f++, 1, 1, 3);
    campos->addWidget(new QLabel(QStringLiteral("Término Municipal"), this), f, 0);
    campos->addWidget(textTermino_, f++, 1, 1, 3);
    campos->addWidget(new QLabel(QStringLiteral("Paraje"), this), f, 0);
    campos->addWidget(textParaje_, f++, 1, 1, 3);
    campos->addWidget(new QLabel(QStringLiteral("Protección"), this), f, 0);
    campos->addWidget(comboProteccion_, f++, 1, 1, 3);
    campos->addWidget(new QLabel(QStringLiteral("Caudal de riego"), this), f, 0);
    campos->addWidget(textCaudal_, f, 1);
    campos->addWidget(new QLabel(QStringLiteral("Litros/m2-hora"), this), f++, 2);
    campos->addWidget(new QLabel(QStringLiteral("Superficie útil"), this), f, 0);
    campos->addWidget(textSupUtil_, f, 1);
    campos->addWidget(new QLabel(QStringLiteral("Ha"), this), f++, 2);
    campos->addWidget(new QLabel(QStringLiteral("Observaciones"), this), f, 0);
    campos->addWidget(textObservaciones_, f++, 1, 1, 3);
    campos->setColumnStretch(3, 1);

    auto* botonesRecinto = new QVBoxLayout;
    botonesRecinto->addWidget(botonNuevo_);
    botonesRecinto->addWidget(botonModificar_);
    botonesRecinto->addWidget(eliminarOperaciones_);
    botonesRecinto->addStretch();
    auto* recintos = new QHBoxLayout;
    recintos->addWidget(gridRecintos_, 1);
    recintos->addLayout(botonesRecinto);

    auto* otros = new QHBoxLayout;
    otros->addWidget(rd_);
    otros->addWidget(riegos_);
    otros->addWidget(abonado_);
    otros->addStretch();

    auto* pie = new QHBoxLayout;
    pie->addWidget(ayuda_);
    pie->addWidget(sigPac_);
    pie->addStretch();
    pie->addWidget(aceptar_);
    pie->addWidget(cancelar_);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(cabecera_);
    arriba->addStretch();
    arriba->addWidget(label22_);

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(campos);
    todo->addWidget(labelCultivo_);
    todo->addWidget(new QLabel(QStringLiteral("Listado de recintos que conforma  el sector o parcela de cultivo"), this));
    todo->addLayout(recintos, 1);
    todo->addLayout(otros);
    todo->addLayout(pie);
    resize(860, 640);
}

void FormGesParcelas::Liga()
{
    LigaTexto(textTabla_, &Parcela::NombreParcela);
    LigaTexto(textTermino_, &Parcela::TerminoParcela);
    LigaTexto(textParaje_, &Parcela::ParajeParcela);
    LigaTexto(textObservaciones_, &Parcela::ObservacionesParcela);
    LigaNumero(textCaudal_, &Parcela::CaudalParcela);
    LigaNumero(textSupUtil_, &Parcela::SuperficieUtilParcela);
    connect(comboProteccion_, &ComboElegir::Elegido, this, [this](int, const QString& texto) {
        if (Rellenando() || !Fila())
            return;
        Registro().ProteccionParcela = texto;
        Modifica();
    });
    AlMostrar([this] { comboProteccion_->EstableceTexto(Registro().ProteccionParcela); });
}

void FormGesParcelas::Conecta()
{
    // After the bindings, so that the flow is already stored when it is
    // checked.
    connect(textCaudal_, &CajaDecimal::Dejada, this, [this](double) {
        if (Rellenando() || !Abierto() || Registro().CaudalParcela <= 100)
            return;
        Dialogo::Aviso(this, kCaudalExcesivo);
        Registro().CaudalParcela = 0;
        SinMarcar([this] { textCaudal_->EstableceTexto(QString()); });
    });
    connect(textSupUtil_, &CajaDecimal::Dejada, this, [this](double) {
        if (!Rellenando() && Abierto())
            superficieDejada_ = true;
    });

    connect(gridRecintos_, &Rejilla::FilaPulsada, this, &FormGesParcelas::PulsaRecinto);
    connect(botonNuevo_, &QPushButton::clicked, this, &FormGesParcelas::NuevoRecinto);
    connect(botonModificar_, &QPushButton::clicked, this, &FormGesParcelas::ModificaRecinto);
    connect(eliminarOperaciones_, &QPushButton::clicked, this, &FormGesParcelas::EliminaRecinto);
    connect(ayuda_, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, 8, this); });
    connect(sigPac_, &QPushButton::clicked, this, &FormGesParcelas::VisorSigPac);
    connect(rd_, &QPushButton::clicked, this, &FormGesParcelas::DatosMedioambientales);
    connect(aceptar_, &QPushButton::clicked, this, &FormGesParcelas::AceptarParcelas);
    connect(cancelar_, &QPushButton::clicked, this, &FormGesParcelas::Cancela);

    SeleccionaAlEntrar(textCaudal_);
    SeleccionaAlEntrar(textSupUtil_);
    const Qt::FocusReason tab = Qt::TabFocusReason;
    SiguienteConEnter(textTabla_, textTermino_, tab);
    SiguienteConEnter(textTermino_, textParaje_, tab);
    SiguienteConEnter(textParaje_, comboProteccion_, tab);
    SiguienteConEnter(textSupUtil_, comboProteccion_, tab);
    SiguienteConEnter(comboProteccion_, textCaudal_, tab);
    SiguienteConEnter(textCaudal_, textSupUtil_, tab);
    SiguienteConEnter(textObservaciones_, aceptar_, tab);
}

void FormGesParcelas::AlAbrir()
{
    label22_->setText(QStringLiteral("Nº") + TextoNumero(Fila()));
    if (!Fila()) {
        // Nothing to edit: only the way out is left.
        for (QWidget* w : findChildren<QWidget*>())
            if (w != aceptar_ && w->objectName() != QLatin1String("Cancelar") && qobject_cast<QPushButton*>(w))
                w->setEnabled(false);
        return;
    }
    riegos_->setEnabled(!EsNueva());
    abonado_->setEnabled(!EsNueva());
    Parcela& p = Registro();
    if (EsNueva() && !EsCopia())
        p.ProteccionParcela = Protecciones.first();
    if (!EsNueva())
        labelCultivo_->setText(p.CultivoParcela.isEmpty()
                                   ? QStringLiteral("Aún no se ha asignado un cultivo a esta parcela")
                                   : QStringLiteral("El cultivo asignado a esta parcela es: ") + p.CultivoParcela);
}

void FormGesParcelas::CopiaSeleccion()
{
    const Parcela& o = m_.Parcelas[ed_.Seleccion];
    Parcela& d = Registro();
    d.TerminoParcela = o.TerminoParcela;
    d.ParajeParcela = o.ParajeParcela;
    d.NombreParcela = o.NombreParcela;
    d.SuperficieUtilParcela = o.SuperficieUtilParcela;
    d.ObservacionesParcela = o.ObservacionesParcela;
    d.ProteccionParcela = o.ProteccionParcela;
    d.CaudalParcela = o.CaudalParcela;
    d.Zona1Parcela = o.Zona1Parcela;
    d.Zona2Parcela = o.Zona2Parcela;
    d.Zona3Parcela = o.Zona3Parcela;
    d.Zona4Parcela = o.Zona4Parcela;
}

int FormGesParcelas::NumRecintos()
{
    return Fila() ? qBound(0, int(Registro().NumRecintosParcela), Parcela::MaxRecintos) : 0;
}

qint16 FormGesParcelas::fgi(int fila, int columna) const
{
    return qint16(columna + fila * gridRecintos_->Columnas());
}

void FormGesParcelas::AceptarParcelas()
{
    // A number typed and not yet left counts as left: its box stores it now.
    if (auto* caja = qobject_cast<CajaDecimal*>(focusWidget()))
        caja->clearFocus();
    Acepta();
}

bool FormGesParcelas::Comprueba()
{
    const Parcela& p = Registro();
    if (p.NombreParcela.isEmpty())
        Dialogo::Aviso(this, kSinNombre);
    // A new plot needs an enclosure: the editor stays open with what was
    // typed, for the enclosures to be added or the plot cancelled.
    if (EsNueva() && NumRecintos() == 0) {
        Dialogo::Aviso(this, kSinRecintos);
        return false;
    }
    // The two areas as the boxes and lists show them, a Single's seven
    // digits: three enclosures of 0.45 ha hold the 1.35 ha typed, although
    // their sum in single precision falls a hair short of it.
    const auto comoSeMuestra = [](double valor) { return QString::number(valor, 'g', 7).toDouble(); };
    double suma = 0;
    for (int k = 1; k <= NumRecintos(); ++k)
        suma += p.RecintosParcela[size_t(k)].SuperficieRecintoParcela;
    if (comoSeMuestra(p.SuperficieUtilParcela) > comoSeMuestra(suma))
        Dialogo::Aviso(this, kSuperficieSigPac);
    return true;
}

void FormGesParcelas::Graba()
{
    // The programmes make room for a new plot first, apart: a cancel of
    // that long write leaves every table and file as it was.
    std::optional<ProgramacionRehecha> programas;
    if (Fila() && EsNueva()) {
        programas.emplace(m_, CambioLugares::ParcelaNueva(m_));
        if (!programas->PreparaConProgreso(this)) {
            GrabacionDetenida();
            return;
        }
    }
    if (superficieDejada_)
        LlevaSuperficieAlPlan();
    PreparaRutaCampaña(m_);
    // The template and the programmes follow the plots once their file holds
    // them: a plot that stays unwritten reaches neither.
    if (!GrabaFicheroParcelas(m_))
        return;
    CopiaParcelasAModelo(m_);
    if (programas)
        programas->Coloca();
}

void FormGesParcelas::LlevaSuperficieAlPlan()
{
    const Parcela& p = Registro();
    for (int c = 1; c <= m_.NumCultivosCampaña(); ++c) {
        CultivoCampaña& cultivo = m_.CultivosCampaña[c];
        const int n = qBound(0, int(cultivo.NumParcelasCultivoCampaña), CultivoCampaña::CapacidadParcelas(c));
        for (int j = 1; j <= n; ++j) {
            ParcelaCultivoCampaña& miembro = cultivo.ParcelasCultivoCampaña[size_t(j)];
            if (miembro.NombreParcelaCultivoCampaña == p.NombreParcela) {
                miembro.SuperficieParcelaCultivoCampaña = p.SuperficieUtilParcela;
                break;
            }
        }
    }
}

// The plot list of the caller the number names: the farm editor and the
// crop plan list plots, the book and the invoices name theirs otherwise.
void FormGesParcelas::AlGrabar()
{
    Ventanas::RellenaOrigen(Llamadores(), ed_.Origen, m_.Parcelas, &Parcela::NombreParcela);
}

const TablaLlamadores& FormGesParcelas::Llamadores()
{
    static const TablaLlamadores tabla{
        {1, "FormGesFinca", "ComboListaParcelas"},   {2, "FormCultivosCampaña", "ComboListaParcelas"},
        {3, "FormGesLaboreo", "ComboFinca"},         {4, "FormGesGastoIngreso", "ComboFincaGI"},
        {5, "FormGesTratamientos", "ComboFinca"},    {6, "FormGesAnalisis", "ComboFinca"},
        {7, "FormGesNitrogeno", "ComboFinca"},       {8, "FormGesRiego", "ComboFinca"},
        {9, "FormGesCosecha", "ComboFinca"},         {10, "FormGesPlantacion", "ComboFinca"},
        {11, "FormGesEstructurales", "ComboFinca"},  {12, "FormGesRastrojos", "ComboFinca"},
        {13, "FormGesActuaciones", "ComboFinca"},    {14, "FormGesJustificacion", "ComboFinca"},
        {15, "FormGesOrden", "ComboFinca"},          {16, "FormGesPartes", "ComboFinca"},
        {17, "FormDesgloseFacturas", "ComboFincaGI"}, {18, "FormGesInversiones", "ComboFinca"}};
    return tabla;
}

void FormGesParcelas::AlCerrar()
{
    ed_.Seleccion = 0;
    m_.EdicionRecintoParcela.Nuevo = 0;
    m_.EdicionRecintoParcela.Editando = 0;
    m_.EdicionRecintoParcela.Seleccion = 0;
}

void FormGesParcelas::DibujaRecintos()
{
    Rejilla* g = gridRecintos_;
    g->setUpdatesEnabled(false);
    g->LimpiaTextos();
    static const struct {
        const char* texto;
        int ancho;
    } kCabecera[kColumnasRecintos] = {
        {"   Nº", 600},       {"Recinto ", 850},   {" C.Prov.", 850},   {" C.Munc.", 900},
        {"   Polg. ", 850},   {"Parcela ", 850},   {"Sup.SigPac", 1200}, {"Pendiente", 1100},
        {" Uso suelo", 1100}, {"                          Archivo", 4200},
    };
    for (int c = 0; c < kColumnasRecintos; ++c) {
        g->EstableceTexto(0, c, QString::fromUtf8(kCabecera[c].texto));
        g->AnchoColumna(c, kCabecera[c].ancho);
    }
    const int n = NumRecintos();
    if (g->Filas() < n + 1) {
        g->CreceHasta(n + 1);
        g->DesplazaAbajo();
    }
    for (int k = 1; k <= n; ++k) {
        const RecintoParcela& r = Registro().RecintosParcela[size_t(k)];
        const QString textos[kColumnasRecintos] = {
            QString::number(k),
            TextoCaja(r.NumeroRecintoParcela),
            TextoCaja(r.ProvinciaRecintoParcela),
            TextoCaja(r.MunicipioRecintoParcela),
            TextoCaja(r.PoligonoRecintoParcela),
            TextoCaja(r.ParcelaRecintoParcela),
            TextoCaja(r.SuperficieRecintoParcela),
            TextoCaja(r.PendienteRecintoParcela),
            r.UsoRecintoParcela,
            r.FicheroRecintoParcela,
        };
        for (int c = 0; c < kColumnasRecintos; ++c)
            g->EstableceTexto(k, c, textos[c]);
    }
    g->EnsanchaColumna(9, 4200);
    g->setUpdatesEnabled(true);
}

void FormGesParcelas::ActivaBotonesRecinto()
{
    const int sel = m_.EdicionRecintoParcela.Seleccion;
    const bool elegido = sel >= 1 && sel <= NumRecintos();
    botonModificar_->setEnabled(Fila() && elegido);
    eliminarOperaciones_->setEnabled(Fila() && elegido);
    botonNuevo_->setEnabled(Fila() && !elegido);
}

void FormGesParcelas::PulsaRecinto(int fila)
{
    const int sel = qBound(0, fila, NumRecintos());
    m_.EdicionRecintoParcela.Seleccion = sel;
    gridRecintos_->setUpdatesEnabled(false);
    gridRecintos_->ColorFila(filaAnteriorRecinto_, kGrisClaro);
    if (sel > 0) {
        gridRecintos_->ColorFila(sel, QApplication::palette().color(QPalette::Highlight));
        filaAnteriorRecinto_ = sel;
    }
    gridRecintos_->setUpdatesEnabled(true);
    ActivaBotonesRecinto();
}

void FormGesParcelas::NuevoRecinto()
{
    if (!Fila())
        return;
    const int n = NumRecintos();
    if (n >= Parcela::MaxRecintos) {
        Dialogo::Aviso(this, kDemasiadosRecintos);
        return;
    }
    Parcela& p = Registro();
    p.NumRecintosParcela = qint16(n + 1);
    p.RecintosParcela[size_t(n + 1)] = RecintoParcela{};
    m_.EdicionRecintoParcela.Nuevo = -1;
    m_.EdicionRecintoParcela.Editando = 0;
    m_.EdicionRecintoParcela.Seleccion = n + 1;
    AbreRecinto();
}

void FormGesParcelas::ModificaRecinto()
{
    const int sel = m_.EdicionRecintoParcela.Seleccion;
    if (!Fila() || sel < 1 || sel > NumRecintos())
        return;
    m_.EdicionRecintoParcela.Nuevo = 0;
    m_.EdicionRecintoParcela.Editando = -1;
    AbreRecinto();
}

void FormGesParcelas::AbreRecinto()
{
    {
        FormGesParcelasA recinto(m_, this);
        recinto.exec();
    }
    DibujaRecintos();
    ActivaBotonesRecinto();
}

void FormGesParcelas::EliminaRecinto()
{
    const int sel = m_.EdicionRecintoParcela.Seleccion;
    const int n = NumRecintos();
    if (!Fila() || sel < 1 || sel > n)
        return;
    if (!Dialogo::Confirma(this, QStringLiteral("Confirmar la eliminación de este recinto-parcela "))) {
        m_.EdicionRecintoParcela.Seleccion = 0;
        ActivaBotonesRecinto();
        return;
    }
    Parcela& p = Registro();
    for (int k = sel; k < n; ++k)
        p.RecintosParcela[size_t(k)] = p.RecintosParcela[size_t(k + 1)];
    p.RecintosParcela[size_t(n)] = RecintoParcela{};
    p.NumRecintosParcela = qint16(n - 1);
    Modifica();
    m_.EdicionRecintoParcela.Seleccion = 0;
    ActivaBotonesRecinto();
    DibujaRecintos();
}

void FormGesParcelas::DatosMedioambientales()
{
    if (!Fila())
        return;
    FormGesRd rd(m_, this);
    rd.exec();
}

void FormGesParcelas::VisorSigPac()
{
    if (HayRed())
        AbrePagina(DireccionSigPac);
}

bool AbreParcelaNueva(Modelo& m, int origen, QWidget* padre)
{
    const auto crece = [&] {
        if (m.Parcelas.Crece())
            return true;
        Dialogo::Aviso(padre, QStringLiteral("Número de parcelas excesivo. Consulte al distribuidor del programa"));
        return false;
    };
    return AbreEditorNuevo<FormGesParcelas>(m, m.EdicionParcela, crece, origen, padre);
}

void AbreParcela(Modelo& m, int fila, QWidget* padre)
{
    if (fila < 1 || fila > m.NumParcelas())
        return;
    m.EdicionParcela.Nuevo = 0;
    m.EdicionParcela.Copiando = 0;
    m.EdicionParcela.Seleccion = fila;
    m.EdicionParcela.Editando = -1;
    FormGesParcelas editor(m, padre);
    editor.exec();
}
