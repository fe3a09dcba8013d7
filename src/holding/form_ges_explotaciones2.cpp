#include "holding/form_ges_explotaciones2.h"

#include "core/modelo.h"
#include "core/nombres_ficheros.h"
#include "core/rutas.h"
#include "masters/masters.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "ventanas/servicios.h"
#include "ventanas/ventanas.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <memory>

const QString FormGesExplotaciones2::kSeleccionaGrupo = QStringLiteral("Selecciona un grupo");
const QString FormGesExplotaciones2::kSeleccionaAdministrador = QStringLiteral("Selecciona administrador");
const QString FormGesExplotaciones2::kGruposDestinatario = QStringLiteral("GRUPOS DE DESTINATARIO");

namespace {

const QString kRiesgo = QStringLiteral(
    "Evaluación del riesgo medioambiental en la utilización de productos fitosanitarios en el supuesto de "
    "encontrarse la explotación en una zona sometida a algún tipo de protección medioambiental");

// The farms of a holding carry its name, which their printouts and reports
// show: after a rename every farm of the holding, in its farms file and in
// memory when it is the current holding, names the holding as it is now. A
// failed write is told as any other; the rename itself stands.
void SigueNombreEnFincas(Modelo& m, int fila)
{
    const QString nombre = m.Explotaciones[fila].NombreExplotacion;
    if (fila == m.ExplotacionActual)
        for (Finca& f : m.Fincas)
            f.ExplotacionFinca = nombre;
    auto otra = std::make_unique<Modelo>();
    otra->RutaPrograma = m.RutaPrograma;
    otra->AvisoErrorGrabacion = m.AvisoErrorGrabacion;
    otra->Explotaciones.Crece();
    otra->Explotaciones[1] = m.Explotaciones[fila];
    otra->ExplotacionActual = 1;
    PreparaRutaExplotacion(*otra);
    LeeFicheroFincas(*otra);
    bool cambio = false;
    for (Finca& f : otra->Fincas) {
        cambio = cambio || f.ExplotacionFinca != nombre;
        f.ExplotacionFinca = nombre;
    }
    if (cambio)
        GrabaFicheroFincas(*otra);
}

// The name a file of the holding folder takes when the holding is renamed,
// or "" when the file is none of the holding's or its campaigns' files.
// Holding files end in the cleaned holding name + ".Exp"; campaign files in
// the cleaned holding name + " Ejercicio " + the cleaned campaign name +
// ".Cam", so the campaign part is kept whatever the campaign is called.
QString NombreRenombrado(const QString& fichero, const QString& antiguo, const QString& nuevo)
{
    QStringList palabras = PalabrasFicherosExplotacion();
    // The campaign list may also be found under the decomposed spelling.
    palabras << QStringLiteral("Campan\u0303as ");
    for (const QString& palabra : palabras)
        if (fichero == palabra + antiguo + QStringLiteral(".Exp"))
            return palabra + nuevo + QStringLiteral(".Exp");
    const QString ejercicio = QStringLiteral(" Ejercicio ");
    for (const QString& palabra : PalabrasFicherosCampaña()) {
        const QString inicio = palabra + antiguo + ejercicio;
        if (fichero.startsWith(inicio) && fichero.endsWith(QStringLiteral(".Cam")))
            return palabra + nuevo + ejercicio + fichero.mid(inicio.size());
    }
    return {};
}

QLabel* Etiqueta(QWidget* padre, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    l->setWordWrap(true);
    return l;
}

} // namespace

FormGesExplotaciones2::FormGesExplotaciones2(Modelo& m, QWidget* padre)
    : EditorTabla<Explotacion>(m, m.EdicionExplotacion, m.Explotaciones, padre)
{
    setObjectName(QStringLiteral("FormGesExplotaciones2"));
    // The editors it opens refill its lists.
    Ventanas::Registra(this);
    setWindowTitle(QStringLiteral("Explotaciones"));
    CreaControles();
    ColocaControles();
    Conecta();
    Liga();
    Inicia();
}

