#pragma once
// The hub window: the lists of one part of the program (the holding, the
// masters, the notebook …), one shown at a time. Each list is a SeccionHub
// with its section button on the left; on the right the heading, the grid,
// the command row with the selected holding and campaign and Salir, and the
// information line. A hub opens over the main window, below its band of
// large buttons, and stays above it while it is open. It shows the list of
// the stored Seccion when it loads and refreshes the list it shows each time
// it is activated.
//
// A hub is a subclass that declares its sections and its own buttons in its
// constructor (AñadeSeccion, AñadeAbajo, AñadeComando, AñadeTitulo, then
// Dispone) and overrides only the steps it does differently.

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class SeccionHub;
struct Modelo;

// The texts of a hub's holding and campaign lines.
struct LineasHub {
    QString explotacion;      // before the holding's name
    QString sinExplotacion;   // when no holding is chosen
    QString sinCampaña;       // when no campaign is chosen
};

class VentanaHub : public QWidget {
    Q_OBJECT
public:
    // Placement over the main window, the lines and the list of the stored
    // Seccion (the load). A Seccion before the hub's first list shows that
    // one; one of another hub shows none.
    void Carga();
    // The activation: the hub's own step, then the shown list is refreshed
    // (SeccionHub::Refresca) and its grid given the rows that fit.
    void Activa();
    // A section button: shows list `mostrada` (1 … NumSecciones) and
    // rebuilds it; a list whose Precondicion fails leaves everything as it is.
    void CambiaSeccion(int mostrada);
    int SeccionMostrada() const { return mostrada_; }
    // The list numbered `mostrada` (from 1, in the order declared), or nullptr.
    SeccionHub* Seccion(int mostrada) const;
    int NumSecciones() const { return int(secciones_.size()); }
    void Salir();
    // The holding's and campaign's lines from the current ones, then the
    // activation's refresh: what every open hub does at once when the
    // session switches the holding or the campaign, or a campaign is renamed
    // (RefrescaHubs), so that a hub in the background never goes on showing
    // the old ones, nor a list emptied for the switch, until it is clicked.
    void SigueSesion();
    // A change stored elsewhere (SigueLoGrabado): the activation, when the
    // tables of the list shown moved since it was filled, so that a hub in
    // the background shows what another window stored without being
    // clicked. A list whose tables have not moved is left as it is, its
    // colours and selection included.
    void SigueCambios();

    QLabel* Label14() const { return label14_; }
    QLabel* LabelCampaña() const { return labelCampaña_; }
    QLabel* LabelInformacion() const { return labelInformacion_; }

    // Let go of the grids that show holding tables or campaign tables. The
    // session calls these before the current holding or campaign changes,
    // while the old one is current and its tables still loaded, so what a
    // hub writes here goes to the old one's files.
    virtual void LimpiaGridsExplotacion() {}
    virtual void LimpiaGridsCampaña() {}

protected:
    // `principal` is the main window the hub lies over (none: the hub takes
    // the middle of the screen); `padre` keeps the hub above it.
    VentanaHub(Modelo& m, QWidget* principal, QWidget* padre, const char* nombre, const QString& titulo,
               const LineasHub& lineas);

    // The declaration, in the subclass's constructor: the sections in the
    // order of their buttons (numbered from 1), the buttons at the foot of
    // the left column, the hub's tools in the command row and at the right
    // of the title row; then Dispone lays the window out.
    void AñadeSeccion(SeccionHub* seccion);
    void AñadeAbajo(QWidget* w);
    void AñadeComando(QWidget* w);
    void AñadeTitulo(QWidget* w);
    // A tool that stands at the left of the information line (shown and
    // hidden by whoever owns it).
    void AñadeInformacion(QWidget* w);
    void Dispone();
    // Every button of a hub: flat, with its caption, or with a picture of
    // `siglas` when it has none.
    QPushButton* BotonHub(const char* nombre, const QString& texto, const QString& ayuda = QString(),
                          const QString& siglas = QString(), const QColor& color = QColor(150, 180, 120));

    // The steps hubs do differently. Before the first list shows (the rows
    // every list marks as left are 1 by then):
    virtual void AlCargar() {}
    // Before the shown list is refreshed:
    virtual void AlActivar() {}
    // A switch to list `mostrada`, after it shows and before it is rebuilt:
    // the hub's tools that go with it.
    virtual void AlMostrar(int) {}
    // The switch's rebuild: by default the grid takes the rows that fit and
    // the list fills them, growing it (towards its last row) as it needs.
    virtual void MuestraLista(SeccionHub& s);
    // The rows a list needs in its grid, heading row included, whatever fits.
    virtual int FilasMinimas(const SeccionHub&) const { return 0; }
    // The grid of the shown list takes the rows that fit, never fewer than
    // FilasMinimas; with `recorta` it also drops the ones beyond.
    void AjustaFilas(bool recorta);
    // Whether a resize and an activation also drop the rows that no longer fit.
    bool recortaFilas_ = false;

    // The holding and campaign lines from the current ones.
    void MuestraLineaExplotacion();
    void MuestraLineaCampaña();

    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

    Modelo& m_;

private:
    void Coloca();
    // Activa, or once the work that runs on its thread has ended.
    void ActivaFueraDeTrabajo();

    QPointer<QWidget> principal_;
    LineasHub lineas_;
    std::vector<SeccionHub*> secciones_;
    std::vector<QWidget*> abajo_, comandos_, titulo_, informacion_;
    int mostrada_ = 0;
    bool cargada_ = false;
    // An activation waits for the end of a work.
    bool activacionAplazada_ = false;

    QLabel* label1_ = nullptr;
    QLabel* label14_ = nullptr;
    QLabel* labelCampaña_ = nullptr;
    QLabel* labelInformacion_ = nullptr;
    QPushButton* salir_ = nullptr;
};

// The global line just below the band of large buttons ("boton") of the
// main window `principal`, or the top of its client area when it has none:
// where a hub or the help lies, so that the menus, the toolbar and the band
// stay in reach.
int BajoLaBanda(const QWidget& principal);
