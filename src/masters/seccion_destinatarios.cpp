// The recipients of the window "Maestros": grouped under their groups, flat
// in table order, or only those of the group picked in the filter; the delete
// check (a recipient named by an entry of the current holding's book stays)
// and the editor.

#include "base/textos.h"
#include "core/modelo.h"
#include "masters/campos_destinatario.h"
#include "masters/form_ges_destinatarios.h"
#include "masters/form_ges_destinatarios1.h"
#include "masters/impresion_maestros.h"
#include "masters/seccion_maestro.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"

#include <algorithm>

namespace {

constexpr int kColumnasDestinatarios = 16;

const ColumnaLista kColumnaDestinatarios[kColumnasDestinatarios] = {
    {"      Nº", 1000, 0, Qt::AlignHCenter},
    {"                        Nombre ", 4000, 4000, Qt::AlignLeft},
    {"       Cif", 1200, 0, Qt::AlignHCenter},
    {"                   Responsable ", 4000, 4000, Qt::AlignLeft},
    {"  Nº Registro o identificación", 3000, 3000, Qt::AlignHCenter},
    {"           Tipo carnet", 2500, 0, Qt::AlignLeft},
    {"                      Dirección", 4000, 4000, Qt::AlignLeft},
    {"   C.P.", 800, 0, Qt::AlignHCenter},
    {"    Población", 1500, 1500, Qt::AlignLeft},
    {"    Provincia", 1500, 0, Qt::AlignLeft},
    {" Teléfono 1", 1200, 0, Qt::AlignLeft},
    {" Teléfono 2", 1200, 0, Qt::AlignLeft},
    {"         e-mail", 1800, 1800, Qt::AlignLeft},
    {"               Página web", 3000, 3000, Qt::AlignLeft},
    {"         Grupo a que pertenece ", 3500, 3500, Qt::AlignLeft},
    {"                         Observaciones", 5000, 5000, Qt::AlignLeft},
};

SeccionHub::Controles ControlesDestinatarios()
{
    SeccionHub::Controles c;
    c.seccion = 9;
    c.boton = "BotonDestinatarios";
    c.textoBoton = QStringLiteral("Destinatarios");
    c.grid = "GridDestinatarios";
    c.imagen = "ImageDestinatario";
    c.titulo = QStringLiteral("DESTINATARIOS, RECEPTORES, PROVEEDORES, ENTIDADES, ETC.");
    c.informacion = QStringLiteral(
        "Crear destinatarios como por ejemplo: Laboratorio Martín, Cooperativa del Sol, Abonos Agrojido, etc.");
    c.nuevo = "NewDestinatarios";
    c.edita = "ModificarDestinatarios";
    c.elimina = "EliminarDestinatarios";
    c.imprime = "ImprimirDestinatarios";
    c.texto = "TextoDestinatarios";
    c.ayudaNuevo = QStringLiteral("Nueva destinatario");
    c.ayudaEdita = QStringLiteral("Editar destinatario");
    c.ayudaElimina = QStringLiteral("Eliminar destinatario");
    c.ayudaImprime = QStringLiteral("Imprimir destinatario");
    return c;
}

class SeccionDestinatarios : public SeccionMaestro {
public:
    SeccionDestinatarios(FormGesDestinatarios& hub, Modelo& m)
        : SeccionMaestro(hub, m, m.EdicionDestinatario, ControlesDestinatarios())
    {
        connect(hub.ComboGrupos(), &ComboElegir::Elegido, this, [this](int, const QString& texto) {
            MuestraModo(texto == QStringLiteral("Listar todos") ? 1 : 3);
        });
        AlImprimir = [this] {
            const ComboElegir* grupos = hub_.ComboGrupos();
            ImprimeDestinatarios(ventana_, m_, Modo(), grupos->currentText(),
                                 grupos->findText(grupos->currentText(), Qt::MatchExactly));
            hub_.Activa();
        };
    }

    int NumRegistros() const override { return m_.Destinatarios.Num(); }
    void Alinea() override { AlineaColumnas(kColumnaDestinatarios, kColumnasDestinatarios); }
    void Cabecera() override { CabeceraColumnas(kColumnaDestinatarios, kColumnasDestinatarios); }

