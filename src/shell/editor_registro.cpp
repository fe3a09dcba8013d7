#include "shell/editor_registro.h"

#include "core/modelo.h"

EditorRegistro::EditorRegistro(Modelo& m, EstadoEdicion& ed, QWidget* padre)
    : QDialog(padre), m_(m), ed_(ed)
{
    setModal(true);
}

void EditorRegistro::Inicia()
{
    nueva_ = ed_.Nuevo == -1 || ed_.Copiando == -1;
    copia_ = ed_.Copiando == -1;
    if (nueva_)
        fila_ = NumFilas();
    else if (ed_.Editando == -1)
        fila_ = ed_.Seleccion;
    if (fila_ < 1 || fila_ > NumFilas())
        fila_ = 0;
    // A copy needs a source row that is not the new row itself.
    if (copia_ && (ed_.Seleccion < 1 || ed_.Seleccion >= fila_))
        copia_ = false;
    ed_.Fila = fila_;
    ed_.Modificado = 0;
    if (fila_) {
        if (copia_)
            CopiaSeleccion();
        else if (!nueva_)
            GuardaFila();
    }
    SinMarcar([this] { AlAbrir(); });
    Muestra();
}

void EditorRegistro::SinMarcar(const std::function<void()>& f)
{
    ++rellenando_;
    f();
    --rellenando_;
}

void EditorRegistro::Muestra()
{
    if (!fila_)
        return;
    SinMarcar([this] {
        for (const auto& f : mostrar_)
            f();
    });
}

void EditorRegistro::Modifica()
{
    if (!Rellenando() && fila_ && !cerrado_)
        ed_.Modificado = -1;
}

void EditorRegistro::Acepta()
{
    if (cerrado_)
        return;
    if (fila_ && nueva_ && ed_.Modificado != -1) {
        QuitaFilaNueva();
        Cierra(true);
        return;
    }
    if (fila_ && ed_.Modificado == -1) {
        if (!Comprueba())
            return;
        Graba();
        ed_.Modificado = 0;
        AlGrabar();
    }
    Cierra(true);
}

void EditorRegistro::Cancela()
{
    if (cerrado_)
        return;
    ed_.Modificado = 0;
    if (fila_) {
        if (nueva_)
            QuitaFilaNueva();
        else
            RestauraFila();
    }
    Cierra(false);
}

void EditorRegistro::Cierra(bool aceptado)
{
    cerrado_ = true;
    ed_.Nuevo = 0;
    ed_.Editando = 0;
    ed_.Copiando = 0;
    AlCerrar();
    if (aceptado)
        QDialog::accept();
    else
        QDialog::reject();
}

QString TextoCaja(float valor)
{
    return QString::number(double(valor), 'g', 7);
}

QString TextoCaja(double valor)
{
    return QString::number(valor, 'g', 15);
}

QString TextoCaja(qint16 valor)
{
    return QString::number(valor);
}

QString TextoCaja(qint32 valor)
{
    return QString::number(valor);
}
