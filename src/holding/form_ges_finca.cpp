#include "holding/form_ges_finca.h"

#include "base/textos.h"
#include "core/ficheros/estructura.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "holding/form_cultivos_campana.h"
#include "holding/form_ges_parcelas.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/iconos.h"
#include "ventanas/controles.h"
#include "ventanas/servicios.h"
#include "ventanas/ventanas.h"
#include "work/work.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

const QString kSeleccionSectores = QStringLiteral("Selección de sectores");

// A farm's members as they can be kept: never past the 100 member slots,
// whatever count the row holds.
int MiembrosDeFinca(const Finca& f)
{
    return qBound(0, int(f.NumParcelasFinca), int(Finca::MaxParcelas));
}

} // namespace

FormGesFinca::FormGesFinca(Modelo& m, QWidget* padre) : EditorTabla<Finca>(m, m.EdicionFinca, m.Fincas, padre)
{
    setObjectName(QStringLiteral("FormGesFinca"));
    setWindowTitle(QStringLiteral("Fincas"));
    // The plot editor refills this window's plot list when it was opened
    // from here.
    Ventanas::Registra(this);

    CreaControles();
    ColocaControles();
    Conecta();
    LigaTexto(textNombre_, &Finca::NombreFinca);
    Inicia();
}

void FormGesFinca::CreaControles()
{
    cabecera_ = Titulo(this, QStringLiteral("Añadir fincas o agrupación de sectores"));
    label22_ = new QLabel(this);
    label22_->setObjectName(QStringLiteral("Label22"));

    textNombre_ = new QLineEdit(this);
    textNombre_->setObjectName(QStringLiteral("TextNombreFinca"));

    comboTermino_ = CreaComboElegir(this, "ComboTermino");
    comboParaje_ = CreaComboElegir(this, "ComboParaje");
    todo1_ = BotonIcono(this, "Todo1", QStringLiteral("Todo"), QStringLiteral("Todas las parcelas"));
    comboListaParcelas_ = CreaComboElegir(this, "ComboListaParcelas");
    agregarParcela_ = BotonIcono(this, "AgregarParcela", QStringLiteral(">"), QStringLiteral("Agregar parcela a la lista"));
    botonParcelas_ = BotonIcono(this, "BotonParcelas", QStringLiteral("+"), QStringLiteral("Agregar nueva parcela"));
    listListaParcelas_ = new QListWidget(this);
    listListaParcelas_->setObjectName(QStringLiteral("ListListaParcelas"));
    listListaParcelas_->setToolTip(QStringLiteral("Parcelas seleccionadas"));
    quitarParcela_ = BotonIcono(this, "QuitarParcela", QStringLiteral("<"), QStringLiteral("Quitar parcela de la lista"));
    labelCultivo_ = new QLabel(QStringLiteral("Cultivo:"), this);
    labelCultivo_->setObjectName(QStringLiteral("LabelCultivo"));
    labelCultivada_ = new QLabel(this);
    labelCultivada_->setObjectName(QStringLiteral("LabelCultivada"));

    botonProg_ = Boton(this, "BotonProg", QStringLiteral("Programación de riegos"));
    botonAbonado_ = Boton(this, "BotonAbonado", QStringLiteral("Programación de abonado"));
    // The weekly programmes of a stored farm, in the current campaign: a new
    // farm has no place in the programmes file until it is accepted.
    botonProg_->setEnabled(false);
    botonAbonado_->setEnabled(false);
    connect(botonProg_, &QPushButton::clicked, this, [this] { AbreProgramacionRiegos(m_, true, Fila(), this); });
    connect(botonAbonado_, &QPushButton::clicked, this, [this] { AbreProgramacionAbonado(m_, true, Fila(), this); });
    ayuda_ = BotonIcono(this, "BotonAyuda", QStringLiteral("?"), QStringLiteral("Ayuda"));
    eliminarTodo_ = Boton(this, "EliminarTodo", QStringLiteral("Eliminar todos las fincas"));
    aceptar_ = Boton(this, "AceptarFinca", QStringLiteral("Aceptar"));
    cancelar_ = Boton(this, "Cancelar", QStringLiteral("Cancelar"));
}

