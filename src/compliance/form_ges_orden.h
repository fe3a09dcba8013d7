#pragma once
// "Emitir orden de tratamiento": one treatment order issued by the adviser:
// place, crop, pest and stage, six product lines from the plant-protection
// or the fertiliser register, the persons, the machine, the weather, the
// releases of beneficial insects and the status. A finished order takes no
// more changes: the user reopens it with "Orden en proceso" first.

#include "core/ficheros/ordenes.h"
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
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class FormGesOrden : public EditorEntrada<Orden> {
    Q_OBJECT
public:
    explicit FormGesOrden(Modelo& m, QWidget* padre = nullptr);

    // The pest list as a place or crop pick leaves it: the pests the
    // plant-protection register names for the crop shown, each once in order
    // of first appearance, then "Selecciona la Plaga".
    void RellenaPlagasCultivoOrden();

    // An order issued from a notebook treatment, on the new row this editor
    // opened on: `valores` go into the row and the controls as the
    // program's own values, no change of the user's; an empty list keeps its
    // prompt. Accepted untouched, the order is not stored.
    void RecibeTratamiento(const Orden& valores);

protected:
    void AlAbrir() override;
    void CopiaSeleccion() override;
    bool Comprueba() override;
    void CopiaControles() override;
    bool GrabaTabla() override;
    // Storing an order rebuilds no operations history.
    bool ConHistorial() const override { return false; }
    bool LugarConocido() override;
    QString AvisoLugar() const override;
    double& FechaEntrada() override { return Registro().FechaOrden; }
    void AlCerrar() override;

private:
    // An order's lines have no price.
    using Linea = LineaProducto;

    void CreaControles();
    QGridLayout* CreaLineas();
    void Dispone(QGridLayout* lineas);
    QHBoxLayout* CapaArriba();
    QGridLayout* CapaAbajo();
    void Conecta();
    void ConectaLinea(int n);
    void ConectaBotonesNuevos();

    bool NuevoSinCopia() const { return EsNueva() && !EsCopia(); }
    // Whether the controls show the row's values: an edit, a copy, an order
    // issued from a treatment; a plain new order shows its prompts.
    bool MuestraValores() const { return !NuevoSinCopia() || desdeTratamiento_; }
    void RellenaListas();
    void MuestraOrden();
    void MuestraLinea(int n);
    void MuestraEnLista(ComboElegir* lista, const QString& texto);
    QString TextoProducto(int n);

    // Product lines.
    QStringList ProductosDePlaga() const;
    void RellenaProductosPlaga();
    void RellenaLinea(int n, const QStringList& productos);
    void MarcaFertilizante(int n, bool marcada, bool delUsuario);
    void EligeProducto(int n, const QString& producto);
    void VaciaCajasLinea(int n);
    void FiltraLinea(int n, bool todos);
    void NuevoProductoLinea(int n);
    void EstablecePs(int n, qint16 dias);

    void EligePlaga(const QString& plaga);
    void PonACero();
    void Imprime();

    QLabel* numero_ = nullptr;
    FechaCampo* fecha_ = nullptr;
    LugarEntrada* lugar_ = nullptr;
    ComboElegir* cultivo_ = nullptr;
    ComboElegir* tecnico_ = nullptr;
    ComboElegir* recibidor_ = nullptr;
    ComboElegir* aplicador_ = nullptr;
    ComboElegir* fenologia_ = nullptr;
    ComboElegir* plaga_ = nullptr;
    ComboElegir* maquinaria_ = nullptr;
    ComboElegir* fauna1_ = nullptr;
    ComboElegir* fauna2_ = nullptr;
    QComboBox* justificacion_ = nullptr;
    QLineEdit* clima_ = nullptr;
    CajaDecimal* volumen_ = nullptr;
    QPlainTextEdit* observaciones_ = nullptr;
    QPlainTextEdit* alternativas_ = nullptr;
    CajaEntera* trampas1_ = nullptr;
    CajaEntera* trampas2_ = nullptr;
    QRadioButton* terminada_ = nullptr;
    QRadioButton* pendiente_ = nullptr;
    QPushButton* botonCultivo_ = nullptr;
    QPushButton* botonTecnico_ = nullptr;
    QPushButton* botonRecibidor_ = nullptr;
    QPushButton* botonAplicador_ = nullptr;
    QPushButton* botonFenologia_ = nullptr;
    QPushButton* botonPlaga_ = nullptr;
    QPushButton* botonMaquinaria_ = nullptr;
    QPushButton* botonFauna1_ = nullptr;
    QPushButton* botonFauna2_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    QPushButton* cero_ = nullptr;
    QPushButton* imprimir_ = nullptr;
    QPushButton* ayuda_ = nullptr;
    std::array<Linea, kLineasOrden + 1> lineas_{};   // 1 … 6
    bool desdeTratamiento_ = false;
};
