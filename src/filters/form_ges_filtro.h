#pragma once
// "Filtrado Gastos e ingresos": the book's entries of one farm, plot, crop,
// recipient, category or subcategory, or the all, pending or general
// entries of every account or of one, over every campaign or one, with the
// totals "Entradas:", "Salidas:", "Saldo inicial:" and "Saldo:". Modal over
// the register; it reads the book and the masters and writes no file.

#include "filters/listado_movimientos.h"

#include <QDialog>
#include <QStringList>

class ComboElegir;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class Rejilla;
struct Modelo;

class FormGesFiltro : public QDialog {
    Q_OBJECT
public:
    FormGesFiltro(Modelo& m, QWidget* padre = nullptr);

    // The lists filled from the tables, the current campaign shown, the
    // window maximised; nothing is listed until the first activation.
    void Carga();
    // The first activation lists every entry of the current campaign; a
    // later one lists again what the controls show when the book or the
    // accounts changed, and keeps the rows listed otherwise.
    void Activa();

    const ListadoMovimientos& Listado() const { return listado_; }
    const SeleccionFiltro& Seleccion() const { return seleccion_; }
    Rejilla* Grid() const { return grid_; }
    int FilaFinalFiltro() const { return listado_.FilaFinal(); }
    // How many listings the window has made.
    int Listados() const { return listados_; }

    // The grid as shown to a new spreadsheet file, opened by the desktop.
    void Exporta();
    // The printed listing of what the grid lists.
    void Imprime();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreaControles();
    QWidget* CreaTotales();
    QWidget* CreaPie();
    void Conecta();
    void RellenaListas();

    void EligeDimension(DimensionFiltro d, const QString& texto);
    void EligeCuenta(int indice);
    void EligeCampaña(int indice);
    void EligeModo(ModoFiltro modo);
    void TodasSinCampañaActual();
    // The dimension lists show their prompts again, except `salvo`'s.
    void ReponeDimensiones(DimensionFiltro salvo = DimensionFiltro::Ninguna);

    // The listing of the selection, the grid emptied first.
    void Lista();
    void PreparaGridFiltro();
    void AjustaFilasGridFiltro(int necesarias);
    void MuestraTotales();

    struct Sellos {
        quint64 apuntes = 0;
        quint64 cuentas = 0;
        bool operator==(const Sellos&) const = default;
    };
    Sellos SellosActuales() const;

    Modelo& m_;
    SeleccionFiltro seleccion_;
    ListadoMovimientos listado_;
    Sellos sellos_;
    bool listado1_ = false;
    int listados_ = 0;
    // The k-th account listed after "Todas las cuentas" is row cuentas_[k - 1].
    std::vector<int> cuentas_;

    QLabel* labelExplotaciones_ = nullptr;
    QComboBox* comboCampaña_ = nullptr;
    Rejilla* grid_ = nullptr;
    ComboElegir* comboFinca_ = nullptr;
    ComboElegir* comboParcelas_ = nullptr;
    ComboElegir* comboCultivo_ = nullptr;
    ComboElegir* comboDestinatario_ = nullptr;
    ComboElegir* comboCategoria_ = nullptr;
    ComboElegir* comboSubcategoria_ = nullptr;
    ComboElegir* comboCuentas_ = nullptr;
    QRadioButton* optionTodos_ = nullptr;
    QRadioButton* optionPendiente_ = nullptr;
    QRadioButton* optionGenerales_ = nullptr;
    QLabel* labelIngresos_ = nullptr;
    QLabel* labelGastos_ = nullptr;
    QLabel* labelSaldoInicial_ = nullptr;
    QLabel* labelSaldo_ = nullptr;
    QPushButton* imprimir_ = nullptr;
    QPushButton* exportar_ = nullptr;
    QPushButton* salir_ = nullptr;
};
