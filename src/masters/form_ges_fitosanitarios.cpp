#include "masters/form_ges_fitosanitarios.h"

#include "base/textos.h"
#include "core/ficheros/catalogo_agronomico.h"
#include "core/modelo.h"
#include "holding/holding.h"
#include "masters/form_ges_lista.h"
#include "ventanas/ventanas.h"
#include "masters/masters.h"
#include "masters/productos_editor.h"
#include "platform/cajas.h"
#include "platform/escritorio.h"
#include "platform/iconos.h"
#include "ventanas/controles.h"
#include "ventanas/enlace.h"
#include "ventanas/servicios.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString kSinPeligrosidad = QStringLiteral("Peligrosidad");

const QColor kEnlaceFitosanitarios(255, 0, 0);
const QColor kEnlaceFitosanitariosResaltado(0, 0, 255);

const QStringList& UnidadesDosis()
{
    static const QStringList kUnidadesDosis{
        QStringLiteral("Unidades"), QStringLiteral("%"),         QStringLiteral("cc./l."), QStringLiteral("l./hect."),
        QStringLiteral("l./m3"),    QStringLiteral("gr./l."),    QStringLiteral("Kg./hect."),
        QStringLiteral("Kg./m3"),   QStringLiteral("Kg/Ha"),     QStringLiteral("l./Ha")};
    return kUnidadesDosis;
}

QLabel* EtiquetaFitosanitario(QWidget* padre, const QString& texto, QWidget* compañero)
{
    auto* l = new QLabel(texto, padre);
    l->setBuddy(compañero);
    return l;
}

} // namespace

const QString FormGesFitosanitarios::kPaginaRegistro = QStringLiteral(
    "https://www.mapa.gob.es/es/agricultura/temas/sanidad-vegetal/productos-fitosanitarios/registro/menu.asp");
const QString FormGesFitosanitarios::kPaginaLmr = QStringLiteral(
    "https://ec.europa.eu/food/plant/pesticides/eu-pesticides-database/start/screen/active-substances");

QString FormGesFitosanitarios::DireccionFicha(const QString& registro)
{
    QString nombre = registro;
    const qsizetype punto = nombre.indexOf(QLatin1Char('.'));
    if (punto >= 0)
        nombre.remove(punto, 1);
    return QStringLiteral("https://www.mapa.gob.es/agricultura/pags/fitos/registro/productos/pdf/")
           + QString::fromLatin1(QUrl::toPercentEncoding(nombre)) + QStringLiteral(".pdf");
}

const QStringList& FormGesFitosanitarios::Peligrosidades()
{
    static const QStringList kPeligrosidades{
        QStringLiteral("Xi - Irritantes"),  QStringLiteral("Xn - Nocivos"),        QStringLiteral("T - Tóxicos"),
        QStringLiteral("T+ - Muy tóxicos"), QStringLiteral("C - Corrosivos"),      QStringLiteral("F - Inflamables"),
        QStringLiteral("F+ - Muy inflamables"), QStringLiteral("O - Comburentes"), QStringLiteral("E - Explosivos"),
        QStringLiteral("N - Medio ambiente")};
    return kPeligrosidades;
}

