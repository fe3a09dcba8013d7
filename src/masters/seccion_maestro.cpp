#include "masters/seccion_maestro.h"

#include "core/modelo.h"
#include "masters/form_ges_destinatarios.h"
#include "platform/dialogos.h"
#include "platform/hoja_calculo.h"
#include "platform/rejilla.h"
#include "reports/reports.h"
#include "ventanas/editor_registro.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>

SeccionMaestro::SeccionMaestro(QWidget* ventana, Modelo& m, EstadoEdicion& ed, const Controles& c,
                               FormGesDestinatarios& hub)
    : SeccionHub(ventana, m, ed, c), hub_(hub)
{
    EstableceColorAnterior(kAmarilloMaestros);
    TextoSinRegistros = true;
    AlTexto = [this] { Texto(); };
}

int SeccionMaestro::Registro(int fila) const
{
    const FilaTabla* f = FilaDe(fila);
    return f ? f->registro : 0;
}

int SeccionMaestro::UltimaFila() const
{
    for (int fila = filas_.Num(); fila >= 1; --fila)
        if (filas_.Fila(fila).registro > 0)
            return fila;
    return 0;
}

void SeccionMaestro::MuestraModo(int modo)
{
    modo_ = conModos_ ? modo : 2;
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
    // The grouped layouts print and report even with no group to list.
    const bool hayFilas = modo_ == 1 || FilasListado() != 0;
    if (BotonImprime())
        BotonImprime()->setEnabled(hayFilas && AlImprimir);
    if (BotonTexto())
        BotonTexto()->setEnabled(hayFilas);
}

void SeccionMaestro::Pulsa(int fila)
{
    if (tope_)
        fila = qMin(fila, FilasListado());
    ed_.Seleccion = qMax(0, fila);
    if (Registro(ed_.Seleccion) > 0) {
        Resalta(ed_.Seleccion);
    } else if (ed_.Seleccion > 0 && ed_.Seleccion <= UltimaFila()) {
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
        const int registros = NumRegistros();
        EliminaRegistro(registro);
        if (NumRegistros() == registros) {
            // Not stored, so put back: the row stays listed and selected.
            Refresca();
            return;
        }
        ed_.Seleccion = 0;
        ActivaBotones();
        TrasEliminar();
    } else {
        ed_.Seleccion = 0;
        ActivaBotones();
    }
}

void SeccionMaestro::TablaLlena()
{
    AvisaTablaLlena(ventana_, queNoCabe_);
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
    hoja.DeRejilla = seccion.Grid()->Textos();
    const QString ultima = QString(QChar(u'A' + int(anchos.size()) - 1));
    hoja.Alineaciones.push_back({QStringLiteral("A1:") + ultima + QStringLiteral("1"), A::Centro});
    const QString filas = QString::number(seccion.Grid()->Filas());
    for (const auto& [letras, alineacion] : {std::pair{centradas, A::Centro}, std::pair{derecha, A::Derecha}})
        for (const char* l = letras; *l; ++l)
            hoja.Alineaciones.push_back({QLatin1Char(*l) + QStringLiteral("2:") + QLatin1Char(*l) + filas, alineacion});
    ExportaHojaCalculo(seccion.Grid()->window(), hoja, m.RutaPrograma + QStringLiteral("Exportaciones"), nombre);
}
