#pragma once
// "Justificación de los tratamientos": one pest count of the campaign, at a
// farm or sector on a date, with its crop and stage, the harmful and useful
// insects counted (eggs, larvae, adults) and the notes that justify the
// treatment.

#include "compliance/editor_condicionalidad.h"
#include "core/ficheros/justificacion.h"

#include <vector>

class QListWidget;

class FormGesJustificacion : public EditorCondicionalidad<Justificacion> {
    Q_OBJECT
public:
    explicit FormGesJustificacion(Modelo& m, QWidget* padre = nullptr);

    // The text of an insect line in its list: "H: 5  L: 0  A: 12  name".
    static QString TextoLinea(qint16 huevos, qint16 larvas, qint16 adultos, const QString& insecto);

protected:
    void AlAbrir() override;
    void MuestraFila() override;
    void CopiaControles() override;
    bool GrabaTabla() override;
    // The pest counts rebuild no operations history.
    bool ConHistorial() const override { return false; }
    void AlCerrar() override;
    // A pest count is stored whatever its place: no advice.
    bool LugarConocido() override { return true; }

private:
    // One list of insects: the harmful (type 1) or the useful (type 5).
    struct Lado {
        bool util = false;
        ComboElegir* combo = nullptr;
        CajaEntera* cajas[3] = {};
        QPushButton* agrega = nullptr;
        QPushButton* quita = nullptr;
        QPushButton* mas = nullptr;
        QListWidget* lista = nullptr;
        int agente = 0;       // master position of the insect picked
        int linea = 0;        // the line clicked in this list
        std::vector<int> lineas;   // the line each list item shows
    };

    // The agents' labels by master position ([0] unused), made again only
    // when the agents table changed: a count's lines are matched by label,
    // and the master may hold 32767 agents.
    struct EtiquetasAgentes {
        bool hecho = false;
        quint64 sello = 0;
        std::vector<QString> etiquetas;
    };
    const std::vector<QString>& Etiquetas();

    QGridLayout* CreaLado(Lado& l);
    void ConectaLado(Lado& l);
    QString& Insecto(InsectoJustificacion& i, const Lado& l) const;
    qint16& Cuenta(InsectoJustificacion& i, const Lado& l, int etapa) const;
    // The line the count boxes write into, beyond the counted ones.
    InsectoJustificacion* Pendiente();
    bool Lleno() const;
    void LlenaCombos();
    void LlenaLista(Lado& l);
    void VaciaLado(Lado& l);
    void EligeInsecto(Lado& l, const QString& texto);
    void Agrega(Lado& l);
    void PulsaLinea(Lado& l, int fila);
    void Quita(Lado& l);
    // After an add or a removal: the side's list again, its boxes empty and
    // nothing picked on it, and every count box open while a line is free.
    void TrasCambioLado(Lado& l);
    void AjustaCuenta();

    ComboElegir* comboFenologia_ = nullptr;
    Lado perjudicial_, util_;
    EtiquetasAgentes agentes_;
};