QString FormGesFitosanitarios::AyudaPeligrosidad(int indice)
{
    static const char* const kAyudas[] = {
        "Los que por contacto inmediato, prolongado o repetido con la piel y mucosas, pueden provocar una reacción "
        "inflamatoria.",
        "Los que por inhalación, ingestión y/o penetración pueden entrañar riesgos de gravedad limitada.",
        "Sustancias y preparaciones que, por inhalación, ingestión o penetración cutánea, pueden implicar riesgos "
        "graves, agudos o crónicos a la salud. Todo el contacto con el cuerpo humano debe ser evitado.",
        "Los que por inhalación, ingestión y/o penetración cutánea pueden entrañar riesgos extremadamente graves, "
        "agudos o crónicos, e incluso la muerte. Todo el contacto con el cuerpo humano debe ser evitado.",
        "Los que en contacto con tejidos vivos pueden ejercer sobre ellos una acción destructiva. No inhalar y "
        "evitar el contacto con la piel, ojos y ropas.",
        "Aquellos que presentan el peligro de inflamarse bajo determinadas condiciones, entrando en una clase u "
        "otra según ciertos parámetros físico-químicos.",
        "Gases y mezclas de gases, que a presión normal y a temperatura usual son inflamables en el aire.",
        "Los que en contacto con otros particularmente los inflamables, originan una reacción fuertemente "
        "exotérmica. Evitar su contacto con materiales combustibles.",
        "Los que pueden explosionar bajo efecto de una llama o que son más sensibles a los choques o a la fricción "
        "que el dinitrobenceno.",
        "El contacto de esa sustancia con el medio ambiente puede provocar daños al ecosistema a corto o largo "
        "plazo. Debido a su riesgo potencial, no debe ser liberado en las cañerías, en el suelo o el medio "
        "ambiente.",
    };
    return indice >= 0 && indice < 10 ? QString::fromUtf8(kAyudas[indice]) : QString();
}

FormGesFitosanitarios::FormGesFitosanitarios(Modelo& m, QWidget* padre)
    : EditorTabla<Fitosanitario>(m, m.EdicionFitosanitario, m.Fitosanitarios, padre)
{
    setObjectName(QStringLiteral("FormGesFitosanitarios"));
    // The editors its "+" buttons open refill its lists.
    Ventanas::Registra(this);
    setWindowTitle(QStringLiteral("Registro de fitosanitarios utilizados en las explotaciones"));
    CreaControles();
    Coloca();
    Conecta();
    Inicia();
    CentraEnPantalla(this);
}

