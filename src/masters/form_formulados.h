#pragma once
// "Formulados según plagas": the read-only browser of the products
// authorised in integrated production, by crop and disorder, from the
// catalogue files of the program folder (core/catalogos_plg.h). It lists
// the crops in their fixed places, the chosen crop's disorders, the active
// substances authorised for both, and a substance's note and link.

#include "core/catalogos_plg.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
struct Modelo;

class FormFormulados : public QWidget {
    Q_OBJECT
public:
    // Reads the five catalogues; a missing or damaged one gives what it holds.
    explicit FormFormulados(Modelo& m, QWidget* padre = nullptr);

    // The main window's "Formulados según plaga y cultivo": an open browser
    // is brought forward, else a new one is shown. It deletes itself when
    // closed.
    static FormFormulados* Muestra(Modelo& m, QWidget* principal);

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void CreaControles();
    void RellenaCultivos();
    void DiceSiNoHayCatalogos();
    void EligeCultivo();
    void EligeFisiopatia();
    void EligeSustancia();
    void AbreEnlace();
    const Tabla<Formulado>& TablaDelCultivo() const;
    bool Coincide(const Formulado& f) const;
    void PonAyudaLista(QListWidget* lista, const QPoint& punto);

    Modelo& m_;
    CatalogosPlg c_;
    QListWidget* cultivos_ = nullptr;
    QListWidget* fisiopatias_ = nullptr;
    QListWidget* productos_ = nullptr;
    QPlainTextEdit* observaciones_ = nullptr;
    QLineEdit* enlace_ = nullptr;
    QLabel* sinCatalogos_ = nullptr;
};