void FormGesExplotaciones2::CreaControles()
{
    // Created in the order Tab follows.
    textNombre_ = Caja("TextNombreExplotacion");
    c_.registro = Caja("TextRegistroExplotacion");
    c_.cif = Caja("TextCifExplotacion");
    c_.telefono1 = Caja("TextTelefono1Explotacion");
    c_.telefono2 = Caja("TextTelefono2Explotacion");
    c_.domicilio = Caja("TextDomicilioExplotacion");
    c_.codigoPostal = Caja("TextCodigoPostalExplotacion");
    c_.poblacion = Caja("TextPoblacionExplotacion");
    c_.provincia = Caja("TextProvinciaExplotacion");
    c_.correo = Caja("TextCorreoExplotacion");
    c_.web = Caja("TextWebExplotacion");
    comboGrupos_ = new ComboElegir(this);
    comboGrupos_->setObjectName(QStringLiteral("ComboGrupos"));
    comboRepresentante_ = new ComboElegir(this);
    comboRepresentante_->setObjectName(QStringLiteral("ComboRepresentante"));
    c_.observaciones = Caja("TextObservacionesExplotacion");

    label17_ = new QLabel(this);
    label17_->setObjectName(QStringLiteral("Label17"));

    // The administrator is a recipient; the group narrows the list.
    c_.grupos = new QPushButton(QStringLiteral("Grupos"), this);
    c_.grupos->setObjectName(QStringLiteral("BotonDestinatario"));
    c_.grupos->setToolTip(QStringLiteral("Grupos de destinatarios"));
    c_.representante = new QPushButton(QStringLiteral("Nuevo"), this);
    c_.representante->setObjectName(QStringLiteral("BotonRepresentante"));
    c_.representante->setToolTip(QStringLiteral("Nuevo administrador"));
    c_.verArchivo = new QPushButton(QStringLiteral("Ver"), this);
    c_.verArchivo->setObjectName(QStringLiteral("VerArchivo"));
    c_.verArchivo->setToolTip(QStringLiteral("Ver ficha del administrador"));

    // Pest management under RD 1311/2012.
    c_.gestionPlagas = new QGroupBox(this);
    auto marca = [this](const char* nombre, const QString& texto) {
        auto* c = new QCheckBox(texto, c_.gestionPlagas);
        c->setObjectName(QString::fromUtf8(nombre));
        return c;
    };
    c_.gestion = marca("CheckGestion", QStringLiteral("EXPLOTACIÓN REALIZA GESTION DE PLAGAS (Art. 10.2. "
                                                      "R.D. 1311/2012). Marcar a la derecha tipo de gestión"));
    c_.ecologica = marca("CheckEcológica", QStringLiteral("Agricultura ecológica (AE)"));
    c_.integrada = marca("CheckIntegrada", QStringLiteral("Producción integrada (PI)"));
    c_.certificacion = marca("CheckCertificacion", QStringLiteral("Certificación privada (CP)"));
    c_.atria = marca("CheckAtria", QStringLiteral("Atria (Atrias)"));
    c_.otras = marca("CheckOtras", QStringLiteral("Asistida de un asesor (A)"));
    c_.baja = marca("CheckBaja", QStringLiteral("EXPLOTACIÓN DE BAJA UTILIZACIÓN DE PRODUCTOS "
                                                "FITOSANITARIOS (Art. 10.3 del R.D. 1311/2012)"));
    c_.gestion->setStyleSheet(QStringLiteral("font-weight: bold"));
    c_.baja->setStyleSheet(QStringLiteral("font-weight: bold"));

    c_.etiquetaRiesgo = Etiqueta(this, kRiesgo);
    c_.riesgo = Caja("TextRiesgoExplotacion");

    c_.ayuda = new QPushButton(this);
    c_.ayuda->setObjectName(QStringLiteral("BotonAyuda"));
    c_.ayuda->setToolTip(QStringLiteral("Ayuda"));
    c_.ayuda->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    c_.excento = new QPushButton(QStringLiteral("Cultivos exentos"), this);
    c_.excento->setObjectName(QStringLiteral("BotonExcento"));
    c_.excento->setToolTip(QStringLiteral("Cultivos exentos de la gestión de plagas"));
    c_.verFicha = new QPushButton(QStringLiteral("Memoria"), this);
    c_.verFicha->setObjectName(QStringLiteral("VerFicha"));
    c_.verFicha->setToolTip(QStringLiteral("Memoria de la gestión de plagas"));
    aceptar_ = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar_->setObjectName(QStringLiteral("AceptarExplotacion"));
    c_.cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    c_.cancelar->setObjectName(QStringLiteral("Cancelar"));
}