void FormGesFitosanitarios::CreaControles()
{
    label17_ = new QLabel(this);
    label17_->setObjectName(QStringLiteral("Label17"));
    label13_ = Enlace(
        this, "Label13", QStringLiteral("Registro de productos fitosanitarios del Ministerio de Agricultura"),
        kEnlaceFitosanitarios, kEnlaceFitosanitariosResaltado, [] {
            if (HayRed())
                AbrePagina(kPaginaRegistro);
        });
    // Moving over the window leaves the link.
    setMouseTracking(true);
    installEventFilter(this);

    comboSubcategoria_ = CreaComboElegir(this, "ComboSubcategoria", 20);
    comboSubcategoria_->setToolTip(QStringLiteral("Elija un producto de la lista de subcategorías"));
    comboCategoria_ = CreaComboCategoriaProducto(this);
    comboCategoria_->setToolTip(QStringLiteral("Seleccionar categoría del producto"));
    textCategoriaDefecto_ = Caja(this, "TextCategoriaDefecto");
    textRegistro_ = Caja(this, "TextRegistro");
    textMa_ = Caja(this, "TextMa");
    textTitular_ = Caja(this, "TextTitular");
    textEnvase_ = Caja(this, "TextEnvase");
    textLmr_ = Caja(this, "TextLmr");
    textAplicacion_ = Caja(this, "TextAplicacion");
    textFicha_ = Caja(this, "TextFicha");
    textFicha_->setReadOnly(true);
    textObservaciones_ = CajaNotas(this, "TextObservacionesFito");
    textPrecio_ = new CajaDecimal(this);
    textPrecio_->setObjectName(QStringLiteral("TextPrecioFito"));
    textPrecio_->setToolTip(QStringLiteral(
        "Introduce el precio unitario del litro o kilo del producto para posteriormente calcualr el coste de los "
        "productos utilizados en los tratamientos"));
    textDosis_ = new CajaDecimal(this);
    textDosis_->setObjectName(QStringLiteral("TextDosisHectolitro"));
    textPs_ = new CajaEntera(this);
    textPs_->setObjectName(QStringLiteral("TextPs"));
    textPs_->AdmitePunto();
    textPs_->setToolTip(QStringLiteral("Plazo de seguridad en dias"));
    comboCultivo_ = CreaComboElegir(this, "ComboCultivo", 18);
    // A pest's common name runs longer than a crop's.
    comboPlagas_ = CreaComboElegir(this, "ComboPlagas", 21);
    comboUnidad_ = CreaComboElegir(this, "ComboUnidad", 8);
    comboUnidadEnvase_ = CreaComboElegir(this, "ComboUnidadEnvase", 6);
    comboPeligrosidad_ = CreaComboElegir(this, "ComboPeligrosidad", 18);
    liquido_ = new QRadioButton(QStringLiteral("Líquido"), this);
    liquido_->setObjectName(QStringLiteral("OptionLiquido"));
    solido_ = new QRadioButton(QStringLiteral("Sólido"), this);
    solido_->setObjectName(QStringLiteral("OptionSolido"));
    gas_ = new QRadioButton(QStringLiteral("Gaseoso"), this);
    gas_->setObjectName(QStringLiteral("OptionGas"));

    aceptar_ = BotonIcono(this, "Aceptar", QStringLiteral("OK"), QStringLiteral("Aceptar"));
    cancelar_ = BotonIcono(this, "Cancelar", QStringLiteral("X"), QStringLiteral("Cancelar"));
    botonCategoria_ = BotonIcono(this, "BotonCategoria", QStringLiteral("+"),
                                 QStringLiteral("Agregar una nueva categoría"), 20);
    botonSubcategoria_ = BotonIcono(this, "BotonSubcategoria", QStringLiteral("+"),
                                    QStringLiteral("Agregar producto a la lista"), 20);
    botonPerjudicial_ = BotonIcono(this, "BotonPerjudicial", QStringLiteral("+"),
                                   QStringLiteral("Agregar nueva plaga"), 20);
    botonCultivo_ = BotonIcono(this, "BotonCultivo", QStringLiteral("+"), QStringLiteral("Agregar nuevo cultivo"), 20);
    agregarArchivo_ = BotonIcono(this, "AgregarArchivo", QStringLiteral("..."),
                                 QStringLiteral("Agregar ruta del archivo"), 20);
    botonMinisterio_ = BotonIcono(
        this, "BotonMinisterio", QStringLiteral("M"),
        QStringLiteral("Ir a la ficha del producto a la página web del Ministerio de Agricultura"), 20);
    botonLmr_ = BotonIcono(this, "BotonLMR", QStringLiteral("L"), QStringLiteral("Ver página"), 20);
    for (QPushButton* b : {aceptar_, cancelar_, botonCategoria_, botonSubcategoria_, botonPerjudicial_,
                           botonCultivo_, agregarArchivo_, botonMinisterio_, botonLmr_})
        b->setFlat(true);
    commandListado_ = Boton(this, "CommandListado", QStringLiteral("Ir al listado de productos fitosanitarios"));
}

