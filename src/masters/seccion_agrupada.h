#pragma once
// A list of the window "Maestros" whose records belong by name to the
// records of another table (recipients to groups, subcategories to
// categories): grouped under a heading per group, flat in table order, or
// only those of the group the filter box names. A record named by an entry
// of the current holding's book is not deleted.

#include "base/textos.h"
#include "core/modelo.h"
#include "masters/seccion_maestro.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"
#include "ventanas/registros_por_grupo.h"

#include <algorithm>

template <class T, class G, class Editor>
class SeccionAgrupada : public SeccionDeMaestros<T, Editor> {
public:
    // How the records hang from their groups.
    struct Agrupacion {
        ComboElegir* filtro;             // "Listar todos" or the name of a group
        const Tabla<G>* grupos;          // the groups, whose names head the grouped list
        QString G::*nombreGrupo;         // a group's name
        QString T::*grupo;               // the name of a record's group
        QString T::*nombre;              // a record's name, as ...
        TextoFila Apunte::*enLibro;      // ... an entry of the book names it
        QString encabezado;              // before the group's number in a heading
        QString avisoEnLibro;            // why a record the book names stays
        // The heading of the records of no group (or of a group that is
        // gone), listed after the groups; empty: they are not listed grouped.
        QString sinGrupo = {};
    };

    SeccionAgrupada(FormGesDestinatarios& hub, Modelo& m, EstadoEdicion& ed, Tabla<T>& tabla,
                    const SeccionHub::Controles& c, std::vector<ColumnaTabla<T>> columnas,
                    typename SeccionDeMaestros<T, Editor>::Escritor graba, QString textoEliminar, Agrupacion a)
        : SeccionDeMaestros<T, Editor>(hub, m, ed, tabla, c, std::move(columnas), std::move(graba),
                                       std::move(textoEliminar)),
          registros_(tabla), a_(std::move(a))
    {
        this->conModos_ = true;
        QObject::connect(a_.filtro, &ComboElegir::Elegido, this, [this](int, const QString& texto) {
            this->MuestraModo(texto == QStringLiteral("Listar todos") ? 1 : 3);
        });
    }

    // The headings name the groups.
    quint64 EstadoDatos() const override { return qMax(registros_.Cambios(), a_.grupos->Cambios()); }

    void Rellena() override
    {
        this->m_.ModoListado = qint16(this->Modo());
        SeccionDeMaestros<T, Editor>::Rellena();
        this->Grid()->DesplazaArriba();
    }

protected:
    void TrasEliminar() override { this->MuestraModo(1); }

    bool PuedeEliminar(int fila) override
    {
        const QString& nombre = registros_[fila].*a_.nombre;
        const auto& libro = this->m_.Apuntes;
        if (std::any_of(libro.begin(), libro.end(), [&](const Apunte& ap) { return ap.*a_.enLibro == nombre; })) {
            Dialogo::Aviso(this->ventana_, a_.avisoEnLibro);
            return false;
        }
        return true;
    }

    std::vector<FilaTabla> FilasLista() const override
    {
        return this->Modo() == 1 ? FilasAgrupadas() : FilasPlanas(this->Modo() == 3);
    }

    void EscribeEncabezado(int fila, int grupo) override
    {
        Rejilla* g = this->Grid();
        if (grupo > a_.grupos->Num()) {
            g->EstableceTexto(fila, 1, a_.sinGrupo);
        } else {
            g->EstableceTexto(fila, 0, a_.encabezado + TextoNumero(grupo));
            g->EstableceTexto(fila, 1, (*a_.grupos)[grupo].*a_.nombreGrupo);
        }
        g->NegritaFila(fila, true);
    }

private:
    // The groups that have records, each under its heading, a blank row
    // between them; a group without any still counts its two rows, left
    // empty after the list. The records of no group, or of a group that is
    // gone, come last under a heading of their own when the list names one
    // (so that every record can be found), else they are not listed here.
    //
    // Each group's records are found by name once, so a list of thousands
    // of groups and records is not every group against every record; two
    // groups of one name both list its records.
    std::vector<FilaTabla> FilasAgrupadas() const
    {
        const Tabla<G>& grupos = *a_.grupos;
        const FilasGuardadas<T> registros = this->Guardadas();
        const RegistrosPorGrupo porGrupo(
            grupos.Num(), [&](int k) -> const QString& { return grupos[k].*a_.nombreGrupo; }, registros.Num(),
            [&](int j) -> const QString& { return registros[j].*a_.grupo; });
        const int n = grupos.Num();
        const bool sinGrupo = !a_.sinGrupo.isEmpty() && !porGrupo.SinGrupo().empty();
        return ::FilasAgrupadasDe(n + (sinGrupo ? 1 : 0),
                                  [&](int k) { return k <= n ? porGrupo.De(k) : porGrupo.SinGrupo(); });
    }

    // Flat: every record in table order; filtered: those of the group the
    // filter names, each showing its row in the table.
    std::vector<FilaTabla> FilasPlanas(bool filtrados) const
    {
        const QString grupo = a_.filtro->currentText();
        const FilasGuardadas<T> registros = this->Guardadas();
        std::vector<FilaTabla> filas;
        for (int j = 1; j <= registros.Num(); ++j)
            if (!filtrados || registros[j].*a_.grupo == grupo)
                filas.push_back({j});
        return filas;
    }

    const Tabla<T>& registros_;
    Agrupacion a_;
};