void FormGesFinca::ColocaControles()
{
    // Layout: name, filters, the plot to add, the members, crop and area,
    // then the commands.
    auto* arriba = FilaPartida({cabecera_}, {label22_});

    auto* filtros = new QGridLayout;
    filtros->addWidget(new QLabel(QStringLiteral("Filtro por término municipal"), this), 0, 0);
    filtros->addWidget(new QLabel(QStringLiteral("Paraje o lugar"), this), 0, 1);
    filtros->addWidget(comboTermino_, 1, 0);
    filtros->addWidget(comboParaje_, 1, 1);
    filtros->addWidget(todo1_, 1, 2);
    filtros->setColumnStretch(0, 1);
    filtros->setColumnStretch(1, 1);

    auto* eleccion = new QHBoxLayout;
    eleccion->addWidget(comboListaParcelas_, 1);
    eleccion->addWidget(agregarParcela_);
    eleccion->addWidget(botonParcelas_);

    auto* miembros = new QHBoxLayout;
    miembros->addWidget(listListaParcelas_, 1);
    auto* quitar = new QVBoxLayout;
    quitar->addWidget(quitarParcela_);
    quitar->addStretch();
    miembros->addLayout(quitar);

    auto* datos = new QHBoxLayout;
    datos->addWidget(labelCultivo_);
    datos->addStretch();
    datos->addWidget(new QLabel(QStringLiteral("Superficie cultivada:"), this));
    datos->addWidget(labelCultivada_);

    auto* programas = new QHBoxLayout;
    programas->addWidget(botonProg_);
    programas->addWidget(botonAbonado_);
    programas->addStretch();

    auto* ordenes = FilaPartida({ayuda_, eliminarTodo_}, {aceptar_, cancelar_});

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addWidget(new QLabel(QStringLiteral("Poner un nombre asignado a la finca o grupo de sectores"), this));
    todo->addWidget(textNombre_);
    todo->addLayout(filtros);
    todo->addWidget(new QLabel(QStringLiteral("Listado de sectores existentes"), this));
    todo->addLayout(eleccion);
    todo->addWidget(new QLabel(QStringLiteral("Listado de sectores que compone el grupo"), this));
    todo->addLayout(miembros, 1);
    todo->addLayout(datos);
    todo->addLayout(programas);
    todo->addLayout(ordenes);
    resize(560, 520);
}

void FormGesFinca::Conecta()
{
    connect(comboTermino_, &ComboElegir::Elegido, this,
            [this](int, const QString& t) { FiltraParcelas(&Parcela::TerminoParcela, t); });
    connect(comboParaje_, &ComboElegir::Elegido, this,
            [this](int, const QString& t) { FiltraParcelas(&Parcela::ParajeParcela, t); });
    connect(todo1_, &QPushButton::clicked, this, [this] {
        ListaTodas();
        comboListaParcelas_->showPopup();
    });
    connect(comboListaParcelas_, &ComboElegir::Elegido, this, [this](int, const QString& t) { EligeParcela(t); });
    connect(agregarParcela_, &QPushButton::clicked, this, &FormGesFinca::AgregarParcela);
    connect(listListaParcelas_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        indiceElegidoLista_ = listListaParcelas_->row(item) + 1;
        quitarParcela_->setEnabled(true);
    });
    connect(quitarParcela_, &QPushButton::clicked, this, &FormGesFinca::QuitarParcela);
    connect(botonParcelas_, &QPushButton::clicked, this, &FormGesFinca::NuevaParcela);
    connect(ayuda_, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, 9, this); });
    connect(eliminarTodo_, &QPushButton::clicked, this, &FormGesFinca::EliminarTodo);
    connect(aceptar_, &QPushButton::clicked, this, &FormGesFinca::Acepta);
    connect(cancelar_, &QPushButton::clicked, this, &FormGesFinca::Cancela);

    // Enter walks name → plot → members → Aceptar, and accepts there.
    SiguienteConEnter(textNombre_, comboListaParcelas_);
    SiguienteConEnter(comboListaParcelas_, listListaParcelas_);
    SiguienteConEnter(listListaParcelas_, aceptar_);
    AceptaConEnter(aceptar_, [this] { Acepta(); });
}

