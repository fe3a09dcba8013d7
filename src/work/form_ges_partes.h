#pragma once
// "Partes de trabajo": the editor of one work report, opened by the
// notebook's work-report list for a new report, a copy of the selected one or
// the selected one itself. Who worked where, on which crop, in which
// operation of which group, with which machine and for how long; the labour
// and machinery costs follow from the times and the rates of the staff and
// machinery masters. Opening a stored report costs it again at today's
// rates; Cancel and the close box put back what it had.

#include "core/ficheros/entradas_cuaderno.h"
#include "ventanas/editor_entrada.h"
#include "work/costes_parte.h"

#include <functional>

class ComboElegir;
class FechaCampo;
class LugarEntrada;
class QLabel;
class QLineEdit;
class QPushButton;

class FormGesPartes : public EditorEntrada<Parte> {
    Q_OBJECT
public:
    explicit FormGesPartes(Modelo& m, QWidget* padre = nullptr);

    // Where an undated report's date comes from at Aceptar (today unless a
    // test says otherwise); an empty function gives today back.
    static void FijaHoy(std::function<double()> hoy);

protected:
    void AlAbrir() override;
    bool LugarConocido() override;
    QString AvisoLugar() const override;
    void OtrosAvisos() override;
    double& FechaEntrada() override { return Registro().FechaParte; }
    void CopiaControles() override;
    bool GrabaTabla() override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    // One of the three times: its hour and minute boxes, its "h" label and
    // its column.
    struct Tiempo {
        QLineEdit* horas = nullptr;
        QLineEdit* minutos = nullptr;
        QLabel* etiqueta = nullptr;
        float Parte::*columna = nullptr;
    };

    void CreaControles();
    void Dispone();
    void Conecta();
    void ConectaTiempo(Tiempo& t, bool normal);
    QPushButton* BotonMas(const char* nombre, const QString& ayuda);
    void RellenaOperaciones(const QString& grupo);
    void MuestraParte();
    void Acepta();

    // The rates looked up by the names the boxes show.
    void BuscaTarifas();
    void BuscaMaquina();
    // The worker or the machine the list shows (picked, or made with "+")
    // costs the report: its rates looked up, its cost worked out again and
    // shown.
    void CosteaTrabajador();
    void CosteaMaquina();
    void Costea(float Parte::*columna, float (*coste)(const Parte&, const TarifasParte&));
    // A time box changed while its edit keys allow it.
    void CambiaTiempo(const Tiempo& t, bool desdeMinutos, bool normal);
    void MuestraTiempo(const Tiempo& t);
    void MuestraCostes();

    FechaCampo* fecha_ = nullptr;
    LugarEntrada* lugar_ = nullptr;
    QLabel* numero_ = nullptr;
    QLabel* moneda_ = nullptr;
    ComboElegir* comboCultivo_ = nullptr;
    ComboElegir* comboTrabajador_ = nullptr;
    ComboElegir* comboGrupos_ = nullptr;
    ComboElegir* comboOperacion_ = nullptr;
    ComboElegir* comboMaquinaria_ = nullptr;
    QPushButton* botonCultivo_ = nullptr;
    QPushButton* botonPersona_ = nullptr;
    QPushButton* botonGrupo_ = nullptr;
    QPushButton* botonOperacion_ = nullptr;
    QPushButton* botonMaquinaria_ = nullptr;
    Tiempo normal_, extra_, maquina_;
    QLabel* labelMO_ = nullptr;
    QLabel* labelMaquinaria_ = nullptr;
    QLabel* labelCoste_ = nullptr;
    QLineEdit* observaciones_ = nullptr;
    QPushButton* aceptar_ = nullptr;
    QPushButton* cancelar_ = nullptr;

    TarifasParte tarifas_;
    // The edit-key gate of the six time boxes: only the keys that edit a
    // number let a change of their text reach the report.
    bool puerta_ = false;
};
