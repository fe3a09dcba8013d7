// The recipients of the window "Maestros", grouped under their groups: their
// columns, the editor and the printout.

#include "base/textos.h"
#include "core/modelo.h"
#include "masters/form_ges_destinatarios.h"
#include "masters/form_ges_destinatarios1.h"
#include "masters/impresion_maestros.h"
#include "masters/maestros_llenos.h"
#include "masters/seccion_agrupada.h"
#include "platform/cajas.h"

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

class SeccionDestinatarios : public SeccionAgrupada<Destinatario, Grupo, FormGesDestinatarios1> {
public:
    SeccionDestinatarios(FormGesDestinatarios& hub, Modelo& m)
        : SeccionAgrupada(hub, m, m.EdicionDestinatario, m.Destinatarios, ControlesDestinatarios(),
                          kColumnasListaDestinatarios, GrabaFicheroDestinatarios,
                          QStringLiteral("Confirmar la eliminación de este destinatario "),
                          {hub.ComboGrupos(), &m.Grupos, &Grupo::NombreGrupo, &Dst::GrupoDestinatario,
                           &Dst::NombreDestinatario, &Apunte::DestinatarioApunte, QStringLiteral("Nº"),
                           QStringLiteral("No se puede eliminar este destinatario porque existen gastos "
                                          "e ingresos asociados. Elimine primero los apuntes de gastos e "
                                          "ingresos asociados."),
                           QStringLiteral("Sin grupo")})
    {
        queNoCabe_ = kDestinatariosNoCaben;
        AlImprimir = [this] {
            const ComboElegir* grupos = hub_.ComboGrupos();
            ImprimeDestinatarios(ventana_, m_, Modo(), grupos->currentText(),
                                 grupos->findText(grupos->currentText(), Qt::MatchExactly));
            hub_.Activa();
        };
    }
};

} // namespace

SeccionMaestro* CreaSeccionDestinatarios(FormGesDestinatarios& hub, Modelo& m)
{
    return new SeccionDestinatarios(hub, m);
}