void FormGesFitosanitarios::Coloca()
{
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(label13_);
    arriba->addStretch();
    arriba->addWidget(label17_);

    auto* datos = new QGridLayout;
    int f = 0;
    // A box with no button beside it takes the buttons' column too: the
    // holder's and the other names' room.
    auto fila = [&](const QString& texto, QWidget* control, QWidget* boton = nullptr, int columna = 0) {
        datos->addWidget(EtiquetaFitosanitario(this, texto, control), f, columna);
        datos->addWidget(control, f, columna + 1, 1, boton ? 1 : 2);
        if (boton)
            datos->addWidget(boton, f, columna + 2);
    };
    fila(QStringLiteral("Seleccionar categoría del producto"), comboCategoria_, botonCategoria_);
    fila(QStringLiteral("Categoría por defecto"), textCategoriaDefecto_, nullptr, 3);
    ++f;
    fila(QStringLiteral("Elija un producto de la lista de subcategorías"), comboSubcategoria_, botonSubcategoria_);
    fila(QStringLiteral("Nº registro"), textRegistro_, botonMinisterio_, 3);
    ++f;
    fila(QStringLiteral("Formulado"), textMa_);
    fila(QStringLiteral("Titular del producto"), textTitular_, nullptr, 3);
    ++f;
    fila(QStringLiteral("Cultivo"), comboCultivo_, botonCultivo_);
    fila(QStringLiteral("Plaga - enfermedad a tratar"), comboPlagas_, botonPerjudicial_, 3);
    ++f;
    auto* dosis = new QHBoxLayout;
    dosis->addWidget(textDosis_);
    dosis->addWidget(comboUnidad_);
    datos->addWidget(EtiquetaFitosanitario(this, QStringLiteral("Dosis"), textDosis_), f, 0);
    datos->addLayout(dosis, f, 1);
    auto* ps = new QLabel(QStringLiteral("Plazo de S."), this);
    ps->setToolTip(QStringLiteral("Plazo de seguridad en días"));
    datos->addWidget(ps, f, 3);
    datos->addWidget(textPs_, f, 4);
    ++f;
    fila(QStringLiteral("L.M.R."), textLmr_, botonLmr_);
    fila(QStringLiteral("Tipo de aplicación"), textAplicacion_, nullptr, 3);
    ++f;
    fila(QStringLiteral("Peligrosidad"), comboPeligrosidad_);
    auto* envase = new QHBoxLayout;
    envase->addWidget(textEnvase_);
    envase->addWidget(comboUnidadEnvase_);
    datos->addWidget(EtiquetaFitosanitario(this, QStringLiteral("Tipo envase"), textEnvase_), f, 3);
    datos->addLayout(envase, f, 4);
    ++f;
    fila(QStringLiteral("Precio unitario"), textPrecio_);
    auto* estado = new QHBoxLayout;
    estado->addWidget(new QLabel(QStringLiteral("Estado del producto"), this));
    estado->addWidget(liquido_);
    estado->addWidget(solido_);
    estado->addWidget(gas_);
    datos->addLayout(estado, f, 3, 1, 2);
    ++f;
    fila(QStringLiteral("Documento asociado"), textFicha_, agregarArchivo_);
    datos->setColumnStretch(1, 1);
    datos->setColumnStretch(4, 1);

    auto* ordenes = new QHBoxLayout;
    ordenes->addWidget(commandListado_);
    ordenes->addStretch();
    ordenes->addWidget(aceptar_);
    ordenes->addWidget(cancelar_);
    ColumnaEditor(this, {arriba, datos}, textObservaciones_, ordenes);
    resize(900, 520);
}

