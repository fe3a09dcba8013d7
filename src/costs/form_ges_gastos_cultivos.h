#pragma once
// "Listado de gastos por cultivos": the crop cost sheet of the current
// campaign, modeless. The user picks a campaign filter and a crop, may
// correct the crop's surface share, strikes out rows of the three lists and
// opens the final listing; the marks are stored on leaving with "Guardar
// cambios y salir", put back with "Salir sin guardar cambios".

#include "core/ficheros/operaciones_historial.h"
#include "costs/hoja_costes.h"

#include <QColor>
#include <QDialog>

#include <array>
#include <functional>

class CajaDecimal;
class QComboBox;
class QLabel;
class QPushButton;
class Rejilla;
struct Modelo;

class FormGesGastosCultivos : public QDialog {
    Q_OBJECT
public:
    explicit FormGesGastosCultivos(Modelo& m, QWidget* padre = nullptr);

    // The day instalments fall due by (today unless a test says), read at
    // every fill.
    void FijaHoy(std::function<double()> hoy) { hoy_ = std::move(hoy); }
    const HojaCostes& Hoja() const { return hoja_; }
    SeleccionCostes Seleccion() const;
    // The sheet's share, kept for the run as the window's own value.
    static float& PorcentajeSuperficieCultivo();

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;
    // Escape leaves as the close box does.
    void reject() override;

private:
    // One of the three lists on the sheet.
    struct BloqueHoja {
        ListaHoja lista;
        QColor claro;
        QLabel* cabecera = nullptr;
        Rejilla* grid = nullptr;
        QPushButton* excluir = nullptr;
        QPushButton* incluir = nullptr;
        int fila = 0;        // the selected row (FilaGastoGeneral …)
        int resaltada = 1;   // the row drawn highlighted last
    };

    void CreaControles();
    QWidget* CreaBloque(BloqueHoja& b, const char* grid, const char* cabecera, const char* excluir,
                        const char* incluir, QWidget* totales);
    void Dispone();
    void Conecta();
    void Carga();

    void RellenaTodas();
    void RellenaLista(BloqueHoja& b);
    void Cabeceras(BloqueHoja& b);
    void MuestraTotales();
    void BorraTotales();
    void MuestraCultivo();
    // The crop list and the cropped surface from the campaign's crop plan.
    void RellenaCultivos();
    // Back from another window where the crop plan changed: the list
    // follows it, the crop shown kept when it is still there. Whether the
    // lists were made again.
    bool SigueAlPlan();
    // Back from another window: the crop plan followed, and the lists made
    // again when the tables they come from changed meanwhile.
    void AlActivar();

    void EligeCampaña(int indice);
    void EligeCultivo(int indice);
    void AplicaPorcentaje();
    void PulsaFila(BloqueHoja& b, int fila);
    void Marca(BloqueHoja& b, bool excluir);
    void VerListado();
    void Guarda();
    void SalSinGuardar();
    // Stores the marks when anything changed; false when the write failed.
    // The marks stored are then those the model keeps as stored.
    bool GuardaSiCambio();
    // The marks put back as stored (moved with their rows meanwhile).
    void PonGuardadas();
    // The sheet settled for closing: its lists dropped, the model no longer
    // keeping the stored marks for it.
    void Termina();

    Modelo& m_;
    std::array<BloqueHoja, 3> bloques_;
    QComboBox* campaña_ = nullptr;
    QComboBox* cultivo_ = nullptr;
    QLabel* label2_ = nullptr;
    CajaDecimal* porcentaje_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QLabel* gastos_ = nullptr;
    QLabel* saldo_ = nullptr;
    QLabel* saldoComunes_ = nullptr;
    QLabel* operaciones_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* moneda_ = nullptr;
    QPushButton* verListado_ = nullptr;
    QPushButton* aceptarCambios_ = nullptr;
    QPushButton* salir_ = nullptr;

    HojaCostes hoja_;
    int filtro_ = 0;       // FiltroCampañaCostes
    int cultivoElegido_ = 0;
    double superficieTotal_ = 0;   // added in double, as the plan's areas are
    // The crops and areas the list was filled from.
    QList<QPair<QString, float>> plan_;
    // The change stamp of the tables the lists came from (CambiosHoja).
    quint64 cambiosFuentes_ = 0;
    bool modificado_ = false;
    bool cerrado_ = false;
    std::function<double()> hoy_;
};
