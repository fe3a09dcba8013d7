// The text reports of the holding hub's own tables: the holdings, the plots
// of the current campaign with their SIGPAC enclosures, the farms, and the
// crop plan of the current campaign.

#include "base/textos.h"
#include "core/modelo.h"
#include "platform/escritor_texto.h"
#include "reports/informe_registro.h"
#include "reports/informe_secciones.h"

namespace {

// The pest-management words of a holding, run together as the hub shows the
// ticked boxes. The schemes count only under pest management; the exemption
// stands on its own.
QString PalabrasGestionPlagas(const Explotacion& e)
{
    QString t;
    if (e.BajaUtilizacionExplotacion == -1)
        t += QStringLiteral("Excenta");
    if (e.GestionPlagasExplotacion != -1)
        return t;
    if (e.EcologicaExplotacion == -1)
        t += QStringLiteral("Agricultura ecológica");
    if (e.IntegradaExplotacion == -1)
        t += QStringLiteral("Producción integrada");
    if (e.CertificacionExplotacion == -1)
        t += QStringLiteral("Certificación privada");
    if (e.AtriaExplotacion == -1)
        t += QStringLiteral("Agrupación en Atria");
    if (e.AsistidaAsesorExplotacion == -1)
        t += QStringLiteral("Asistida por asesor");
    return t;
}

void EscribeFirmaTitular(ContextoInforme& c)
{
    EscritorTexto& t = c.texto;
    t.SaltoLinea();
    t.SaltoLinea();
    t.Anade(SangriaEtiqueta() + QStringLiteral("Firma del titular o representante de la explotación (*)"));
    for (int i = 0; i < 5; ++i)
        t.SaltoLinea();
    t.Anade(SangriaEtiqueta() + QStringLiteral("Firmado:"));
    t.SaltoLinea();
    t.SaltoLinea();
    t.EstableceCursiva(true);
    t.EstableceTamaño(8);
    t.Anade(QStringLiteral(
        "     (*) La persona firmante se hace responsable de la veracidad de los datos de la explotación."));
}

// One line per SIGPAC enclosure, all in label style, under the plot.
void EscribeRecintos(ContextoInforme& c, const Parcela& p, int)
{
    const int num = qBound(0, int(p.NumRecintosParcela), Parcela::MaxRecintos);
    for (int k = 1; k <= num; ++k) {
        const RecintoParcela& r = p.RecintosParcela[size_t(k)];
        c.texto.SaltoLinea();
        EstiloEtiqueta(c);
        c.texto.Anade(QString(9, QLatin1Char(' ')) + QStringLiteral("Recinto:") + TextoNumero(r.NumeroRecintoParcela)
                      + QStringLiteral("  Código prov.:") + TextoNumero(r.ProvinciaRecintoParcela)
                      + QStringLiteral("  Código muni.:") + TextoNumero(r.MunicipioRecintoParcela)
                      + QStringLiteral("  Polígono:") + TextoNumero(r.PoligonoRecintoParcela)
                      + QStringLiteral("  Parcela:") + TextoNumero(r.ParcelaRecintoParcela)
                      + QStringLiteral("  Superficie:") + TextoNumero(r.SuperficieRecintoParcela)
                      + QStringLiteral("  Pendiente:") + TextoNumero(r.PendienteRecintoParcela)
                      + QStringLiteral("  Uso suelo:") + r.UsoRecintoParcela);
    }
}

// The member lines of a farm or of a crop of the plan: "Parcela nº:" and the
// member's number, then its name. A count beyond what the row holds (a
// damaged file) stops at the row's capacity.
template <class T, class Miembro, size_t N>
CampoInforme<T> Miembros(qint16 T::*cuenta, ArregloFijo<Miembro, N> T::*miembros, QString Miembro::*nombre)
{
    return [cuenta, miembros, nombre](ContextoInforme& c, const T& f, int) {
        const int num = qBound(0, int(f.*cuenta), int(N) - 1);
        for (int k = 1; k <= num; ++k)
            EscribeCampo(c, SangriaEtiqueta() + QStringLiteral("Parcela nº:") + TextoNumero(k), 34,
                         (f.*miembros)[size_t(k)].*nombre);
    };
}

} // namespace

