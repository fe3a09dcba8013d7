#pragma once
// "Historial": the campaign history window. It lists, one dated sentence per
// entry, what the campaign's notebook and compliance records and the
// holding's book hold, narrowed by kind, farm, plot, crop or recipient; it
// prints the listing and exports the grid. It changes no table but the
// shared index that the operations history stores.

#include "base/paginas_grandes.h"
#include "reports/historial.h"

#include <QWidget>

#include <functional>
#include <vector>

class ComboElegir;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class Rejilla;
struct Modelo;

class FormHistorial : public QWidget {
    Q_OBJECT
public:
    FormHistorial(Modelo& m, QWidget* padre);

    // One listed row: the entry's date and its position in the index
    // (EntradaListado). Its sentence is made when it is asked for: a
    // listing of a whole index at the row limits would otherwise make
    // hundreds of thousands of sentences that no one looks at.
    struct FilaListado {
        double Fecha = 0;
        int Entrada = 0;
    };

    // The listing shown: its mode word ("Todo", a kind word, "Fincas",
    // "Parcelas", "Cultivo", "Destinatario") and rows.
    const QString& ListadoHistorial() const { return modo_; }
    int NumListado() const { return int(listado_.size()); }
    using FilasListado = std::vector<FilaListado, AsignadorPaginasGrandes<FilaListado>>;
    const FilasListado& Listado() const { return listado_; }
    // The sentence of listed row `fila` (from 1), less the clause its
    // listing leaves out (TextoListado).
    QString TextoListado(int fila) const;
    const IndiceHistoriales& Indice() const { return indice_; }
    // The name chosen in the last filter listing.
    const QString& NombreElegido() const { return nombre_; }

    // The outer width in twips from which all five combos stand on one row,
    // and below which the crop combo moves to the second row too.
    static constexpr int kAnchoUnaFilaHistorial = 18500;
    static constexpr int kAnchoCultivoArribaHistorial = 15400;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void CreaControles();
    void ColocaControles();
    void Conecta();
    void RellenaCombos();
    void ConstruyeIndice();

    // The listing frame: every entry e of the index, in index order, is
    // listed as many times as `veces(e)` says; `antesDeFilas` runs once the
    // grid is sized, before the first row.
    void RellenaListadoHistorial(const QString& modo, const std::function<int(int)>& veces,
                                 OmisionHistorial omite = OmisionHistorial::Ninguna,
                                 const std::function<void()>& antesDeFilas = {});
    QString CabeceraFrases() const;

    void ListaHistorialCompleto();
    // Item `indice` of the kind combo (0 is the full listing).
    void ListaPorOperacion(int indice);
    void ListaPorFiltro(FiltroHistorial filtro, const QString& nombre);
    void EligeFiltro(FiltroHistorial filtro, int indice);
    // The listing shown, run again with its mode and chosen name.
    void RepiteListado();
    void PulsaCheck();

    // The listing shown on the printer, the grid into a spreadsheet
    // (form_historial_salidas.cpp).
    void ImprimeListado();
    void ExportaListado();

    void PulsaFilaHistorial(int fila);
    void DobleClicHistorial(int fila);

    void ColocaCombos(int anchoTwips);
    // A change since the index was built: rebuild and list again (true).
    bool RefrescaSiCambio();

    Modelo& m_;
    IndiceHistoriales indice_;
    FilasListado listado_;
    OmisionHistorial omision_ = OmisionHistorial::Ninguna;
    QString modo_;
    QString nombre_;
    int elegido_ = 0;   // ElegidoHistorial
    int fila_ = 0;      // FilaHistorial
    int marcada_ = 1;   // FilaMarcadaHistorial
    // SelloHistorial when the index was built.
    std::vector<quint64> sello_;
    // A refresh asked for by a paint, not yet run.
    bool refrescoPedido_ = false;

    QLabel* labelListado_ = nullptr;
    QCheckBox* check1_ = nullptr;
    Rejilla* grid_ = nullptr;
    ComboElegir* comboOperacion_ = nullptr;
    ComboElegir* comboFincas_ = nullptr;
    ComboElegir* comboParcelas_ = nullptr;
    ComboElegir* comboCultivo_ = nullptr;
    ComboElegir* comboDestinatario_ = nullptr;
    QPushButton* exportar_ = nullptr;
    QPushButton* imprimir_ = nullptr;
    QPushButton* salir_ = nullptr;
    QLabel* labelCosto_ = nullptr;
    QGridLayout* combos_ = nullptr;
};