QString FormGesFinca::CultivoMiembros(const Modelo& m, const Finca& f, bool* encontrado)
{
    QString cultivo;
    bool hay = false;
    for (int j = 1; j <= MiembrosDeFinca(f); ++j) {
        const QString& nombre = f.ParcelasFinca[size_t(j)].NombreParcelaFinca;
        for (const Parcela& p : m.Parcelas)
            if (p.NombreParcela == nombre) {
                cultivo = p.CultivoParcela;
                hay = true;
                break;
            }
    }
    if (encontrado)
        *encontrado = hay;
    return cultivo;
}

// Added up in double precision, as every sum of areas: in single precision
// 40 plots of 1.3 ha would make 51.99998.
float FormGesFinca::SuperficieMiembros(const Modelo& m, const Finca& f)
{
    double suma = 0;
    for (const Parcela& p : m.Parcelas)
        for (int j = 1; j <= MiembrosDeFinca(f); ++j)
            if (p.NombreParcela == f.ParcelasFinca[size_t(j)].NombreParcelaFinca) {
                suma += p.SuperficieUtilParcela;
                break;
            }
    return float(suma);
}

void FormGesFinca::AlAbrir()
{
    // The filters offer the terms and places of the campaign's plots, each
    // once, in order of first appearance.
    comboTermino_->clear();
    comboTermino_->addItems(TextosDistintos(m_.Parcelas, &Parcela::TerminoParcela));
    comboTermino_->EstableceTexto(QStringLiteral("Término municipal"));
    comboParaje_->clear();
    comboParaje_->addItems(TextosDistintos(m_.Parcelas, &Parcela::ParajeParcela));
    comboParaje_->EstableceTexto(QStringLiteral("Paraje o lugar"));

    botonProg_->setEnabled(Fila() && !EsNueva() && m_.CampañaActual > 0);
    botonAbonado_->setEnabled(botonProg_->isEnabled());
    const QString numero = TextoNumero(Fila());
    label22_->setText(QStringLiteral("Nº") + numero);
    setWindowTitle(QStringLiteral("Fincas (nº") + numero + QStringLiteral(")"));

    ListaTodas();

    // The plots take their crops from the crop plan as it stands in memory,
    // so that the crop checks of the adds see the plan's latest changes.
    CultivosDelPlanAParcelas(m_);

    agregarParcela_->setEnabled(false);
    quitarParcela_->setEnabled(false);
    if (!Fila()) {
        ApagaEdicion();
        return;
    }
    Finca& f = Registro();
    if (!EsNueva()) {
        bool encontrado = false;
        const QString cultivo = CultivoMiembros(m_, f, &encontrado);
        if (encontrado)
            f.CultivoFinca = cultivo;
        f.SuperficieFinca = SuperficieMiembros(m_, f);
        MuestraSuperficie();
    }
    // A new farm that the crop plan made from a crop comes with its crop and
    // members already.
    if (!EsNueva() || !f.CultivoFinca.isEmpty())
        labelCultivo_->setText(QStringLiteral("Cultivo: ") + f.CultivoFinca);
    MuestraMiembros();
}

void FormGesFinca::ListaTodas()
{
    QStringList nombres;
    for (const Parcela& p : m_.Parcelas)
        nombres << p.NombreParcela;
    comboListaParcelas_->clear();
    comboListaParcelas_->addItems(nombres);
    SinEleccion();
}

void FormGesFinca::FiltraParcelas(QString Parcela::*campo, const QString& valor)
{
    QStringList nombres;
    for (const Parcela& p : m_.Parcelas)
        if (p.*campo == valor)
            nombres << p.NombreParcela;
    comboListaParcelas_->clear();
    comboListaParcelas_->addItems(nombres);
    SinEleccion();
}

void FormGesFinca::SinEleccion()
{
    // A list that shows no pick adds nothing: the add waits for a new pick.
    comboListaParcelas_->EstableceTexto(kSeleccionSectores);
    indiceElegidoCombo_ = 0;
    agregarParcela_->setEnabled(false);
}

void FormGesFinca::EligeParcela(const QString& nombre)
{
    Modifica();
    indiceElegidoCombo_ = 0;
    for (int k = 1; k <= m_.NumParcelas(); ++k)
        if (m_.Parcelas[k].NombreParcela == nombre) {
            indiceElegidoCombo_ = k;
            break;
        }
    agregarParcela_->setEnabled(Fila() != 0);
}