void FormGesExplotaciones2::ColocaControles()
{
    auto* todo = new QVBoxLayout(this);
    auto* datos = new QGridLayout;
    todo->addLayout(datos);

    datos->addWidget(label17_, 0, 3, Qt::AlignRight);
    datos->addWidget(Etiqueta(this, QStringLiteral("Nombre del titular o denominación de la empresa")), 1, 0, 1, 3);
    datos->addWidget(Etiqueta(this, QStringLiteral("Nº de registro")), 1, 3);
    datos->addWidget(textNombre_, 2, 0, 1, 3);
    datos->addWidget(c_.registro, 2, 3);
    datos->addWidget(Etiqueta(this, QStringLiteral("NIF o CIF")), 3, 0);
    datos->addWidget(Etiqueta(this, QStringLiteral("Teléfono 1")), 3, 1);
    datos->addWidget(Etiqueta(this, QStringLiteral("Teléfono 2")), 3, 2);
    datos->addWidget(c_.cif, 4, 0);
    datos->addWidget(c_.telefono1, 4, 1);
    datos->addWidget(c_.telefono2, 4, 2);
    datos->addWidget(Etiqueta(this, QStringLiteral("Domicilio fiscal")), 5, 0, 1, 2);
    datos->addWidget(Etiqueta(this, QStringLiteral("Cp")), 5, 2);
    datos->addWidget(Etiqueta(this, QStringLiteral("Población")), 5, 3);
    datos->addWidget(c_.domicilio, 6, 0, 1, 2);
    datos->addWidget(c_.codigoPostal, 6, 2);
    datos->addWidget(c_.poblacion, 6, 3);
    datos->addWidget(Etiqueta(this, QStringLiteral("Provincia")), 7, 0);
    datos->addWidget(Etiqueta(this, QStringLiteral("Correo electrónico")), 7, 1);
    datos->addWidget(Etiqueta(this, QStringLiteral("Página web")), 7, 2, 1, 2);
    datos->addWidget(c_.provincia, 8, 0);
    datos->addWidget(c_.correo, 8, 1);
    datos->addWidget(c_.web, 8, 2, 1, 2);

    auto* filaGrupo = new QHBoxLayout;
    filaGrupo->addWidget(Etiqueta(this, QStringLiteral("Filtrar administrador por grupos")), 1);
    filaGrupo->addWidget(c_.grupos);
    auto* filaAdministrador = new QHBoxLayout;
    filaAdministrador->addWidget(Etiqueta(this, QStringLiteral("Nombre del administrador en caso de empresa")), 1);
    filaAdministrador->addWidget(c_.representante);
    filaAdministrador->addWidget(c_.verArchivo);
    datos->addLayout(filaGrupo, 9, 0, 1, 2);
    datos->addLayout(filaAdministrador, 9, 2, 1, 2);
    datos->addWidget(comboGrupos_, 10, 0, 1, 2);
    datos->addWidget(comboRepresentante_, 10, 2, 1, 2);
    datos->addWidget(Etiqueta(this, QStringLiteral("Observaciones y otros datos")), 11, 0, 1, 4);
    datos->addWidget(c_.observaciones, 12, 0, 1, 4);
    for (int c = 0; c < 4; ++c)
        datos->setColumnStretch(c, 1);

    auto* capaGestion = new QGridLayout(c_.gestionPlagas);
    capaGestion->addWidget(c_.gestion, 0, 0, 5, 1);
    capaGestion->addWidget(c_.ecologica, 0, 1);
    capaGestion->addWidget(c_.integrada, 1, 1);
    capaGestion->addWidget(c_.certificacion, 2, 1);
    capaGestion->addWidget(c_.atria, 3, 1);
    capaGestion->addWidget(c_.otras, 4, 1);
    capaGestion->addWidget(c_.baja, 5, 0, 1, 2);
    todo->addWidget(c_.gestionPlagas);

    todo->addWidget(c_.etiquetaRiesgo);
    todo->addWidget(c_.riesgo);

    auto* botones = new QHBoxLayout;
    botones->addWidget(c_.ayuda);
    botones->addWidget(c_.excento);
    botones->addWidget(c_.verFicha);
    botones->addStretch();
    botones->addWidget(aceptar_);
    botones->addWidget(c_.cancelar);
    todo->addLayout(botones);
}

