#pragma once
// The flow every entry editor of the field notebook follows, on top of the
// record-editor pattern: the entry is edited in place; Accept counts a copy as
// changed, advises when the place is not a known farm or sector, dates an
// undated entry today, drops a new entry left untouched, and writes the
// campaign file and the operations history when the entry changed. Cancel
// and the close box put the entry back (or drop the new one) and write
// nothing.

#include "base/textos.h"
#include "core/modelo.h"
#include "core/rutas.h"
#include "platform/dialogos.h"
#include "ventanas/editor_registro.h"
#include "ventanas/lugar_entrada.h"
#include "ventanas/servicios.h"

#include <QComboBox>

#include <initializer_list>

// A text shown in a box of the editor: a pick-only box remembers it as its
// pick, a box that takes typed text just shows it.
inline void MuestraEnCaja(QComboBox* caja, const QString& texto)
{
    caja->setEditText(texto);
}
inline void MuestraEnCaja(ComboElegir* caja, const QString& texto)
{
    caja->EstableceTexto(texto);
}

// The text a pick-only box shows, blank when it is one of its prompts.
inline QString TextoSinAviso(const QComboBox* c, std::initializer_list<QString> avisos)
{
    const QString t = c->currentText();
    for (const QString& a : avisos)
        if (t == a)
            return QString();
    return t;
}

template <class T>
class EditorEntrada : public EditorTabla<T> {
protected:
    using Base = EditorTabla<T>;

    EditorEntrada(Modelo& m, EstadoEdicion& ed, Tabla<T>& tabla, QWidget* padre) : Base(m, ed, tabla, padre) {}

    // Accept, with the notebook's steps before the pattern's own.
    void AceptaEntrada()
    {
        if (this->Cerrado())
            return;
        if (this->Fila() && this->EsCopia())
            this->ed_.Modificado = -1;
        if (this->Fila() && this->Modificado()) {
            if (!LugarConocido())
                Dialogo::Aviso(this, AvisoLugar());
            OtrosAvisos();
            double& fecha = FechaEntrada();
            if (fecha == 0)
                fecha = HoyOle();
        }
        this->Acepta();
    }

    // A place picked writes the place, its kind and the crop found for it
    // into their columns, shows the crop in `cajaCultivo` and marks the
    // entry.
    template <class Caja, TextoDeColumna S>
    void LigaLugar(LugarEntrada* lugar, S T::*columnaLugar, qint16 T::*columnaTipo, S T::*columnaCultivo,
                   Caja* cajaCultivo)
    {
        QObject::connect(lugar, &LugarEntrada::Elegido, this,
                         [this, columnaLugar, columnaTipo, columnaCultivo,
                          cajaCultivo](const QString& l, const QString& cultivo, qint16 porParcela) {
                             if (!this->Abierto())
                                 return;
                             this->Registro().*columnaLugar = l;
                             this->Registro().*columnaTipo = porParcela;
                             this->Registro().*columnaCultivo = cultivo;
                             MuestraEnCaja(cajaCultivo, cultivo);
                             this->Modifica();
                         });
    }

    // At Accept: a place still empty takes the kind of the option shown; a
    // place picked keeps the kind it was picked with, whatever option is
    // shown now.
    template <TextoDeColumna S>
    void TipoDeLugarVacio(const LugarEntrada* lugar, S T::*columnaLugar, qint16 T::*columnaTipo)
    {
        if (QString(this->Registro().*columnaLugar).isEmpty())
            this->Registro().*columnaTipo = lugar->Modo();
    }

    // The entry's side.
    virtual bool LugarConocido() = 0;
    virtual QString AvisoLugar() const = 0;
    // The editor's own advice after the place's (a missing product or
    // machine); advice never stops the accept.
    virtual void OtrosAvisos() {}
    virtual double& FechaEntrada() = 0;
    // Prompts still shown are blanked and the columns that only Accept takes
    // are copied from their controls.
    virtual void CopiaControles() = 0;
    virtual bool GrabaTabla() = 0;

    void Graba() override
    {
        CopiaControles();
        PreparaRutaCampaña(this->m_);
        GrabaTabla();
    }

    // The entries that rebuild the operations history once stored: the
    // notebook's, the cross-compliance registers' and the work reports';
    // pest counts and treatment orders do not.
    virtual bool ConHistorial() const { return true; }

    // Once the entry is in its file, the operations history is rebuilt from
    // the tables. A history that cannot be written (the writer has said why)
    // does not hold the editor open: the entry is stored, and a Cancel then
    // would take it back in memory alone while its file keeps it.
    void AlGrabar() override
    {
        if (ConHistorial())
            GrabaOperaciones(this->m_);
    }

    void AlCerrar() override
    {
        this->m_.IndiceLugarElegido = 0;
        this->ed_.Seleccion = 0;
    }
};