void FormGesFinca::MuestraMiembros()
{
    listListaParcelas_->clear();
    if (!Fila())
        return;
    const Finca& f = Registro();
    for (int j = 1; j <= MiembrosDeFinca(f); ++j)
        listListaParcelas_->addItem(f.ParcelasFinca[size_t(j)].NombreParcelaFinca);
    indiceElegidoLista_ = 0;
}

void FormGesFinca::MuestraSuperficie()
{
    labelCultivada_->setText(TextoNumero(Registro().SuperficieFinca) + QStringLiteral(" Ha"));
}

void FormGesFinca::AgregarParcela()
{
    agregarParcela_->setEnabled(false);
    const int k = indiceElegidoCombo_;
    if (!Fila() || k < 1 || k > m_.NumParcelas())
        return;
    Finca& f = Registro();
    const Parcela& p = m_.Parcelas[k];
    const int n = MiembrosDeFinca(f);

    // Every check is made, so that both messages can show.
    bool rechazada = false;
    for (int j = 1; j <= n; ++j)
        if (f.ParcelasFinca[size_t(j)].NombreParcelaFinca == p.NombreParcela)
            rechazada = true;
    if (n >= Finca::MaxParcelas) {
        Dialogo::Aviso(this, QStringLiteral("No se permite mas de 100 recintos por finca. Consulte al distribuidor del programa"));
        rechazada = true;
    }
    if (m_.NumCultivosCampaña() == 0) {
        Dialogo::Aviso(this, QStringLiteral("Antes de asignar fincas o grupos de parcelas añada los cultivos de la campaña "
                                            "en el apartado -Gestión de cultivos- del menú general."));
        rechazada = true;
    }
    if (rechazada)
        return;

    // The members' crop; members that are not among this campaign's plots
    // have no crop to compare with.
    bool encontrado = false;
    m_.CultivoLugarElegido = CultivoMiembros(m_, f, &encontrado);
    if (n > 0 && encontrado && p.CultivoParcela != m_.CultivoLugarElegido) {
        Dialogo::Aviso(this, QStringLiteral("Parcela errónea. Las parcelas que forman parte de la finca deben tener el mismo "
                                            "cultivo. Para asignar un cultivo a la parcela ir al apartado -Gestión de "
                                            "cultivos- del menú general."));
        return;
    }

    f.CultivoFinca = p.CultivoParcela;
    f.NumParcelasFinca = qint16(n + 1);
    ParcelaFinca& nuevo = f.ParcelasFinca[size_t(n + 1)];
    nuevo.NombreParcelaFinca = p.NombreParcela;
    nuevo.ReferenciaParcelaFinca = p.NombreParcela;

    MuestraMiembros();
    f.SuperficieFinca = SuperficieMiembros(m_, f);
    MuestraSuperficie();
    labelCultivo_->setText(QStringLiteral("Cultivo: ") + f.CultivoFinca);
    SinEleccion();
    Modifica();
}

void FormGesFinca::QuitarParcela()
{
    quitarParcela_->setEnabled(false);
    if (!Fila())
        return;
    Finca& f = Registro();
    const int n = MiembrosDeFinca(f);
    const int k = indiceElegidoLista_;
    if (k < 1 || k > n)
        return;
    for (int j = k; j < n; ++j)
        f.ParcelasFinca[size_t(j)] = f.ParcelasFinca[size_t(j + 1)];
    f.ParcelasFinca[size_t(n)] = ParcelaFinca{};
    f.NumParcelasFinca = qint16(n - 1);

    MuestraMiembros();
    f.SuperficieFinca = SuperficieMiembros(m_, f);
    if (n - 1 > 0) {
        MuestraSuperficie();
        labelCultivo_->setText(QStringLiteral("Cultivo: ") + f.CultivoFinca);
    } else {
        labelCultivada_->clear();
        labelCultivo_->clear();
    }
    Modifica();
}