void FormGesExplotaciones2::Conecta()
{
    connect(c_.grupos, &QPushButton::clicked, this, [this] { AbreGrupos(m_, 5, this); });
    connect(c_.representante, &QPushButton::clicked, this, [this] { NuevoDestinatario(m_, 3, this); });
    connect(c_.verArchivo, &QPushButton::clicked, this,
            [this] { VerDestinatario(m_, 17, comboRepresentante_->currentText(), this); });

    // Enter moves on, never accepts; on the accept button it accepts.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    AceptaConEnter(aceptar_, [this] { aceptar_->click(); });
    CadenaConEnter({textNombre_, c_.registro, c_.cif, c_.telefono1, c_.telefono2, c_.domicilio, c_.codigoPostal,
                    c_.poblacion, c_.provincia, c_.correo});
    // From the e-mail Enter goes back to the first telephone, not on to the web.
    SiguienteConEnter(c_.correo, c_.telefono1);
    SiguienteConEnter(c_.web, comboRepresentante_);
    SiguienteConEnter(comboGrupos_, comboRepresentante_);
    SiguienteConEnter(comboRepresentante_, c_.observaciones);
    SiguienteConEnter(c_.observaciones, aceptar_);
    SiguienteConEnter(c_.riesgo, aceptar_);

    connect(comboGrupos_, &ComboElegir::Elegido, this, [this](int, const QString& t) { EligeGrupo(t); });
    connect(comboRepresentante_, &ComboElegir::Elegido, this, [this](int, const QString& t) { EligeAdministrador(t); });
    connect(aceptar_, &QPushButton::clicked, this, [this] { Acepta(); });
    connect(c_.cancelar, &QPushButton::clicked, this, [this] { Cancela(); });
    connect(c_.ayuda, &QPushButton::clicked, this, [this] { MuestraAyuda(m_, 6, this); });
    connect(c_.excento, &QPushButton::clicked, this,
            [this] { AbreDocumentoPrograma(QStringLiteral("Cultivos exentos.pdf")); });
    connect(c_.verFicha, &QPushButton::clicked, this,
            [this] { AbreDocumentoPrograma(QStringLiteral("Memoria.rtf")); });
}

void FormGesExplotaciones2::Liga()
{
    LigaTexto(textNombre_, &Explotacion::NombreExplotacion);
    LigaTexto(c_.registro, &Explotacion::RegistroExplotacion);
    LigaTexto(c_.cif, &Explotacion::CifExplotacion);
    LigaTexto(c_.telefono1, &Explotacion::Telefono1Explotacion);
    LigaTexto(c_.telefono2, &Explotacion::Telefono2Explotacion);
    LigaTexto(c_.domicilio, &Explotacion::DomicilioExplotacion);
    LigaTexto(c_.codigoPostal, &Explotacion::CodigoPostalExplotacion);
    LigaTexto(c_.poblacion, &Explotacion::PoblacionExplotacion);
    LigaTexto(c_.provincia, &Explotacion::ProvinciaExplotacion);
    LigaTexto(c_.correo, &Explotacion::CorreoExplotacion);
    LigaTexto(c_.web, &Explotacion::WebExplotacion);
    LigaTexto(c_.observaciones, &Explotacion::ObservacionesExplotacion);
    LigaTexto(c_.riesgo, &Explotacion::RiesgoExplotacion);
    LigaMarca(c_.gestion, &Explotacion::GestionPlagasExplotacion);
    LigaMarca(c_.baja, &Explotacion::BajaUtilizacionExplotacion);
    LigaMarca(c_.ecologica, &Explotacion::EcologicaExplotacion);
    LigaMarca(c_.integrada, &Explotacion::IntegradaExplotacion);
    LigaMarca(c_.certificacion, &Explotacion::CertificacionExplotacion);
    LigaMarca(c_.atria, &Explotacion::AtriaExplotacion);
    LigaMarca(c_.otras, &Explotacion::AsistidaAsesorExplotacion);
    AlMostrar([this] { MuestraListas(); });
}

QLineEdit* FormGesExplotaciones2::Caja(const char* nombre)
{
    auto* caja = new QLineEdit(this);
    caja->setObjectName(QString::fromUtf8(nombre));
    return caja;
}

