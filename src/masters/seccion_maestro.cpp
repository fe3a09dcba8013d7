#include "masters/seccion_maestro.h"

#include "core/modelo.h"
#include "masters/form_ges_destinatarios.h"
#include "platform/dialogos.h"
#include "platform/hoja_calculo.h"
#include "platform/rejilla.h"
#include "reports/reports.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>

SeccionMaestro::SeccionMaestro(FormGesDestinatarios& hub, Modelo& m, EstadoEdicion& ed, Controles c)
    : SeccionHub(&hub, m, ed, c), hub_(hub)
{
    EstableceColorAnterior(kAmarilloMaestros);
    TextoSinRegistros = true;
    AlTexto = [this] { Texto(); };
}

int SeccionMaestro::Registro(int fila) const
{
    return mapa_.Registro(fila);
}

void SeccionMaestro::EmpiezaListado(int modo, int filas)
{
    modo_ = modo;
    filasListado_ = filas;
    ultimaFila_ = 0;
    mapa_.Vacia();
    PreparaRelleno(qMax(0, filas));
}

void SeccionMaestro::Asigna(int fila, int registro, int numero)
{
    if (fila < 1)
        return;
    mapa_.Pon(fila, {registro, 0, numero});
    ultimaFila_ = qMax(ultimaFila_, fila);
}

void SeccionMaestro::RellenaFilas(CeldaMaestro celda, const ColumnaLista* columnas, int n)
{
    RellenaTextos(
        qMax(0, filasListado_),
        [this, celda = std::move(celda)](int fila, int columna) {
            const FilaTabla* f = mapa_.De(fila);
            return f && f->registro <= NumRegistros() ? celda(*f, columna) : QString();
        },
        columnas, n);
}

void SeccionMaestro::MuestraModo(int modo)
{
    modo_ = modo;
    Reconstruye();
}

void SeccionMaestro::ActivaBotones()
{
    const bool elegido = RegistroElegido() > 0;
    for (QPushButton* b : {BotonEdita(), BotonElimina()})
        if (b)
            b->setEnabled(elegido);
    if (BotonNuevo())
        BotonNuevo()->setEnabled(true);
    const bool hayFilas = filasListado_ != 0;
    if (BotonImprime())
        BotonImprime()->setEnabled(hayFilas && AlImprimir);
    if (BotonTexto())
        BotonTexto()->setEnabled(hayFilas);
}

void SeccionMaestro::Pulsa(int fila)
{
    if (tope_)
        fila = qMin(fila, filasListado_);
    ed_.Seleccion = qMax(0, fila);
    if (Registro(ed_.Seleccion) > 0) {
        Resalta(ed_.Seleccion);
    } else if (ed_.Seleccion > 0 && ed_.Seleccion <= ultimaFila_) {
        // A heading or the blank row between groups: nothing is highlighted.
        Grid()->setUpdatesEnabled(false);
        PintaAnterior();
        Grid()->setUpdatesEnabled(true);
    }
    ActivaBotones();
}

void SeccionMaestro::Edita()
{
    const int registro = RegistroElegido();
    if (registro < 1 || registro > NumRegistros())
        return;
    PintaAnterior();
    // The editor opens on a table row; it clears the selection when it closes.
    ed_.Seleccion = registro;
    ed_.Editando = -1;
    AbreEditor();
    if (AlCerrarEditor)
        AlCerrarEditor();
}

void SeccionMaestro::Elimina()
{
    PintaAnterior();
    // Translated for this action only: after a refusal the selection still
    // names the same grid row, so the next command reaches the same record.
    const int registro = RegistroElegido();
    if (registro < 1 || registro > NumRegistros())
        return;
    if (!PuedeEliminar(registro))
        return;
    if (Dialogo::Confirma(ventana_, TextoEliminar())) {
        EliminaRegistro(registro);
        ed_.Seleccion = 0;
        ActivaBotones();
        TrasEliminar();
    } else {
        ed_.Seleccion = 0;
        ActivaBotones();
    }
}

void SeccionMaestro::Texto()
{
    const int fila = ed_.Seleccion;
    ed_.Seleccion = RegistroElegido();
    m_.ModoEditorTexto = 0;
    m_.Seccion = Datos().seccion;
    if (m_.Seccion == 8 || m_.Seccion == 9)
        m_.ModoListado = qint16(modo_);
    AbreFormRich(m_, ventana_, true);
    ed_.Seleccion = fila;
    hub_.Activa();
}

QPushButton* BotonExportar(SeccionHub& seccion, const char* nombre)
{
    auto* b = new QPushButton(QStringLiteral("Excel"), seccion.Barra());
    b->setObjectName(QString::fromUtf8(nombre));
    b->setToolTip(QStringLiteral("Exportar a excel"));
    b->setFlat(true);
    b->setEnabled(false);
    auto* capa = static_cast<QHBoxLayout*>(seccion.Barra()->layout());
    // Before the stretch that closes the row.
    capa->insertWidget(capa->count() - 1, b);
    return b;
}

void ExportaListaMaestros(SeccionHub& seccion, Modelo& m, const QString& nombre, const std::vector<double>& anchos,
                          const char* centradas, const char* derecha)
{
    using A = HojaCalculo::Alineacion;
    HojaCalculo hoja;
    hoja.Anchos = anchos;
    hoja.Filas = FilasDeRejilla(*seccion.Grid());
    const QString ultima = QString(QChar(u'A' + int(anchos.size()) - 1));
    hoja.Alineaciones.push_back({QStringLiteral("A1:") + ultima + QStringLiteral("1"), A::Centro});
    const QString filas = QString::number(seccion.Grid()->Filas());
    for (const auto& [letras, alineacion] : {std::pair{centradas, A::Centro}, std::pair{derecha, A::Derecha}})
        for (const char* l = letras; *l; ++l)
            hoja.Alineaciones.push_back({QLatin1Char(*l) + QStringLiteral("2:") + QLatin1Char(*l) + filas, alineacion});
    ExportaHojaCalculo(seccion.Grid()->window(), hoja, m.RutaPrograma + QStringLiteral("Exportaciones"), nombre);
}