    void Rellena() override
    {
        m_.ModoListado = qint16(Modo());
        if (Modo() == 1)
            MapaAgrupados();
        else
            MapaPlanos(Modo() == 3);
        RellenaFilas(
            [this, agrupado = Modo() == 1](const FilaTabla& f, int c) {
                if (c == 0)
                    return agrupado ? QStringLiteral("Nº") + TextoNumero(f.numero) : TextoNumero(f.registro);
                return c <= 15 ? m_.Destinatarios[f.registro].*kCamposDestinatario[size_t(c - 1)] : QString();
            },
            kColumnaDestinatarios, kColumnasDestinatarios);
        Grid()->DesplazaArriba();
    }

protected:
    void TrasEliminar() override { MuestraModo(1); }

    bool CreceTabla() override { return m_.Destinatarios.Crece(); }

    void AbreEditor() override
    {
        FormGesDestinatarios1 editor(m_, ventana_);
        editor.exec();
    }

    QString TextoEliminar() const override
    {
        return QStringLiteral("Confirmar la eliminación de este destinatario ");
    }

    bool PuedeEliminar(int fila) override
    {
        const QString& nombre = m_.Destinatarios[fila].NombreDestinatario;
        const auto& libro = m_.Apuntes;
        if (std::any_of(libro.begin(), libro.end(),
                        [&](const Apunte& a) { return a.DestinatarioApunte == nombre; })) {
            Dialogo::Aviso(ventana_, QStringLiteral("No se puede eliminar este destinatario porque existen gastos "
                                                    "e ingresos asociados. Elimine primero los apuntes de gastos e "
                                                    "ingresos asociados."));
            return false;
        }
        return true;
    }

    void EliminaRegistro(int fila) override
    {
        m_.Destinatarios.Borra(fila);
        GrabaFicheroDestinatarios(m_);
    }

private:
    // The groups that have recipients, each under its heading; a group
    // without any still counts its two rows. A recipient of no group, or of
    // a group that is gone, is not listed here. The headings are written,
    // the recipients' rows mapped.
    void MapaAgrupados()
    {
        Rejilla* g = Grid();
        const auto& dest = m_.Destinatarios;
        int filas = -1;
        for (const Grupo& gr : m_.Grupos)
            filas += 2 + int(std::count_if(dest.begin(), dest.end(), [&](const Destinatario& d) {
                         return d.GrupoDestinatario == gr.NombreGrupo;
                     }));
        EmpiezaListado(1, filas);
        int r = -1;
        for (int k = 1; k <= m_.Grupos.Num(); ++k) {
            const QString& grupo = m_.Grupos[k].NombreGrupo;
            int n = 0;
            for (int j = 1; j <= dest.Num(); ++j) {
                if (dest[j].GrupoDestinatario != grupo)
                    continue;
                if (n == 0) {
                    r += 2;
                    g->EstableceTexto(r, 0, QStringLiteral("Nº") + TextoNumero(k));
                    g->EstableceTexto(r, 1, grupo);
                    g->NegritaFila(r, true);
                }
                Asigna(++r, j, ++n);
            }
        }
    }

    // Flat: every recipient numbered 1, 2…; filtered: those of the group the
    // filter names, each showing its row in the table.
    void MapaPlanos(bool filtrados)
    {
        const auto& dest = m_.Destinatarios;
        const QString grupo = hub_.ComboGrupos()->currentText();
        auto entra = [&](const Destinatario& d) { return !filtrados || d.GrupoDestinatario == grupo; };
        EmpiezaListado(filtrados ? 3 : 2, int(std::count_if(dest.begin(), dest.end(), entra)));
        int r = 0;
        for (int j = 1; j <= dest.Num(); ++j) {
            if (!entra(dest[j]))
                continue;
            Asigna(++r, j);
        }
    }
};

} // namespace

SeccionMaestro* CreaSeccionDestinatarios(FormGesDestinatarios& hub, Modelo& m)
{
    return new SeccionDestinatarios(hub, m);
}
