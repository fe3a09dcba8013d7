#pragma once
// "Listado": the authorised plant-protection products of "Productos.csv",
// searched, sorted by a heading click, edited (each change rewrites the file
// at once) and picked into the product being edited. The list lives in
// m.ProductosAutorizados while the window is open; the grid may be sorted,
// so every row keeps the number of the entry it shows.

#include "core/ficheros/productos_autorizados.h"
#include "ventanas/filas_lista.h"

#include <QDialog>
#include <QVector>

#include <functional>

class QLineEdit;
class QPushButton;
class Rejilla;
struct Modelo;

class FormGesLista : public QDialog {
    Q_OBJECT
public:
    // What a pick hands to the product editor that opened the list.
    using AlElegir = std::function<void(const ProductoAutorizado&)>;

    FormGesLista(Modelo& m, AlElegir alElegir, QWidget* padre = nullptr);

    // The product editor's "Ir al listado de productos fitosanitarios": reads
    // the file and shows the list modally. A missing file is told and nothing
    // opens; the caller's window stays as it was.
    static void Abre(Modelo& m, AlElegir alElegir, QWidget* padre);

    void reject() override { Sal(); }

private:
    void CreaControles();
    QLayout* CreaCajas();
    void Rellena();
    void PintaFranja(int fila);
    void PulsaFila(int fila);
    void OrdenaPor(int columna);
    void OrdenaPorFecha();
    void ReordenaFilas(const std::vector<int>& orden);
    // The grid's texts from the row map, made when a row is shown.
    void DaTextos();
    QString TextoCelda(int fila, int columna) const;
    void Busca(const QString& texto);
    bool SinComillas();
    void TrasCambio();
    void Cambia(const std::function<void()>& cambio);
    void Agrega();
    void Modifica();
    void Elimina();
    void Elige();
    void Ministerio();
    void Sal();
    ProductoAutorizado DeLasCajas() const;
    void ActivaBotones(bool activos);

    Modelo& m_;
    AlElegir alElegir_;
    Rejilla* grid_ = nullptr;
    QLineEdit* buscar_ = nullptr;
    QLineEdit* registro_ = nullptr;
    QLineEdit* nombre_ = nullptr;
    QLineEdit* formulado_ = nullptr;
    QLineEdit* titular_ = nullptr;
    QLineEdit* fecha_ = nullptr;
    QPushButton* elegir_ = nullptr;
    QPushButton* agregar_ = nullptr;
    QPushButton* modificar_ = nullptr;
    QPushButton* eliminar_ = nullptr;
    QPushButton* ministerio_ = nullptr;
    QPushButton* salir_ = nullptr;
    // The entry each grid row shows (none past the list), as sorted.
    MapaFilas filas_;
    // Each entry's registration day, as the date sort found it (+infinity:
    // no date); empty until the first date sort after a fill.
    QVector<double> dias_;
    int seleccion_ = 0;
    int filaAnterior_ = 1;
};