void FormGesExplotaciones2::CopiaSeleccion()
{
    // What the copy takes: the holder's data, the flags, the risk text and
    // the group; the zones and water points are the holding's own.
    const Explotacion& o = m_.Explotaciones[ed_.Seleccion];
    Explotacion& r = Registro();
    r.NombreExplotacion = o.NombreExplotacion;
    r.RegistroExplotacion = o.RegistroExplotacion;
    r.CifExplotacion = o.CifExplotacion;
    r.DomicilioExplotacion = o.DomicilioExplotacion;
    r.CodigoPostalExplotacion = o.CodigoPostalExplotacion;
    r.PoblacionExplotacion = o.PoblacionExplotacion;
    r.ProvinciaExplotacion = o.ProvinciaExplotacion;
    r.CorreoExplotacion = o.CorreoExplotacion;
    r.Telefono1Explotacion = o.Telefono1Explotacion;
    r.Telefono2Explotacion = o.Telefono2Explotacion;
    r.WebExplotacion = o.WebExplotacion;
    r.RepresentanteExplotacion = o.RepresentanteExplotacion;
    r.ObservacionesExplotacion = o.ObservacionesExplotacion;
    r.BajaUtilizacionExplotacion = o.BajaUtilizacionExplotacion;
    r.GestionPlagasExplotacion = o.GestionPlagasExplotacion;
    r.EcologicaExplotacion = o.EcologicaExplotacion;
    r.IntegradaExplotacion = o.IntegradaExplotacion;
    r.CertificacionExplotacion = o.CertificacionExplotacion;
    r.AtriaExplotacion = o.AtriaExplotacion;
    r.AsistidaAsesorExplotacion = o.AsistidaAsesorExplotacion;
    r.RiesgoExplotacion = o.RiesgoExplotacion;
    r.GrupoExplotacion = o.GrupoExplotacion;
}

void FormGesExplotaciones2::AlAbrir()
{
    label17_->setText(QStringLiteral("Nº") + QString::number(Fila()));
    QStringList grupos;
    for (const Grupo& g : m_.Grupos)
        grupos << g.NombreGrupo;
    comboGrupos_->clear();
    comboGrupos_->addItems(grupos);
    QStringList destinatarios;
    for (const Destinatario& d : m_.Destinatarios)
        destinatarios << d.NombreDestinatario;
    comboRepresentante_->clear();
    comboRepresentante_->addItems(destinatarios);
    // A new holding (a copy too) starts with pest management assisted by an
    // adviser, and that counts as a change.
    if (Fila() && EsNueva()) {
        Registro().GestionPlagasExplotacion = -1;
        Registro().AsistidaAsesorExplotacion = -1;
        ed_.Modificado = -1;
    }
}

QString FormGesExplotaciones2::GrupoDeDestinatario(const QString& nombre) const
{
    for (const Destinatario& d : m_.Destinatarios)
        if (d.NombreDestinatario == nombre)
            return d.GrupoDestinatario;
    return kGruposDestinatario;
}

void FormGesExplotaciones2::MuestraListas()
{
    if (EsNueva() && !EsCopia()) {
        comboRepresentante_->EstableceTexto(kSeleccionaAdministrador);
        comboGrupos_->EstableceTexto(m_.NumDestinatarios() > 0 ? GrupoDeDestinatario(kSeleccionaAdministrador)
                                                                : kSeleccionaGrupo);
        return;
    }
    comboRepresentante_->EstableceTexto(Registro().RepresentanteExplotacion);
    comboGrupos_->EstableceTexto(Registro().GrupoExplotacion);
}

void FormGesExplotaciones2::EligeGrupo(const QString& grupo)
{
    if (!Fila())
        return;
    comboRepresentante_->clear();
    for (const Destinatario& d : m_.Destinatarios)
        if (d.GrupoDestinatario == grupo)
            comboRepresentante_->addItem(d.NombreDestinatario);
    comboRepresentante_->EstableceTexto(comboRepresentante_->count() > 0 ? comboRepresentante_->itemText(0)
                                                                         : QString());
    Registro().GrupoExplotacion = grupo;
    Modifica();
}

void FormGesExplotaciones2::EligeAdministrador(const QString& nombre)
{
    if (!Fila())
        return;
    Registro().RepresentanteExplotacion = nombre;
    Modifica();
    comboGrupos_->EstableceTexto(GrupoDeDestinatario(nombre));
}

void FormGesExplotaciones2::AbreDocumentoPrograma(const QString& fichero)
{
    AbreDocumentoSeguro(this, m_.RutaPrograma + fichero);
}

