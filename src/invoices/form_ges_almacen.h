#pragma once
// "Almacén de entradas y salidas": the holding's two stores, each tab the
// list of its movements (or its stock by product or by category), with the
// commands that enter, correct and delete movements by hand, the find box,
// the printout of the grid and its export. Modeless. Deletions are written
// when the window is left, and before another holding is opened.

#include "invoices/lista_almacen.h"
#include "invoices/lista_facturas.h"
#include "ventanas/filas_lista.h"
#include "ventanas/busqueda_lista.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class Rejilla;
struct EstadoEdicion;

class FormGesAlmacen : public QDialog {
    Q_OBJECT
public:
    explicit FormGesAlmacen(Modelo& m, QWidget* padre = nullptr);

    // The tab shown, 1 to 3, and what its grid lists.
    int Pestaña() const { return pestaña_; }
    ListadoAlmacen Listado() const { return listado_; }

    // The window coming forward: the tab of PestañaAlmacen set up, its list
    // rebuilt when the stores or the masters it reads changed, the
    // selection shown and the buttons set.
    void Activa();

    // The text-array index of a cell of the list grid.
    int fgigrid(int fila, int columna) const;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Escape leaves the window as Salir and the close box do.
    void reject() override;

private:
    void CreaControles();
    void Coloca();
    void Conecta();
    void Carga();

    TipoAlmacen Almacen() const { return TipoAlmacen(pestaña_); }
    EstadoEdicion& Edicion();
    void PreparaPestaña(int pestaña);
    void PulsaPestaña(int indice);
    void MuestraMovimientos();
    void MuestraExistencias(bool porCategoria);
    void PulsaLista(int fila);
    void ResaltaSeleccion();
    void ActivaBotonesAlmacen();
    void NuevoMovimiento(bool entrada);
    void ModificaMovimiento();
    void EliminaMovimiento();
    void MuestraFacturas(FiltroFacturas filtro);
    void AlternaCobradas();
    void MuestraDetalleFactura();
    int FilaDeFactura(int factura) const;
    void PulsaFactura(int fila);
    void AbreFactura(bool nueva);
    void EliminaFactura();
    void Filtra(const QString& texto);
    void Imprime();
    void Exporta();
    // Writes "Almacen " when a store is marked modified; false when the
    // write failed (the flags then stay set).
    bool GrabaPendiente();
    // Another holding is about to open: what is pending goes to this
    // holding's file, then the window closes.
    void Suelta();
    void EscuchaSoltar();
    std::array<quint64, 5> SelloDatos() const;

    Modelo& m_;
    QTabBar* tabStrip_ = nullptr;
    QLabel* labelExplotaciones_ = nullptr;
    Rejilla* grid_ = nullptr;
    Rejilla* gridDetalle_ = nullptr;
    QLineEdit* textSaldo_ = nullptr;
    QLineEdit* textNumero_ = nullptr;
    QLabel* label1_ = nullptr;
    QLineEdit* textFiltro_ = nullptr;
    QPushButton* entrada_ = nullptr;
    QPushButton* salida_ = nullptr;
    QPushButton* nuevaFactura_ = nullptr;
    QPushButton* modificar_ = nullptr;
    QPushButton* eliminar_ = nullptr;
    QPushButton* imprimir_ = nullptr;
    QPushButton* exportar_ = nullptr;
    QPushButton* salir_ = nullptr;
    QPushButton* resumenProductos_ = nullptr;
    QPushButton* resumenCategorias_ = nullptr;
    QPushButton* botonListado_ = nullptr;

    int pestaña_ = 0;
    ListadoAlmacen listado_ = ListadoAlmacen::Movimientos;
    // Per store, the grid row last highlighted.
    int anterior_[4] = {0, 1, 1, 1};
    // The invoices the third tab lists and which invoice each row shows.
    FiltroFacturas filtro_ = FiltroFacturas::Todas;
    MapaFilas mapaFacturas_;
    // The cell the find box marked last.
    BusquedaLista busqueda_;
    // The tables' stamps and the tab when the list was last built.
    std::array<quint64, 5> sello_{};
    int pestañaSellada_ = 0;
    // The holding whose stores the window shows.
    QString explotacion_;
    bool soltando_ = false;
    // A deletion made here and not yet written: the editors share the
    // tables' modified flags and clear them as they open.
    bool borradoPendiente_ = false;
};
