// The recipients of the window "Maestros": grouped under their groups, flat
// in table order, or only those of the group picked in the filter; the delete
// check (a recipient named by an entry of the current holding's book stays)
// and the editor.

#include "base/textos.h"
#include "core/modelo.h"
#include "masters/form_ges_destinatarios.h"
#include "masters/form_ges_destinatarios1.h"
#include "masters/impresion_maestros.h"
#include "masters/seccion_maestro.h"
#include "platform/cajas.h"
#include "platform/dialogos.h"
#include "platform/rejilla.h"

#include <algorithm>

namespace {

using Dst = Destinatario;

// Grouped, a recipient shows "Nº" and its number within its group; flat or
// filtered, its row in the table.
const std::vector<ColumnaTabla<Destinatario>> kColumnasListaDestinatarios = {
    {{"      Nº", 1000, 0, Qt::AlignHCenter}, nullptr,
     [](const Destinatario&, const FilaTabla& f) {
         return f.numero > 0 ? QStringLiteral("Nº") + TextoNumero(f.numero) : TextoNumero(f.registro);
     }},
    {{"                        Nombre ", 4000, 4000, Qt::AlignLeft}, TextoCampo<&Dst::NombreDestinatario>},
    {{"       Cif", 1200, 0, Qt::AlignHCenter}, TextoCampo<&Dst::CifDestinatario>},
    {{"                   Responsable ", 4000, 4000, Qt::AlignLeft}, TextoCampo<&Dst::AdministradorDestinatario>},
    {{"  Nº Registro o identificación", 3000, 3000, Qt::AlignHCenter}, TextoCampo<&Dst::IdentificacionDestinatario>},
    {{"           Tipo carnet", 2500, 0, Qt::AlignLeft}, TextoCampo<&Dst::TipoCarnetDestinatario>},
    {{"                      Dirección", 4000, 4000, Qt::AlignLeft}, TextoCampo<&Dst::DireccionDestinatario>},
    {{"   C.P.", 800, 0, Qt::AlignHCenter}, TextoCampo<&Dst::CodigoPostalDestinatario>},
    {{"    Población", 1500, 1500, Qt::AlignLeft}, TextoCampo<&Dst::PoblacionDestinatario>},
    {{"    Provincia", 1500, 0, Qt::AlignLeft}, TextoCampo<&Dst::ProvinciaDestinatario>},
    {{" Teléfono 1", 1200, 0, Qt::AlignLeft}, TextoCampo<&Dst::Tlf1Destinatario>},
    {{" Teléfono 2", 1200, 0, Qt::AlignLeft}, TextoCampo<&Dst::Tlf2Destinatario>},
    {{"         e-mail", 1800, 1800, Qt::AlignLeft}, TextoCampo<&Dst::CorreoDestinatario>},
    {{"               Página web", 3000, 3000, Qt::AlignLeft}, TextoCampo<&Dst::WebDestinatario>},
    {{"         Grupo a que pertenece ", 3500, 3500, Qt::AlignLeft}, TextoCampo<&Dst::GrupoDestinatario>},
    {{"                         Observaciones", 5000, 5000, Qt::AlignLeft},
     TextoCampo<&Dst::ObservacionesDestinatario>},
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

class SeccionDestinatarios : public SeccionDeMaestros<Destinatario, FormGesDestinatarios1> {
public:
    SeccionDestinatarios(FormGesDestinatarios& hub, Modelo& m)
        : SeccionDeMaestros(hub, m, m.EdicionDestinatario, m.Destinatarios, ControlesDestinatarios(),
                            kColumnasListaDestinatarios, GrabaFicheroDestinatarios,
                            QStringLiteral("Confirmar la eliminación de este destinatario "))
    {
        conModos_ = true;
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

    // The headings name the groups.
    quint64 EstadoDatos() const override { return qMax(m_.Destinatarios.Cambios(), m_.Grupos.Cambios()); }

    void Rellena() override
    {
        m_.ModoListado = qint16(Modo());
        SeccionDeMaestros::Rellena();
        Grid()->DesplazaArriba();
    }

protected:
    void TrasEliminar() override { MuestraModo(1); }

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

    std::vector<FilaTabla> FilasLista() const override
    {
        return Modo() == 1 ? FilasAgrupadas() : FilasPlanas(Modo() == 3);
    }

    void EscribeEncabezado(int fila, int grupo) override
    {
        Rejilla* g = Grid();
        g->EstableceTexto(fila, 0, QStringLiteral("Nº") + TextoNumero(grupo));
        g->EstableceTexto(fila, 1, m_.Grupos[grupo].NombreGrupo);
        g->NegritaFila(fila, true);
    }

private:
    // The groups that have recipients, each under its heading, a blank row
    // between them; a group without any still counts its two rows, left
    // empty after the list. A recipient of no group, or of a group that is
    // gone, is not listed here.
    std::vector<FilaTabla> FilasAgrupadas() const
    {
        return ::FilasAgrupadas(m_.Grupos.Num(), m_.Destinatarios.Num(), [this](int k, int j) {
            return m_.Destinatarios[j].GrupoDestinatario == m_.Grupos[k].NombreGrupo;
        });
    }

    // Flat: every recipient in table order; filtered: those of the group
    // the filter names, each showing its row in the table.
    std::vector<FilaTabla> FilasPlanas(bool filtrados) const
    {
        const QString grupo = hub_.ComboGrupos()->currentText();
        std::vector<FilaTabla> filas;
        for (int j = 1; j <= m_.Destinatarios.Num(); ++j)
            if (!filtrados || m_.Destinatarios[j].GrupoDestinatario == grupo)
                filas.push_back({j});
        return filas;
    }
};

} // namespace

SeccionMaestro* CreaSeccionDestinatarios(FormGesDestinatarios& hub, Modelo& m)
{
    return new SeccionDestinatarios(hub, m);
}
