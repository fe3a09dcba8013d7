#pragma once
// "Tratamientos plagas, malas hierbas, etc.": the editor of one
// plant-protection treatment of the campaign, opened by the notebook's
// treatments section for a new treatment, a copy of the selected one or the
// selected one itself. Up to six products per treatment, costed from the
// registers; four marks for the special registers; the products can be booked
// out of the raw-material store once.

#include "core/ficheros/tratamientos.h"
#include "ventanas/editor_entrada.h"
#include "ventanas/linea_producto.h"

#include <array>

class FechaCampo;
class LugarEntrada;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class FormGesTratamientos : public EditorEntrada<Tratamiento> {
    Q_OBJECT
public:
    explicit FormGesTratamientos(Modelo& m, QWidget* padre = nullptr);

    // "Poner a cero": the entry and its controls emptied, dated today.
    void PonerACero();
    // Prices, register values and costs of the lines as they stand.
    void CalculaCostes();
    // Books the lines' products out of the raw-material store.
    void DescuentaAlmacen();
    // A new treatment order filled from this treatment, in the order editor
    // shown over this one; the treatment itself is not changed.
    void EmiteOrdenTratamiento();
    // The close box, and Escape: Cancel, except once products were booked,
    // when the treatment is accepted with its booked mark.
    void reject() override;
    // Accept. A stored treatment left unchanged goes back to what it held:
    // the master prices and costs it was shown with are not stored, and
    // no later write of the table may store them either.
    void AceptaTratamiento();

    // The help topic BotonAyuda shows: 24, or the special register last
    // explained (16 to 19).
    int TemaAyuda() const { return temaAyuda_; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;
    // Once products were booked the close stores the treatment: nothing to ask.
    bool CierreDescarta() const override;

    void CopiaSeleccion() override;
    void RestauraFila() override;
    void AlAbrir() override;
    bool LugarConocido() override;
    QString AvisoLugar() const override;
    double& FechaEntrada() override;
    void CopiaControles() override;
    bool GrabaTabla() override;

private:
    // What Accept takes from the controls, written into `t`: the texts
    // and figures that reach the row only then, the prompts blanked.
    void TomaControles(Tratamiento& t) const;

    // One product line.
    using Linea = LineaProducto;

    void CreaControles();
    QHBoxLayout* CreaCabecera();
    QGridLayout* CreaDatos();
    QGridLayout* CreaOtros();
    QGridLayout* CreaNotas();
    QGridLayout* CreaLineas();
    QHBoxLayout* CreaTotales();
    QHBoxLayout* CreaBotones();
    void CreaRegistros(QGridLayout* capa);
    void Conecta();
    void ConectaLinea(int n);
    void CadenasConEnter();

    // Lists.
    void RellenaListas(bool conAvisos);
    void RellenaPlagas(const QStringList& plagas, const QString& texto);
    void RellenaPlagasCultivo(const QString& cultivo);
    void RellenaProductos(int n);
    void NuevoProductoLinea(int n);
    void RellenaProductosPorPlaga();
    QString AvisoProducto(int n) const;
    bool NuevoSinCopia() const { return EsNueva() && !EsCopia(); }

    // Showing the row.
    void MuestraTratamiento();
    void MuestraLinea(int n);
    void MuestraCostes();

    // Lines.
    void EligeProducto(int n, const QString& texto);
    void LimpiaLineaProducto(int n);
    void CambiaCantidad(int n);
    void CambiaPrecio(int n);
    void MarcaFertilizante(int n, bool marcada);
    void Filtro(int n);
    void Todo(int n);
    void BloqueaPrecio(bool marcada);
    void AplicaBloqueo();

    // Special registers.
    void MarcaRegistro(int k, bool marcada);
    void EtiquetasRegistro(int k);
    void AyudaPrimerUso(int k);

    void Marca() { Modifica(); }

    LugarEntrada* lugar_ = nullptr;
    FechaCampo* fecha_ = nullptr;
    ComboElegir* comboCultivo_ = nullptr;
    ComboElegir* comboTecnico_ = nullptr;
    ComboElegir* comboAplicador_ = nullptr;
    ComboElegir* comboMaquinaria_ = nullptr;
    ComboElegir* comboPlaga_ = nullptr;
    ComboElegir* comboEficacia_ = nullptr;
    ComboElegir* comboFauna1_ = nullptr;
    ComboElegir* comboFauna2_ = nullptr;
    QComboBox* comboJustificacion_ = nullptr;
    QPushButton* botonCultivo_ = nullptr;
    QPushButton* botonTecnico_ = nullptr;
    QPushButton* botonAplicador_ = nullptr;
    QPushButton* botonMaquinaria_ = nullptr;
    QPushButton* botonPlaga_ = nullptr;
    QPushButton* botonFauna1_ = nullptr;
    QPushButton* botonFauna2_ = nullptr;
    QLineEdit* textDistancia_ = nullptr;
    QLineEdit* textClima_ = nullptr;
    QLineEdit* textAlternativas_ = nullptr;
    QLineEdit* textObservaciones_ = nullptr;
    CajaEntera* textTrampas1_ = nullptr;
    CajaEntera* textTrampas2_ = nullptr;
    CajaDecimal* textVolumenCaldo_ = nullptr;
    QLineEdit* textCosteProducto_ = nullptr;
    CajaDecimal* textCosteMO_ = nullptr;
    QLineEdit* textCoste_ = nullptr;
    QCheckBox* checkPrecio_ = nullptr;
    std::array<QCheckBox*, 4> registros_{};
    QLabel* labelExplotacion_ = nullptr;
    QLabel* label9_ = nullptr;
    QLabel* label10_ = nullptr;
    QLabel* label37_ = nullptr;
    QLabel* label25_ = nullptr;
    QPushButton* commandCero_ = nullptr;
    QPushButton* botonAyuda_ = nullptr;
    QPushButton* imageSubcategorias_ = nullptr;
    QPushButton* botonNuevaOrden_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    std::array<Linea, 7> lineas_{};   // 1 … 6

    int temaAyuda_ = 24;
    bool descontadoEnSesion_ = false;
};
