// The text reports of the holding's means: the qualified staff (advisers,
// applicators and advisory association), the machinery, the crop master and
// the personnel.

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/escritor_texto.h"
#include "reports/informe_registro.h"
#include "reports/informe_secciones.h"

namespace {

// An hourly rate to the cent, then the currency sign.
QString Tarifa(float coste, const QString& moneda)
{
    return TextoNumero(RedondeaPar(double(coste), 2)) + QLatin1Char(' ') + moneda;
}

QString CostesHora(const Persona& p, const QString& moneda)
{
    return QStringLiteral("Coste hora normal") + Tarifa(p.CostoNormalPersona, moneda)
           + QStringLiteral(" .Coste hora extra") + Tarifa(p.CostoExtraPersona, moneda)
           + QStringLiteral(" .Coste hora seguridad social") + Tarifa(p.CostoSocialPersona, moneda);
}

} // namespace

void EscribeInformeAsesores(ContextoInforme& c)
{
    using A = Asesor;
    // Every label and every address block lines up at 33.
    static const std::vector<CampoInforme<A>> kCampos = {
        Codigo(QStringLiteral("Tipo de asesor: "), 33, &A::TipoAsesor, {{1, "Autónomo"}, {0, "Contratado"}}),
        Texto(QStringLiteral("Nombre asesor: "), 33, &A::NombreAsesor),
        Direcciones(&A::NombreAsesor, 34),
        Texto(QStringLiteral("Identificación asesor: "), 33, &A::RopoAsesor),
        Codigo(QStringLiteral("Tipo de aplicador: "), 33, &A::TipoTratadorAsesor, {{0, "Externo"}, {1, "Propio"}}),
        Texto(QStringLiteral("Nombre aplicador: "), 33, &A::NombreTratadorAsesor),
        Direcciones(&A::NombreTratadorAsesor, 34),
        Texto(QStringLiteral("Identificación aplicador: "), 33, &A::CarnetTratadorAsesor),
        Texto(QStringLiteral("Tipo de carnet: "), 33, &A::TipoCarnetTratadorAsesor),
        Texto(QStringLiteral("Nombre asociación: "), 33, &A::NombreAsociacionAsesor),
        Direcciones(&A::NombreAsociacionAsesor, 34),
    };
    EscribeInformeTabla(c, {16, QStringLiteral("ASESORES Y APLICADORES DE FITOSANITARIOS"), 40}, c.m.Asesores,
                        c.m.EdicionAsesor.Seleccion, kCampos);
}

void EscribeInformeMaquinaria(ContextoInforme& c)
{
    using M = Maquina;
    static const std::vector<CampoInforme<M>> kCampos = {
        Texto(QStringLiteral("Nombre de maquinaria: "), 28, &M::NombreMaquina),
        Siempre<M>(QStringLiteral("Propiedad: "), 28, [](const M& f, int) {
            return f.PropiedadMaquina == 2 ? QStringLiteral("Alquilada") : QStringLiteral("Propia");
        }),
        Fecha(QStringLiteral("Fecha de compra: "), 27, &M::FechaAdquisicionMaquina),
        Fecha(QStringLiteral("Fecha de inspección: "), 27, &M::FechaInspeccionMaquina),
        Texto(QStringLiteral("Número referencia: "), 28, &M::ReferenciaMaquina),
        Texto(QStringLiteral("Utilidad: "), 28, &M::UtilidadMaquina),
        Texto(QStringLiteral("Observaciones: "), 28, &M::ObservacionesMaquina),
    };
    EscribeInformeTabla(c, {23, QStringLiteral("MAQUINARIA EXISTENTE"), 20}, c.m.Maquinas,
                        c.m.EdicionMaquina.Seleccion, kCampos);
}

void EscribeInformeCultivos(ContextoInforme& c)
{
    using C = Cultivo;
    static const std::vector<CampoInforme<C>> kCampos = {
        NumeroDeFila<C>(QStringLiteral("Número de cultivo: "), 28),
        Fecha(QStringLiteral("Fecha de plantación: "), 28, &C::FechaPlantacionCultivo),
        Texto(QStringLiteral("Nombre del cultivo: "), 29, &C::NombreCultivo),
        Texto(QStringLiteral("Variedad: "), 29, &C::VariedadCultivo),
        Codigo(QStringLiteral("Cultivo: "), 29, &C::SistemaCultivo,
               {{0, "Ecológico"}, {1, "Ecológico"}, {2, "Convencional"}}),
        Texto(QStringLiteral("Tipo de protección: "), 29, &C::ProteccionCultivo),
        Codigo(QStringLiteral("Modalidad: "), 29, &C::ModalidadCultivo, {{0, "Riego"}, {1, "Riego"}, {2, "Secano"}}),
        Texto(QStringLiteral("Tipo de riego: "), 29, &C::SistemaRiegoCultivo),
        Codigo(QStringLiteral("Tipo cultivo: "), 29, &C::IntensidadCultivo,
               {{1, "Extensivo"}, {0, "Intensivo"}, {2, "Intensivo"}}),
        Codigo(QStringLiteral("Planta: "), 29, &C::TipoCultivo, {{0, "Frutales"}, {1, "Frutales"}, {2, "Hortícolas"}}),
        Numero(QStringLiteral("Superficie: "), 28, &C::SuperficieCultivo),
        Numero(QStringLiteral("Nº plantas: "), 28, &C::PlantasCultivo),
        Texto(QStringLiteral("Marco de plantación: "), 29, &C::MarcoCultivo),
        Numero(QStringLiteral("Edad: "), 28, &C::EdadCultivo),
        Texto(QStringLiteral("Observaciones: "), 29, &C::ObservacionesCultivo),
    };
    EscribeInformeTabla(c, {16, QStringLiteral("CULTIVOS EXISTENTES"), 19}, c.m.Cultivos,
                        c.m.EdicionCultivo.Seleccion, kCampos);
}

void EscribeInformePersonal(ContextoInforme& c)
{
    using P = Persona;
    c.AnchoEtiqueta = 35;
    static const std::vector<CampoInforme<P>> kCampos = {
        Fecha(QStringLiteral("Fecha de alta: "), 34, &P::FechaContratoPersona),
        Texto(QStringLiteral("Nombre del trabajador: "), 35, &P::NombrePersona),
        Texto(QStringLiteral("Cargo que desempeña: "), 35, &P::CargoPersona),
        Texto(QStringLiteral("Tipo de contrato: "), 35, &P::TipoContratoPersona),
        Texto(QStringLiteral("Entidad bancaria: "), 35, &P::EntidadPersona),
        Texto(QStringLiteral("Número de cuenta IBAN: "), 35, &P::CuentaPersona),
        [](ContextoInforme& cx, const P& p, int) {
            if (p.CostoNormalPersona != 0 || p.CostoExtraPersona != 0 || p.CostoSocialPersona != 0)
                EscribeCampo(cx, SangriaEtiqueta() + QStringLiteral("Coste horario: "), 35,
                             CostesHora(p, cx.m.SignoMoneda));
        },
        Texto(QStringLiteral("Observaciones: "), 35, &P::ObservacionesPersona),
    };
    EscribeInformeTabla(c, {21, QStringLiteral("PERSONAL DE LA EXPLOTACIÓN"), 26, true}, c.m.Personas,
                        c.m.EdicionPersona.Seleccion, kCampos);
}