bool FormGesExplotaciones2::Comprueba()
{
    if (!CompruebaNombre())
        return false;
    Explotacion& r = Registro();
    // The prompts of the two lists are no values.
    if (r.RepresentanteExplotacion == kSeleccionaAdministrador)
        r.RepresentanteExplotacion.clear();
    if (r.GrupoExplotacion == QStringLiteral("Selecciona un grupo de destinatario"))
        r.GrupoExplotacion.clear();
    return PreparaCarpeta();
}

bool FormGesExplotaciones2::CompruebaNombre()
{
    const QString nombre = Registro().NombreExplotacion;
    auto rechaza = [this](const QString& texto) {
        Dialogo::Aviso(this, texto);
        textNombre_->setFocus();
        return false;
    };
    if (nombre.trimmed().isEmpty())
        return rechaza(QStringLiteral("Debe introducir un nombre de explotación"));
    // A stored holding whose name did not change keeps the folder it has.
    if (!EsNueva() && nombre == Guardado().NombreExplotacion)
        return true;
    if (!NombreCarpetaPortable(nombre))
        return rechaza(QStringLiteral("El nombre de la explotación es también el nombre de su carpeta: no puede ser "
                                      "\".\" ni \"..\" ni contener los caracteres / \\ : * ? \" < > | ni caracteres "
                                      "de control."));
    if (!NombreCarpetaCabe(nombre))
        return rechaza(QStringLiteral("El nombre de la explotación es demasiado largo: es también el nombre de su "
                                      "carpeta y de sus ficheros, y puede tener como mucho %1 letras (las letras "
                                      "acentuadas, la ñ y otros signos cuentan como dos o más).")
                           .arg(kMaxBytesNombreExplotacion));
    for (int k = 1; k <= m_.NumExplotaciones(); ++k)
        if (k != Fila()
            && QString::compare(m_.Explotaciones[k].NombreExplotacion, nombre, Qt::CaseInsensitive) == 0)
            return rechaza(QStringLiteral("Ya existe una explotación de nombre ") + m_.Explotaciones[k].NombreExplotacion
                           + QStringLiteral(". Cada explotación necesita un nombre distinto, que es también el de su "
                                            "carpeta."));
    return true;
}

bool FormGesExplotaciones2::UsaCarpetaNueva(const QString& nombre)
{
    const QString ruta = m_.RutaPrograma + nombre;
    const QFileInfo info(ruta);
    if (info.exists() || info.isSymLink()) {
        if (!info.isDir()) {
            Dialogo::Aviso(this, QStringLiteral("No se puede crear la carpeta de la explotación: ya existe un fichero "
                                                "de nombre ")
                                     + nombre + QStringLiteral(" en la carpeta del programa."));
            textNombre_->setFocus();
            return false;
        }
        // No holding has this name (checked above): the folder is left over
        // from elsewhere, and what it holds would become this holding's.
        if (!Dialogo::Confirma(this, QStringLiteral("Ya existe una carpeta de nombre ") + nombre
                                         + QStringLiteral(" que no pertenece a ninguna explotación. Sus ficheros "
                                                          "pasarán a ser los de esta explotación."))) {
            textNombre_->setFocus();
            return false;
        }
        return true;
    }
    if (!QDir(m_.RutaPrograma).mkdir(nombre)) {
        Dialogo::Aviso(this, QStringLiteral("No se ha podido crear la carpeta de la explotación ") + ruta);
        return false;
    }
    carpetaCreada_ = ruta;
    return true;
}

bool FormGesExplotaciones2::PreparaCarpeta()
{
    renombrado_ = false;
    carpetaCreada_.clear();
    const QString nombre = Registro().NombreExplotacion;
    if (EsNueva())
        return UsaCarpetaNueva(nombre);
    const QString antiguo = Guardado().NombreExplotacion;
    if (nombre == antiguo)
        return true;
    return Renombra(antiguo, nombre);
}

