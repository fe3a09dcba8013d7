#pragma once
// The window "Maestros" in tests: made as the main window makes it, on a
// fresh model with a program folder, and the text report it opens.

#include "core/modelo.h"
#include "masters/form_ges_destinatarios.h"
#include "masters/masters.h"
#include "masters/seccion_maestro.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/ventanas.h"

#include <QPointer>

#include <initializer_list>

// Categories by name, then subcategories of them with their kind (0 expense,
// 1 sale, 2 both), as the product registers pick them.
struct SubcategoriaDe {
    const char* nombre;
    const char* categoria;
    qint16 tipo = 0;
};
void AñadeCategorias(Modelo& m, const QStringList& nombres);
void AñadeSubcategorias(Modelo& m, std::initializer_list<SubcategoriaDe> subcategorias);

// A program folder with the master tables the test fills; the window opened
// on a Seccion and deleted when the test ends.
struct ConMaestros : Entorno {
    ~ConMaestros();

    QPointer<FormGesDestinatarios> Abre(int seccion);
    Rejilla* Grid(const char* nombre) const;
    QPushButton* B(const char* nombre) const;

    void Categorias(const QStringList& nombres);
    // A subcategory of `categoria`; unit and notes as given.
    void Subcategoria(const QString& nombre, const QString& categoria, const QString& unidad = QString(),
                      qint16 tipo = 0, const QString& notas = QString());
    void Grupos(const QStringList& nombres);
    void Destinatario(const QString& nombre, const QString& grupo);
    // An entry of the current holding's book.
    Apunte& ApunteLibro();

    QPointer<FormGesDestinatarios> v;
};

// The same with products of the two registers, each known by its trade name.
struct ConProductos : ConMaestros {
    Fitosanitario& Producto(const QString& nombre);
    Fertilizante& Abono(const QString& nombre);
};

// The text the report window showed for the next Text, and the Seccion it
// was opened with.
struct InformeVisto {
    QString texto;
    int seccion = -1;
    int modo = -1;
};
void LeeInforme(Modelo& m, InformeVisto& visto);