void FormGesFitosanitarios::Conecta()
{
    const std::pair<QLineEdit*, QString Fitosanitario::*> textos[] = {
        {textRegistro_, &Fitosanitario::RegistroFitosanitario},   {textMa_, &Fitosanitario::FormuladoFitosanitario},
        {textTitular_, &Fitosanitario::TitularFitosanitario},     {textEnvase_, &Fitosanitario::EnvaseFitosanitario},
        {textLmr_, &Fitosanitario::LmrFitosanitario},             {textAplicacion_, &Fitosanitario::AplicacionFitosanitario},
    };
    for (const auto& [caja, campo] : textos) {
        LigaTexto(caja, campo);
        MarcaAlTocar(caja);
    }
    LigaTexto(textObservaciones_, &Fitosanitario::ObservacionesFitosanitario);
    MarcaAlTocar(textObservaciones_);
    MarcaAlTocar(textCategoriaDefecto_);
    LigaNumero(textPrecio_, &Fitosanitario::PrecioFitosanitario);
    LigaNumero(textDosis_, &Fitosanitario::DosisFitosanitario);
    for (QLineEdit* caja : {static_cast<QLineEdit*>(textPrecio_), static_cast<QLineEdit*>(textDosis_),
                            static_cast<QLineEdit*>(textPs_)}) {
        MarcaAlPulsar(caja);
        SeleccionaAlEntrar(caja);
    }
    SeleccionaAlEntrar(textRegistro_);
    // Every accepted change of the interval is stored at once.
    connect(textPs_, &CajaDecimal::Modificada, this, [this] {
        if (Rellenando() || !Abierto())
            return;
        Registro().PlazoSeguridadFitosanitario = textPs_->ValorEntero();
        Modifica();
    });
    AlMostrar([this] { textPs_->EstableceTexto(TextoCaja(Registro().PlazoSeguridadFitosanitario)); });
    // The residue limit keeps the decimal comma.
    connect(textLmr_, &QLineEdit::editingFinished, this, [this] {
        if (textLmr_->text().contains(QLatin1Char('.')))
            textLmr_->setText(QString(textLmr_->text()).replace(QLatin1Char('.'), QLatin1Char(',')));
    });

    auto* estados = new QButtonGroup(this);
    int n = 0;
    for (QRadioButton* b : {liquido_, solido_, gas_}) {
        estados->addButton(b);
        const qint16 estado = qint16(++n);
        LigaOpcion(b, &Fitosanitario::EstadoFitosanitario, estado);
    }

    const std::pair<ComboElegir*, QString Fitosanitario::*> listas[] = {
        {comboSubcategoria_, &Fitosanitario::NombreComercialFitosanitario},
        {comboCultivo_, &Fitosanitario::CultivoFitosanitario},
        {comboPlagas_, &Fitosanitario::PlagaFitosanitario},
        {comboUnidad_, &Fitosanitario::UnidadDosisFitosanitario},
        {comboUnidadEnvase_, &Fitosanitario::UnidadEnvaseFitosanitario},
        {comboPeligrosidad_, &Fitosanitario::PeligrosidadFitosanitario},
    };
    for (const auto& [lista, campo] : listas)
        LigaEleccion(lista, &ComboElegir::Elegido, campo);
    connect(comboSubcategoria_, &ComboElegir::Elegido, this, [this](int, const QString& texto) {
        comboCategoria_->setEditText(CategoriaDeSubcategoria(m_, texto));
    });
    connect(comboPeligrosidad_, &ComboElegir::Elegido, this,
            [this](int indice, const QString&) { comboPeligrosidad_->setToolTip(AyudaPeligrosidad(indice)); });
    connect(comboCategoria_, &QComboBox::activated, this, [this](int indice) {
        LlenaSubcategorias(comboCategoria_->itemText(indice));
        Modifica();
    });

    CadenaConEnter({textRegistro_, textEnvase_, textPrecio_, textCategoriaDefecto_, comboSubcategoria_, textMa_,
                    textTitular_, textPs_, comboCultivo_, comboPlagas_, textDosis_, comboUnidad_, textLmr_,
                    textAplicacion_, comboPeligrosidad_, textFicha_, textObservaciones_, aceptar_});
    CadenaConEnter({comboUnidadEnvase_, comboCategoria_, textCategoriaDefecto_});
    SiguienteConEnter(agregarArchivo_, textObservaciones_);
    AceptaConEnter(aceptar_, [this] { Acepta(); });

    connect(aceptar_, &QPushButton::clicked, this, &FormGesFitosanitarios::Acepta);
    connect(cancelar_, &QPushButton::clicked, this, &FormGesFitosanitarios::Cancela);
    connect(botonCategoria_, &QPushButton::clicked, this, [this] { NuevaCategoria(m_, 4, this); });
    connect(botonSubcategoria_, &QPushButton::clicked, this, [this] { NuevaSubcategoria(m_, 3, this); });
    connect(botonPerjudicial_, &QPushButton::clicked, this, [this] { NuevaPlaga(m_, 7, this); });
    connect(botonCultivo_, &QPushButton::clicked, this, [this] { AbreCultivoNuevo(m_, 9, this); });
    connect(agregarArchivo_, &QPushButton::clicked, this, &FormGesFitosanitarios::AbreFicha);
    connect(botonMinisterio_, &QPushButton::clicked, this, [this] {
        QString registro = textRegistro_->text();
        if (registro.isEmpty())
            return;
        const qsizetype coma = registro.indexOf(QLatin1Char(','));
        if (coma >= 0) {
            registro[coma] = QLatin1Char('.');
            textRegistro_->setText(registro);
        }
        if (HayRed())
            AbrePagina(DireccionFicha(registro));
    });
    connect(commandListado_, &QPushButton::clicked, this, &FormGesFitosanitarios::AbreListado);
    connect(botonLmr_, &QPushButton::clicked, this, [] {
        if (HayRed())
            AbrePagina(kPaginaLmr);
    });
}