bool FormGesExplotaciones2::Renombra(const QString& antiguo, const QString& nuevo)
{
    const QString origen = m_.RutaPrograma + antiguo;
    const QString destino = m_.RutaPrograma + nuevo;
    const QFileInfo infoOrigen(origen);
    // A holding that has no folder of its own yet takes the new one as a
    // new holding would.
    if (!NombreCarpetaValido(antiguo) || !infoOrigen.isDir() || infoOrigen.isSymLink()) {
        if (!UsaCarpetaNueva(nuevo))
            return false;
        SigueExplotacionActual();
        return true;
    }
    const QFileInfo infoDestino(destino);
    // Only the same folder under another spelling of its name may stand in
    // the way (a change of case on a disk that ignores case).
    const bool mismaCarpeta =
        infoDestino.exists() && infoDestino.canonicalFilePath() == infoOrigen.canonicalFilePath();
    if ((infoDestino.exists() || infoDestino.isSymLink()) && !mismaCarpeta) {
        Dialogo::Aviso(this, QStringLiteral("No se puede cambiar el nombre de la explotación: ya existe una carpeta o "
                                            "un fichero de nombre ")
                                 + nuevo + QStringLiteral(" en la carpeta del programa."));
        textNombre_->setFocus();
        return false;
    }

    Renombre r;
    r.origen = origen;
    r.destino = destino;
    r.nombreAntiguo = antiguo;
    const QString sufijoAntiguo = LimpiaNombreSufijo(antiguo);
    const QString sufijoNuevo = LimpiaNombreSufijo(nuevo);
    if (sufijoAntiguo != sufijoNuevo) {
        const QDir carpeta(origen);
        for (const QString& fichero : carpeta.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            const QString cambiado = NombreRenombrado(fichero, sufijoAntiguo, sufijoNuevo);
            if (cambiado.isEmpty())
                continue;
            if (carpeta.exists(cambiado)) {
                Dialogo::Aviso(this, QStringLiteral("No se puede cambiar el nombre de la explotación: en su carpeta ya "
                                                    "existe el fichero ")
                                         + cambiado + QStringLiteral("."));
                textNombre_->setFocus();
                return false;
            }
            r.ficheros.append({fichero, cambiado});
        }
    }

    if (!QDir().rename(origen, destino)) {
        Dialogo::Aviso(this, QStringLiteral("No se ha podido cambiar el nombre de la carpeta ") + origen
                                 + QStringLiteral(" a ") + destino);
        return false;
    }
    QDir carpeta(destino);
    for (qsizetype k = 0; k < r.ficheros.size(); ++k) {
        if (carpeta.rename(r.ficheros[k].first, r.ficheros[k].second))
            continue;
        const QString fallido = r.ficheros[k].first;
        r.ficheros = r.ficheros.mid(0, k);
        renombre_ = r;
        renombrado_ = true;
        DeshazRenombre(false);
        Dialogo::Aviso(this, QStringLiteral("No se ha podido cambiar el nombre del fichero ") + fallido
                                 + QStringLiteral(": la explotación conserva su nombre anterior."));
        return false;
    }
    renombre_ = r;
    renombrado_ = true;
    SigueExplotacionActual();
    return true;
}

void FormGesExplotaciones2::DeshazRenombre(bool restauraNombre)
{
    if (!renombrado_)
        return;
    renombrado_ = false;
    QDir carpeta(renombre_.destino);
    for (const auto& [antes, despues] : renombre_.ficheros)
        carpeta.rename(despues, antes);
    QDir().rename(renombre_.destino, renombre_.origen);
    if (restauraNombre) {
        Registro().NombreExplotacion = renombre_.nombreAntiguo;
        SigueExplotacionActual();
    }
}

void FormGesExplotaciones2::SigueExplotacionActual()
{
    // The files of the current holding are named from its name at every
    // write: the path and the suffixes follow the new one at once.
    if (Fila() != m_.ExplotacionActual)
        return;
    PreparaRutaCampaña(m_);
}

void FormGesExplotaciones2::Graba()
{
    // A rename that the holdings file cannot record is undone, so that the
    // name on disk and the name in the file stay the same. The editor stays
    // open with the name typed, and a second Accept renames again.
    // A folder made on this accept for a holding that was not stored goes
    // again while still empty: neither Cancel nor another name leaves it
    // behind, and Accept tried again makes it anew without asking about a
    // folder that belongs to no holding.
    if (!GrabaFicheroExplotaciones(m_)) {
        const QString tecleado = Registro().NombreExplotacion;
        DeshazRenombre(true);
        Registro().NombreExplotacion = tecleado;
        if (!carpetaCreada_.isEmpty())
            QDir().rmdir(carpetaCreada_);
    } else if (renombrado_) {
        SigueNombreEnFincas(m_, Fila());
    }
    renombrado_ = false;
    carpetaCreada_.clear();
}

void FormGesExplotaciones2::AlCerrar()
{
    ed_.Seleccion = 0;
    m_.OrdenadoExplotacion = 0;
}
