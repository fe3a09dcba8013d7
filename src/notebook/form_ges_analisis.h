#pragma once
// "Análisis de productos": the editor of one analysis of the campaign, opened
// by the notebook's analyses section for a new entry, a copy of the selected
// one or the selected one itself. The laboratory is picked by recipient
// group; the laboratory's report can be attached as a file and opened.

#include "core/ficheros/entradas_cuaderno.h"
#include "notebook/editor_gemelo.h"

class LugarEntrada;
class QComboBox;

// The file name of a stored path: the text after its last "/" or "\" (the
// whole text when it has none).
QString NombreFicheroAnalisis(const QString& ruta);

class FormGesAnalisis : public EditorGemelo<Analisis> {
    Q_OBJECT
public:
    explicit FormGesAnalisis(Modelo& m, QWidget* padre = nullptr);

    // "Agregar ruta del archivo": the file picker writes the path into the
    // entry.
    void AgregaArchivo();
    // "Ver archivo": the attached document, opened only when it is a
    // document (never a program); a path without a folder does nothing.
    void VerArchivo();

protected:
    bool event(QEvent* e) override;
    void AlAbrir() override;
    bool LugarConocido() override { return true; }
    QString AvisoLugar() const override { return {}; }
    void CopiaControles() override;
    bool GrabaTabla() override;

private:
    void CreaControles();
    void Conecta();
    void MuestraAnalisis();
    void MuestraFichero();

    LugarEntrada* lugar_ = nullptr;
    QLabel* label25_ = nullptr;
    QComboBox* comboCultivo_ = nullptr;
    QPushButton* botonCultivo_ = nullptr;
    QComboBox* comboObjeto_ = nullptr;
    QComboBox* comboDestino_ = nullptr;
    QLineEdit* textBoletin_ = nullptr;
    QLineEdit* textMateria_ = nullptr;
    QLineEdit* textConcentracion_ = nullptr;
    QLineEdit* textObservaciones_ = nullptr;
    QLineEdit* textFichero_ = nullptr;
    CajaDecimal* textCoste_ = nullptr;
    QPushButton* agregarArchivo_ = nullptr;
    QPushButton* verArchivo_ = nullptr;
};