void FormGesFitosanitarios::LlenaSubcategorias(const QString& categoria)
{
    comboSubcategoria_->clear();
    comboSubcategoria_->addItems(SubcategoriasDeGasto(m_, categoria));
    comboSubcategoria_->EstableceTexto(kSeleccionSubcategoriaProducto);
}

// The harmful agents (kinds 1 to 4) by their label, as the treatment editor
// names the pest it looks products up by.
void FormGesFitosanitarios::LlenaPlagas()
{
    QStringList plagas;
    for (const Plaga& p : m_.Plagas)
        if (p.TipoPlaga >= 1 && p.TipoPlaga <= 4)
            plagas << EtiquetaPlagaCultivo(p.NombreComunPlaga, p.NombreCientificoPlaga);
    comboPlagas_->clear();
    comboPlagas_->addItems(plagas);
}

void FormGesFitosanitarios::AlAbrir()
{
    label17_->setText(QStringLiteral("Nº") + TextoNumero(Fila()));
    liquido_->setChecked(true);
    comboCultivo_->clear();
    comboCultivo_->addItems(TextosColumna(m_.Cultivos, &Cultivo::NombreCultivo));
    LlenaPlagas();
    comboUnidadEnvase_->clear();
    comboUnidadEnvase_->addItems(UnidadesEnvase());
    comboUnidad_->clear();
    comboUnidad_->addItems(UnidadesDosis());
    comboPeligrosidad_->clear();
    comboPeligrosidad_->addItems(Peligrosidades());

    const bool nueva = EsNueva() || !Fila();
    const Fitosanitario vacio;
    const Fitosanitario& r = Fila() ? Registro() : vacio;
    // A new product opens on the plant-protection category when there is
    // one, so that its expense articles are listed at once; it is stored
    // only with the product.
    const QString categoria = nueva ? CategoriaInicial(m_, QStringLiteral("Fitosanitarios")) : r.CategoriaFitosanitario;
    textCategoriaDefecto_->setText(categoria);
    LlenaComboCategoriaProducto(m_, comboCategoria_, categoria);
    LlenaSubcategorias(categoria);
    if (nueva) {
        comboCultivo_->EstableceTexto(kSeleccionaCultivoProducto);
        comboPlagas_->EstableceTexto(kSeleccionaPlagaProducto);
        comboUnidadEnvase_->EstableceTexto(QStringLiteral("Kg."));
        comboUnidad_->EstableceTexto(QStringLiteral("%"));
        comboPeligrosidad_->EstableceTexto(kSinPeligrosidad);
    } else {
        // A product without a state shows "Líquido".
        if (r.EstadoFitosanitario == 2)
            solido_->setChecked(true);
        else if (r.EstadoFitosanitario == 3)
            gas_->setChecked(true);
        comboSubcategoria_->EstableceTexto(r.NombreComercialFitosanitario);
        comboCultivo_->EstableceTexto(r.CultivoFitosanitario);
        comboPlagas_->EstableceTexto(r.PlagaFitosanitario);
        comboUnidadEnvase_->EstableceTexto(r.UnidadEnvaseFitosanitario);
        comboUnidad_->EstableceTexto(r.UnidadDosisFitosanitario);
        comboPeligrosidad_->EstableceTexto(r.PeligrosidadFitosanitario.isEmpty() ? kSinPeligrosidad
                                                                                 : r.PeligrosidadFitosanitario);
    }
    MuestraFicha();
}