void FormGesFinca::EliminarTodo()
{
    if (!Dialogo::Confirma(this, QStringLiteral("Confirmar la eliminación de todas las fincas o agrupación de sectores ")))
        return;
    // A new farm not yet accepted has no place in the programmes' files.
    const int guardadas = m_.Fincas.Num() - (Fila() && EsNueva() ? 1 : 0);
    // The programmes let go of the farms first, apart: a cancel of that long
    // write leaves the farms and every file as they were.
    ProgramacionRehecha programas(m_, CambioLugares::FincasQuitadas(m_, guardadas));
    if (!programas.PreparaConProgreso(this))
        return;
    m_.Fincas.Limpia();
    ed_.Seleccion = 0;
    // The edited row went with the others: the editor has nothing left to
    // keep or restore, and Aceptar and Cancelar only close it.
    SueltaFila();
    SinMarcar([this] {
        textNombre_->clear();
        labelCultivada_->clear();
        labelCultivo_->clear();
        listListaParcelas_->clear();
        SinEleccion();
    });
    ApagaEdicion();
    PreparaRutaExplotacion(m_);
    // The two irrigation prices stay in the file. The programmes follow
    // the farms only once their file holds the change.
    if (GrabaFicheroFincas(m_))
        programas.Coloca();
}

void FormGesFinca::ApagaEdicion()
{
    for (QWidget* w : {static_cast<QWidget*>(textNombre_), static_cast<QWidget*>(comboListaParcelas_),
                       static_cast<QWidget*>(agregarParcela_), static_cast<QWidget*>(listListaParcelas_),
                       static_cast<QWidget*>(quitarParcela_), static_cast<QWidget*>(eliminarTodo_)})
        w->setEnabled(false);
}

void FormGesFinca::NuevaParcela()
{
    // A plot the user keeps comes back as the text of the plot list, for the
    // user to pick and add; an earlier pick no longer stands.
    const int antes = m_.NumParcelas();
    AbreParcelaNueva(m_, 1, this);
    if (m_.NumParcelas() > antes) {
        indiceElegidoCombo_ = 0;
        agregarParcela_->setEnabled(false);
    }
}

void FormGesFinca::Graba()
{
    Finca& f = Registro();
    f.NombreFinca = textNombre_->text();
    const int h = m_.ExplotacionActual;
    f.ExplotacionFinca = h >= 1 && h <= m_.NumExplotaciones() ? m_.Explotaciones[h].NombreExplotacion : QString();
    PreparaRutaExplotacion(m_);
    // The programmes make room for a new farm first, apart, and take it
    // only once its file holds it: a farm that stays unwritten, or whose
    // long write of the programmes the user cancels, shifts nothing.
    std::optional<ProgramacionRehecha> programas;
    if (EsNueva()) {
        programas.emplace(m_, CambioLugares::FincaNueva(m_));
        if (!programas->PreparaConProgreso(this)) {
            GrabacionDetenida();
            return;
        }
    }
    if (GrabaFicheroFincas(m_) && programas)
        programas->Coloca();
}

// The farm list of the caller the number names; the book and the invoices
// name theirs otherwise.
void FormGesFinca::AlGrabar()
{
    Ventanas::RellenaOrigen(Llamadores(), ed_.Origen, m_.Fincas, &Finca::NombreFinca);
}

const TablaLlamadores& FormGesFinca::Llamadores()
{
    static const TablaLlamadores tabla{
        {1, "FormGesLaboreo", "ComboFinca"},          {2, "FormGesTratamientos", "ComboFinca"},
        {3, "FormGesAnalisis", "ComboFinca"},         {4, "FormGesNitrogeno", "ComboFinca"},
        {5, "FormGesRiego", "ComboFinca"},            {6, "FormGesCosecha", "ComboFinca"},
        {7, "FormGesPlantacion", "ComboFinca"},       {8, "FormGesEstructurales", "ComboFinca"},
        {9, "FormGesRastrojos", "ComboFinca"},        {10, "FormGesActuaciones", "ComboFinca"},
        {11, "FormGesOrden", "ComboFinca"},           {12, "FormGesGastoIngreso", "ComboFincaGI"},
        {13, "FormGesJustificacion", "ComboFinca"},   {14, "FormGesPartes", "ComboFinca"},
        {15, "FormGesInversiones", "ComboFinca"},     {16, "FormDesgloseFacturas", "ComboFincaGI"}};
    return tabla;
}

void FormGesFinca::AlCerrar()
{
    ed_.Seleccion = 0;
    comboListaParcelas_->hidePopup();
}
