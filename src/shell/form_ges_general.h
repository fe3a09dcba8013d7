#pragma once
// The main window: menus, toolbar, cool bar, side buttons, the campaign list,
// the start screen and the commands that open every other window.

#include "ventanas/copia_seguridad.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QAbstractScrollArea;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
class QToolBar;
class QToolButton;
class QPushButton;
class LecturaAparte;
class PortadaInicio;
struct Modelo;

class FormGesGeneral : public QMainWindow {
    Q_OBJECT
public:
    enum class GrupoLateral { Campo, Explotacion, Maestros };

    explicit FormGesGeneral(Modelo& m, QWidget* padre = nullptr);
    // Before the window is made: its toolbar's and side buttons' theme
    // pictures are looked up and drawn meanwhile on a thread of their own.
    static void AnticipaIconos();

    // The loading sequence of the window; false when the login was left and
    // the program must end. It is two steps, which the start takes apart so
    // that the window shows at once: CargaPrimeraPantalla reads what the
    // window shows (settings, holdings, the holding's campaigns) and makes
    // it ready; CargaResto writes the users file of this start (at once,
    // before anything else, and also when the program is left before it) and
    // reads the rest of the program's, the holding's and the campaign's files.
    // Until CargaResto has run, the user's first key or click, and the
    // timer's tick, run it first: nothing opened meanwhile sees the tables
    // half loaded. It runs once; a second call does nothing.
    bool Carga();
    // `empezados`: the program's first files begun before the window was
    // made (EmpiezaFicherosProgramaPrimeros), ended here where they would be
    // read; null reads them here.
    bool CargaPrimeraPantalla(std::unique_ptr<LecturaAparte> empezados = nullptr);
    // True when the start asks for a user and password before the window.
    static bool PideEntrada(const Modelo& m);
    void CargaResto();
    // Leaves the program: stores the side groups, stamps the end of the run,
    // writes the access log and closes every window.
    void Salir();

    // Services other windows use.
    void RellenaComboCampañas();
    void MuestraExplotacionSeleccionada();
    QLineEdit* Text1() const { return text1_; }
    QComboBox* ComboCampaña() const { return comboCampaña_; }
    QLabel* LabelNovedades() const { return labelNovedades_; }

    // Commands.
    void ComandoExplotaciones();
    void AñadeCampaña();
    void ModificaCampaña();
    void EliminaCampaña();
    void EligeCampaña(int indice);
    // `sinCampaña` is what a holding without a campaign is told; without a
    // holding the holdings list opens unless `abreExplotaciones` is false.
    bool CompruebaCampaña(const QString& sinCampaña = QStringLiteral("Debe entrar primero un ejercicio o campaña"),
                          bool abreExplotaciones = true);

    // Side buttons.
    void GrupoVisible(GrupoLateral g, bool visible);
    bool GrupoMostrado(GrupoLateral g) const;
    void ColocaBotonesLaterales();
    // Left edge of a group's column in twips from the right edge of the
    // window (790, 1430, 2060), or 0 when the group is hidden.
    int ColumnaGrupo(GrupoLateral g) const;

    // The expense/income pie of the current campaign. It is built the first
    // time it is needed (the first tick or campaign change), as it is hidden
    // until then; Grafico is null before.
    void ActivateGrafico();
    QWidget* Grafico() const;

    // "Opciones" settings.
    void OpcionNombreImpuesto();
    void OpcionTipoIva(bool compras);
    void OpcionMoneda();
    void OpcionInsertarImagen();
    void OpcionQuitarImagen();

    // The timer's tick, public so that tests need not wait 5 seconds.
    void TickTimer1();

    // Update-check state (filled by the update check when it is configured).
    QString VersionDisponible;
    QString TextoNovedades;

    // News and updates (novedades.cpp): the start's check, the two "Ayuda"
    // commands, and the end of a run left for an update, which stamps and
    // writes the access log but, unlike Salir, stores no settings.
    void CompruebaNovedades();
    void ComprobarActualizaciones();
    void ActualizarAhora();
    void SalirParaActualizar();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void CreaMenus();
    void CreaMenuArchivo();
    void CreaMenuOpciones();
    void CreaMenuUtilidades();
    void CreaMenuListados();
    void CreaMenuAyuda();
    void CreaBarraBotones();
    // The band of large buttons ("boton"), under which the hubs lie.
    QWidget* CreaBandaSuperior(QWidget* centro);
    void CreaBotonesLaterales(QWidget* panel);
    void CreaPantallaInicio(QWidget* area);
    QAbstractScrollArea* VistaGrafico();
    bool EventoGrafico(QEvent* e);
    void PintaBandaSuperior(QPushButton* resaltado);
    QAction* Entrada(QMenu* menu, const QString& texto, const char* nombre, std::function<void()> accion);
    void AbreHub(const QString& ventana, int seccion);
    QWidget* CreaHub(const QString& ventana);
    void ConectaOrden(const char* nombre, std::function<void()> accion);
    void ConectaHubs();
    void ConectaExplotacion();
    void ConectaCuaderno();
    void ConectaLibro();
    void ConectaMaestros();
    void AbrirExplotacion();
    void GestionCultivos();
    void AbreNotasTxt();
    // "Contrato asesor.rtf" of the program folder, or why it cannot open.
    void AbreContratoAsesor();
    // The rich-text window without waiting: 0 the notes pad (the report of
    // the section last shown), 1 the manual.
    void AbreTexto(int modo);
    void AbreCalculadora();
    void GrabaUsuariosDelArranque();
    // The end of a run, Salir's and the update's: the side groups and
    // settings stored only when `conAjustes`.
    void Termina(bool conAjustes);

    Modelo& m_;
    QLineEdit* text1_ = nullptr;
    QComboBox* comboCampaña_ = nullptr;
    QLabel* labelNovedades_ = nullptr;
    QLabel* label9_ = nullptr;
    PortadaInicio* portada_ = nullptr;
    QList<QLabel*> textosInicio_;
    QList<QPushButton*> banda_;
    QWidget* panelLateral_ = nullptr;
    QList<QToolButton*> grupoCampo_, grupoExplotacion_, grupoMaestros_;
    // The named entries and buttons while the commands are tied to them.
    QHash<QString, QObject*> ordenes_;
    QTimer* timer1_ = nullptr;
    QColor colorCaraBoton_, colorResalteBoton_;
    CopiaSeguridad copiaSeguridad_;
    QWidget* areaPortada_ = nullptr;
    QAbstractScrollArea* msChart1_ = nullptr;
    QPoint origenArrastre_;

    bool usuariosPorGrabar_ = false;
    bool restoPorCargar_ = false;
    bool cargandoResto_ = false;
    QPointer<QObject> esperaResto_;
    bool textosInicioQuitados_ = false;
    int contadorNovedades_ = 0;
    bool novedadesQuitadas_ = false;
    bool saliendo_ = false;
    bool centrada_ = false;
};