void EscribeInformeExplotaciones(ContextoInforme& c)
{
    using E = Explotacion;
    static const std::vector<CampoInforme<E>> kCampos = {
        NumeroDeFila<E>(QStringLiteral("Número de explotación: "), 35),
        Texto(QStringLiteral("Nombre de la explotación: "), 36, &E::NombreExplotacion),
        Texto(QStringLiteral("Número de registro: "), 36, &E::RegistroExplotacion),
        Texto(QStringLiteral("CIF: "), 36, &E::CifExplotacion),
        Texto(QStringLiteral("Dirección: "), 36, &E::DomicilioExplotacion),
        Texto(QStringLiteral("Código postal: "), 36, &E::CodigoPostalExplotacion),
        Texto(QStringLiteral("Población: "), 36, &E::PoblacionExplotacion),
        Texto(QStringLiteral("Provincia: "), 36, &E::ProvinciaExplotacion),
        Texto(QStringLiteral("Teléfono 1: "), 36, &E::Telefono1Explotacion),
        Texto(QStringLiteral("Teléfono 2: "), 36, &E::Telefono2Explotacion),
        Texto(QStringLiteral("Página web: "), 36, &E::WebExplotacion),
        Texto(QStringLiteral("E-mail: "), 36, &E::CorreoExplotacion),
        Texto(QStringLiteral("Representante o administrador: "), 36, &E::RepresentanteExplotacion),
        Direcciones(&E::RepresentanteExplotacion, 37),
        Siempre<E>(QStringLiteral("Gestión de plagas: "), 36,
                   [](const E& e, int) { return PalabrasGestionPlagas(e); }),
        Texto(QStringLiteral("Observaciones: "), 36, &E::ObservacionesExplotacion),
    };
    EscribeTitulo(c, 23, QStringLiteral("EXPLOTACIONES"), 13);
    EscribeRegistros(c, c.m.Explotaciones, c.m.EdicionExplotacion.Seleccion, kCampos, 2);
    EscribeFirmaTitular(c);
    c.texto.SaltoLinea();
}

void EscribeInformeParcelas(ContextoInforme& c)
{
    using P = Parcela;
    static const std::vector<CampoInforme<P>> kCampos = {
        Texto(QStringLiteral("Denominación: "), 29, &P::NombreParcela),
        Texto(QStringLiteral("Término municipal: "), 29, &P::TerminoParcela),
        Texto(QStringLiteral("Paraje: "), 29, &P::ParajeParcela),
        Texto(QStringLiteral("Protección: "), 29, &P::ProteccionParcela),
        Numero(QStringLiteral("Caudal de la parcela: "), 28, &P::CaudalParcela, QStringLiteral(" litros/m2-hora")),
        Numero(QStringLiteral("Superficie cultivada: "), 28, &P::SuperficieUtilParcela, QStringLiteral(" Ha")),
        Texto(QStringLiteral("Observaciones: "), 29, &P::ObservacionesParcela),
        NumeroSiempre(QStringLiteral("Total parcelas SigPac: "), 28, &P::NumRecintosParcela),
        EscribeRecintos,
    };
    EscribeInformeTabla(c, {23, QStringLiteral("PARCELAS DE CULTIVO"), 19}, c.m.Parcelas,
                        c.m.EdicionParcela.Seleccion, kCampos);
}

void EscribeInformeFincas(ContextoInforme& c)
{
    using F = Finca;
    static const std::vector<CampoInforme<F>> kCampos = {
        NumeroDeFila<F>(QStringLiteral("Número de finca: "), 34),
        Texto(QStringLiteral("Nombre de finca: "), 35, &F::NombreFinca),
        Texto(QStringLiteral("Explotación a que pertenece: "), 35, &F::ExplotacionFinca),
        Numero(QStringLiteral("Superficie: "), 35, &F::SuperficieFinca, QStringLiteral(" Ha"),
               QStringLiteral("Superficie = ")),
        NumeroSiempre(QStringLiteral("Total fincas: "), 34, &F::NumParcelasFinca),
        Miembros(&F::NumParcelasFinca, &F::ParcelasFinca, &ParcelaFinca::NombreParcelaFinca),
    };
    EscribeInformeTabla(c, {23, QStringLiteral("GRUPOS DE FINCAS"), 16}, c.m.Fincas, c.m.EdicionFinca.Seleccion,
                        kCampos);
}

void EscribeInformeCultivosCampaña(ContextoInforme& c)
{
    using C = CultivoCampaña;
    static const std::vector<CampoInforme<C>> kCampos = {
        Texto(QStringLiteral("Nombre de cultivo: "), 35, &C::NombreCultivoCampaña),
        Fecha(QStringLiteral("Fecha de inicio: "), 35, &C::FechaCultivoCampaña),
        Numero(QStringLiteral("Duración del cultivo: "), 34, &C::DuracionCultivoCampaña, QStringLiteral(" meses")),
        Texto(QStringLiteral("Certificación del cultivo: "), 35, &C::CertificacionCultivoCampaña),
        Numero(QStringLiteral("Superficie: "), 35, &C::SuperficieCultivoCampaña, QStringLiteral(" Ha"),
               QStringLiteral("Superficie = ")),
        NumeroSiempre(QStringLiteral("Total parcelas: "), 34, &C::NumParcelasCultivoCampaña),
        Miembros(&C::NumParcelasCultivoCampaña, &C::ParcelasCultivoCampaña,
                 &ParcelaCultivoCampaña::NombreParcelaCultivoCampaña),
    };
    // The whole plan, whatever row a hub has selected.
    EscribeInformeTabla(c, {23, QStringLiteral("CULTIVOS POR CAMPAÑA"), 20}, c.m.CultivosCampaña, 0, kCampos);
}
