#pragma once
// "Desglose de artículos": the article lines of one harvest sales invoice,
// modal over the invoice window. A line goes into the invoice as soon as it
// is added, modified or deleted; a line added with "Descontar artículo de
// almacén" also books its quantity out of the harvested-product store,
// under the article picked (the description typed when none was).
// Accept stores the invoice's base (the sum of its lines) and writes
// "Almacen " when the lines changed; Cancel leaves the lines as they are in
// memory and writes nothing, and once a line was booked out of the store
// only Accept leaves the window, so that the exit reaches the file. When
// that write fails (the writer says why), Cancel is offered again and gives
// back the lines and the store as the window found them, so that nothing
// is left in memory that the file does not hold.

#include "core/ficheros/almacen.h"

#include <QDialog>

class CajaDecimal;
class ComboElegir;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Rejilla;
struct Modelo;

class FormGesDesglose : public QDialog {
    Q_OBJECT
public:
    // Invoice `factura`, 1..NumFacturasCosecha.
    FormGesDesglose(Modelo& m, int factura, QWidget* padre = nullptr);

    // Whether Accept wrote "Almacen ".
    bool AlmacenGrabado() const { return grabado_; }

    // Escape and the close box are Cancel while Cancel is available.
    void reject() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CreaControles();
    void Coloca();
    void Conecta();
    void PideTipoImpuesto();
    void LlenaCategorias();
    void LlenaArticulos(const QString& categoria);
    void EligeCategoria(const QString& categoria);
    void EligeArticulo(const QString& articulo);
    void TitulaGrid();
    void RellenaGrid();
    void PulsaFila(int fila);
    void Resalta(int fila);
    void ApagaResaltado();
    void BotonesSegunSeleccion();
    void MuestraLinea(const LineaFacturaCosecha& l);
    LineaFacturaCosecha LineaDeCajas() const;
    void LimpiaCajas();
    bool CajasCompletas();
    QString ProductoDeSalida() const;
    bool HayExistencias(float cantidad);
    void Agrega();
    void Modifica();
    void Elimina();
    void Nuevo();
    void CambiaDescontar(bool marcado);
    void Acepta();
    void DevuelveLineas();
    void AvisoCorto();
    void AvisoLargo();
    FacturaCosecha& Factura();

    Modelo& m_;
    const int factura_;
    // The line picked in the grid: 0 none, above the line count a line still
    // to be added.
    int seleccion_ = 0;
    int resaltada_ = 1;
    bool cambiadas_ = false;
    bool grabado_ = false;
    // The article (subcategory) picked for the line being entered: the
    // product its exit is checked and booked under, whatever the
    // description then says of it. Empty until one is picked.
    QString articulo_;
    // The invoice, the number of movements of the harvested-product store
    // and the invoice's modified flag as the window found them, given back
    // by a Cancel after a write that failed.
    FacturaCosecha antes_;
    int movimientosAntes_ = 0;
    qint16 modificadoAntes_ = 0;
    bool fallida_ = false;

    QLabel* aviso_;
    ComboElegir* comboCategoria_;
    ComboElegir* comboArticulo_;
    QPushButton* botonCategoria_;
    QPushButton* botonSubcategoria_;
    QLineEdit* descripcion_;
    ComboElegir* calidad_;
    CajaDecimal* cantidad_;
    ComboElegir* unidad_;
    CajaDecimal* precio_;
    CajaDecimal* iva_;
    QLabel* etiquetaIva_;
    QCheckBox* descontar_;
    Rejilla* grid_;
    QPushButton* agregar_;
    QPushButton* modificar_;
    QPushButton* eliminar_;
    QPushButton* nuevo_;
    QPushButton* aceptar_;
    QPushButton* cancelar_;
};