// The accept takes the state chosen and what the lists show; a list still
// on its prompt leaves its column as it was.
bool FormGesFitosanitarios::Comprueba()
{
    Fitosanitario& r = Registro();
    r.EstadoFitosanitario = solido_->isChecked() ? 2 : gas_->isChecked() ? 3 : 1;
    const std::pair<QString, QString Fitosanitario::*> listas[] = {
        {comboSubcategoria_->TextoElegido(), &Fitosanitario::NombreComercialFitosanitario},
        {comboCultivo_->TextoElegido(), &Fitosanitario::CultivoFitosanitario},
        {comboPlagas_->TextoElegido(), &Fitosanitario::PlagaFitosanitario},
        {comboUnidadEnvase_->TextoElegido(), &Fitosanitario::UnidadEnvaseFitosanitario},
        {comboUnidad_->TextoElegido(), &Fitosanitario::UnidadDosisFitosanitario},
        {comboCategoria_->currentText(), &Fitosanitario::CategoriaFitosanitario},
    };
    for (const auto& [texto, campo] : listas)
        if (!EsAvisoProducto(texto))
            r.*campo = texto;
    return true;
}

void FormGesFitosanitarios::Graba()
{
    GrabaFicheroFitosanitarios(m_);
}

void FormGesFitosanitarios::AlCerrar()
{
    ed_.Seleccion = 0;
    for (QComboBox* c : findChildren<QComboBox*>())
        c->hidePopup();
    // The catalogue names a product by its label, the treatments and the
    // orders by its commercial name.
    if (ed_.Origen == 7)
        Ventanas::RellenaOrigen(Llamadores(), ed_.Origen, m_.Fitosanitarios, [](const Fitosanitario& f) {
            return EtiquetaProductoPlagaCultivo(f.NombreComercialFitosanitario, f.FormuladoFitosanitario);
        });
    else
        Ventanas::RellenaOrigen(Llamadores(), ed_.Origen, m_.Fitosanitarios,
                                &Fitosanitario::NombreComercialFitosanitario);
}

const TablaLlamadores& FormGesFitosanitarios::Llamadores()
{
    const auto aviso = [](int n) { return QStringLiteral("Selecciona el producto nº") + QString::number(n); };
    static const TablaLlamadores tabla{{1, "FormGesTratamientos", "ComboProducto1", aviso(1)},
                                       {2, "FormGesTratamientos", "ComboProducto2", aviso(2)},
                                       {3, "FormGesTratamientos", "ComboProducto3", aviso(3)},
                                       {8, "FormGesTratamientos", "ComboProducto4", aviso(4)},
                                       {10, "FormGesTratamientos", "ComboProducto5", aviso(5)},
                                       {11, "FormGesTratamientos", "ComboProducto6", aviso(6)},
                                       {4, "FormGesOrden", "ComboProducto1", aviso(1)},
                                       {5, "FormGesOrden", "ComboProducto2", aviso(2)},
                                       {6, "FormGesOrden", "ComboProducto3", aviso(3)},
                                       {9, "FormGesOrden", "ComboProducto4", aviso(4)},
                                       {12, "FormGesOrden", "ComboProducto5", aviso(5)},
                                       {13, "FormGesOrden", "ComboProducto6", aviso(6)},
                                       {7, "FormGesPlagasCultivo", "ComboProductos"}};
    return tabla;
}

void FormGesFitosanitarios::MuestraFicha()
{
    textFicha_->setText(Fila() ? NombreDeRuta(Registro().FichaFitosanitario) : QString());
}

void FormGesFitosanitarios::AbreFicha()
{
    if (!Abierto())
        return;
    EligeFichero(m_, DestinoFichero::FichaFitosanitario, Fila(), 0, this);
    MuestraFicha();
}

bool FormGesFitosanitarios::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == this && e->type() == QEvent::MouseMove)
        ApagaEnlaces(this);
    return EditorTabla<Fitosanitario>::eventFilter(objeto, e);
}

// A pick in the authorised-products list fills the register's data as if
// typed; the commercial name reaches the product at the accept, like a pick.
void FormGesFitosanitarios::AbreListado()
{
    FormGesLista::Abre(
        m_,
        [this](const ProductoAutorizado& p) {
            textRegistro_->setText(p.RegistroProductoAutorizado);
            comboSubcategoria_->EstableceTexto(p.NombreProductoAutorizado);
            textMa_->setText(p.FormuladoProductoAutorizado);
            textTitular_->setText(p.EmpresaProductoAutorizado);
            Modifica();
        },
        this);
}
