// The tables of one campaign: plots, crop plan, the field notebook, the
// cross-compliance records, orders, pest counts, programmes and the history.

#include "core/modelo.h"
#include "tools/generador_interno.h"

#include <algorithm>
#include <array>

namespace generador {

namespace {

// Everything a campaign's rows pick their names from.
struct Campo {
    Modelo& m;
    Azar& azar;
    double inicio = 0;   // 1 October of the season

    double Dia() { return inicio + azar.Entero(0, 364); }

    template <class T, class F>
    QString De(const Tabla<T>& t, F&& nombre)
    {
        return t.Vacia() ? QString() : nombre(t[azar.Entero(1, t.Num())]);
    }
    QString Destinatario()
    {
        return De(m.Destinatarios, [](const ::Destinatario& d) { return d.NombreDestinatario; });
    }
    QString Maquina()
    {
        return De(m.Maquinas, [](const ::Maquina& d) { return d.NombreMaquina; });
    }
    QString Persona()
    {
        return De(m.Personas, [](const ::Persona& d) { return d.NombrePersona; });
    }
    QString Grupo()
    {
        return De(m.Grupos, [](const ::Grupo& d) { return d.NombreGrupo; });
    }
    QString Plaga()
    {
        return De(m.Plagas, [](const ::Plaga& p) { return EtiquetaPlagaCultivo(p.NombreComunPlaga, p.NombreCientificoPlaga); });
    }
    QString Fenologia()
    {
        return De(m.Fenologias, [](const ::Fenologia& f) { return f.NombreFenologia; });
    }

    // A sector (most entries) or a farm, with the crop grown there.
    struct Lugar {
        qint16 porParcela = 0;
        QString nombre;
        QString cultivo;
        float superficie = 0;
    };
    Lugar Sitio()
    {
        Lugar l;
        if (!m.Parcelas.Vacia() && (m.Fincas.Vacia() || azar.Probabilidad(0.7))) {
            const Parcela& p = m.Parcelas[azar.Entero(1, m.Parcelas.Num())];
            l.porParcela = -1;
            l.nombre = p.NombreParcela;
            l.cultivo = p.CultivoParcela;
            l.superficie = p.SuperficieUtilParcela;
        } else if (!m.Fincas.Vacia()) {
            const Finca& f = m.Fincas[azar.Entero(1, m.Fincas.Num())];
            l.nombre = f.NombreFinca;
            l.cultivo = f.CultivoFinca;
            l.superficie = f.SuperficieFinca;
        }
        return l;
    }
    // A place drawn for a row and written into its columns, then its date.
    template <class Texto>
    Lugar Situa(qint16& porParcela, Texto& finca, Texto& cultivo, double& fecha)
    {
        const Lugar l = Sitio();
        fecha = Dia();
        porParcela = l.porParcela;
        finca = l.nombre;
        cultivo = l.cultivo;
        return l;
    }

    // Rows 1 to `n` of `tabla`, each filled by `llena(row, k)`.
    template <class T, class F>
    void Filas(Tabla<T>& tabla, int n, F&& llena)
    {
        tabla.Redimensiona(n);
        for (int k = 1; k <= tabla.Num(); ++k)
            llena(tabla[k], k);
    }
};

void GeneraParcelas(Campo& c, const TamañosCampaña& t, const std::vector<Sector>& sectores)
{
    Modelo& m = c.m;
    Azar& azar = c.azar;
    m.Parcelas.Redimensiona(qMin(t.Parcelas, int(sectores.size())));
    for (int k = 1; k <= m.Parcelas.Num(); ++k) {
        const Sector& s = sectores[size_t(k - 1)];
        Parcela& r = m.Parcelas[k];
        r.NombreParcela = s.Nombre;
        r.TerminoParcela = s.Termino;
        r.ParajeParcela = s.Paraje;
        r.SuperficieUtilParcela = s.Superficie;
        r.CaudalParcela = azar.Cantidad(1, 8);
        r.ProteccionParcela = azar.Elige({"Integrada", "Ecológica", "Convencional"});
        r.ObservacionesParcela = Observacion(azar, 0.1);
        r.Zona1Parcela = azar.Marca(0.1);
        r.Zona2Parcela = azar.Marca(0.1);
        r.Zona3Parcela = azar.Marca(0.05);
        r.Zona4Parcela = azar.Marca(0.05);

        const int recintos = t.Llenas ? Parcela::MaxRecintos : azar.Entero(1, 3);
        r.NumRecintosParcela = qint16(recintos);
        const QStringList partes = s.Referencia.split(QLatin1Char(':'));
        for (int j = 1; j <= recintos; ++j) {
            RecintoParcela& x = r.RecintosParcela[size_t(j)];
            x.ProvinciaRecintoParcela = qint16(partes.value(0).toInt());
            x.MunicipioRecintoParcela = qint16(partes.value(1).toInt());
            x.PoligonoRecintoParcela = qint16(partes.value(4).toInt());
            x.ParcelaRecintoParcela = qint16(partes.value(5).toInt());
            x.NumeroRecintoParcela = qint16(j);
            x.SuperficieRecintoParcela = float(s.Superficie / recintos);
            x.PendienteRecintoParcela = azar.Cantidad(0, 25, 1);
            x.UsoRecintoParcela = azar.Elige({"OV", "VI", "FS", "TA", "CI", "FY", "TH"});
            x.FicheroRecintoParcela = azar.Probabilidad(0.1)
                ? QStringLiteral("/home/oficina/Sigpac/%1-%2.pdf").arg(k).arg(j)
                : QString();
        }

        const int captaciones =
            qMin(Parcela::CapacidadCaptaciones(k), t.Llenas ? Parcela::MaxCaptaciones : azar.Entero(0, 2));
        r.NumCaptacionesParcela = qint16(captaciones);
        for (int j = 1; j <= captaciones; ++j) {
            CaptacionParcela& x = r.CaptacionesParcela[size_t(j)];
            x.NombreCaptacionParcela = azar.Elige({"Pozo", "Sondeo", "Balsa", "Manantial", "Acequia"})
                + QStringLiteral(" %1").arg(j);
            x.SuperficieCaptacionParcela = azar.Cantidad(1, 3000, 0);
            x.CoordXCaptacionParcela = azar.Cantidad(380000, 520000, 0);
            x.CoordYCaptacionParcela = azar.Cantidad(4100000, 4250000, 0);
            x.ProfundidadCaptacionParcela = azar.Cantidad(2, 200, 0);
            x.DistanciaCaptacionParcela = azar.Cantidad(0, 500, 0);
            x.IncluidaCaptacionParcela = azar.Marca(0.5);
            x.NoIncluidaCaptacionParcela = x.IncluidaCaptacionParcela ? qint16(0) : qint16(-1);
        }
    }
}

// The crop plan: one row per crop grown; the first crops of the plan share
// the sectors out between them, and each sector takes the crop it was given.
void GeneraCultivosCampaña(Campo& c, const TamañosCampaña& t)
{
    Modelo& m = c.m;
    Azar& azar = c.azar;
    QStringList nombres;
    for (const Cultivo& x : m.Cultivos)
        nombres << x.NombreCultivo;
    if (nombres.isEmpty())
        nombres << QStringLiteral("Olivo");
    // The plan file keeps plots for its first 100 crops only: no more are made.
    m.CultivosCampaña.Redimensiona(qMin(t.Filas, CultivoCampaña::MaxCultivosConParcelas));
    for (int k = 1; k <= m.CultivosCampaña.Num(); ++k) {
        CultivoCampaña& r = m.CultivosCampaña[k];
        r.NombreCultivoCampaña = NombreUnico(nombres, k - 1);
        r.FechaCultivoCampaña = c.Dia();
        r.DuracionCultivoCampaña = azar.Cantidad(3, 12, 0);
        r.CertificacionCultivoCampaña = azar.Elige({"Producción integrada", "Agricultura ecológica", "GlobalG.A.P.", ""});
    }
    const int conParcelas = qMin(m.CultivosCampaña.Num(), CultivoCampaña::MaxCultivosConParcelas);
    if (conParcelas == 0)
        return;
    for (int p = 1; p <= m.Parcelas.Num(); ++p) {
        CultivoCampaña& r = m.CultivosCampaña[1 + (p - 1) % conParcelas];
        if (r.NumParcelasCultivoCampaña >= CultivoCampaña::CapacidadParcelas(1 + (p - 1) % conParcelas))
            continue;
        Parcela& parcela = m.Parcelas[p];
        const int j = ++r.NumParcelasCultivoCampaña;
        r.ParcelasCultivoCampaña[size_t(j)].NombreParcelaCultivoCampaña = parcela.NombreParcela;
        r.ParcelasCultivoCampaña[size_t(j)].SuperficieParcelaCultivoCampaña = parcela.SuperficieUtilParcela;
        r.SuperficieCultivoCampaña += parcela.SuperficieUtilParcela;
        parcela.CultivoParcela = r.NombreCultivoCampaña;
    }
}

// One product line of a treatment or an order, from the product masters.
struct Linea {
    QString producto;
    qint16 fertilizante = 0;
    float dosis = 0;
    QString unidadDosis;
    float plazo = 0;
    float precio = 0;
    QString unidad;
};

Linea LineaProducto(Campo& c)
{
    Modelo& m = c.m;
    Azar& azar = c.azar;
    Linea l;
    if (!m.Fertilizantes.Vacia() && (m.Fitosanitarios.Vacia() || azar.Probabilidad(0.1))) {
        const Fertilizante& f = m.Fertilizantes[azar.Entero(1, m.Fertilizantes.Num())];
        l.producto = f.NombreComercialFertilizante;
        l.fertilizante = -1;
        l.dosis = azar.Cantidad(1, 5);
        l.unidadDosis = QStringLiteral("kg/ha");
        l.precio = f.PrecioFertilizante;
        l.unidad = f.UnidadEnvaseFertilizante;
    } else if (!m.Fitosanitarios.Vacia()) {
        const Fitosanitario& f = m.Fitosanitarios[azar.Entero(1, m.Fitosanitarios.Num())];
        l.producto = f.NombreComercialFitosanitario;
        l.dosis = f.DosisFitosanitario;
        l.unidadDosis = f.UnidadDosisFitosanitario;
        l.plazo = f.PlazoSeguridadFitosanitario;
        l.precio = f.PrecioFitosanitario;
        l.unidad = f.UnidadEnvaseFitosanitario;
    }
    return l;
}

using Lineas = std::array<Linea, 7>;   // lines 1..6, element 0 unused

// Most treatments carry one to three products; a few fill all six lines.
Lineas LineasProductos(Campo& c)
{
    Lineas l{};
    const int n = c.azar.Probabilidad(0.02) ? 6 : c.azar.Entero(1, 3);
    for (int i = 1; i <= n; ++i)
        l[size_t(i)] = LineaProducto(c);
    return l;
}

// The beneficial-insect releases of a treatment or an order: traps are
// counted only for a release made, and some first releases are followed by
// a second. The two numbers are drawn whether a release was made or not, and
// the second decides both whether it was made and its traps, so that the
// draws of the rest of the set stay as they were.
struct SueltasInsectos {
    int dado1 = 0;
    int dado2 = 0;

    explicit SueltasInsectos(Azar& azar) : dado1(azar.Entero(1, 40)), dado2(azar.Entero(1, 40)) {}
    template <class TextoFauna>
    void Pon(const TextoFauna& fauna1, TextoFauna* fauna2, qint16* trampas1, qint16* trampas2) const
    {
        const bool segunda = !fauna1.isEmpty() && dado2 <= 8;
        *trampas1 = fauna1.isEmpty() ? qint16(0) : qint16(dado1);
        *fauna2 = segunda ? Texto("Orius laevigatus") : QString();
        *trampas2 = segunda ? qint16(dado2) : qint16(0);
    }
};

// The columns a product line of a treatment and of an order share, from a
// drawn line; the quantity is drawn here.
template <class T, class Columnas>
void PonLinea(T& r, const Columnas& col, const Linea& x, Azar& azar)
{
    r.*col.Producto = x.producto;
    r.*col.Fertilizante = x.fertilizante;
    r.*col.Dosis = x.dosis;
    r.*col.UnidadDosis = x.unidadDosis;
    r.*col.Unidad = x.unidad;
    r.*col.Cantidad = azar.Cantidad(0.5, 40, 1);
}

void GeneraTratamientos(Campo& c, int n)
{
    Modelo& m = c.m;
    Azar& azar = c.azar;
    c.Filas(m.Tratamientos, n, [&](Tratamiento& r, int) {
        c.Situa(r.PorParcelaTratamiento, r.FincaTratamiento, r.CultivoTratamiento, r.FechaTratamiento);
        r.VolumenCaldoTratamiento = azar.Cantidad(200, 1500, 0);
        const Lineas l = LineasProductos(c);
        float costeProductos = 0;
        for (int i = 1; i <= kLineasTratamiento; ++i) {
            const Linea& x = l[size_t(i)];
            if (x.producto.isEmpty())
                continue;
            const ColumnasLineaTratamiento& col = LineaTratamiento(i);
            PonLinea(r, col, x, azar);
            r.*col.PlazoSeguridad = qint16(x.plazo);
            r.*col.Precio = x.precio;
            costeProductos += r.*col.Cantidad * x.precio;
        }
        r.CosteProductosTratamiento = costeProductos;
        r.CosteMOTratamiento = azar.Cantidad(15, 200);
        r.CosteTratamiento = r.CosteProductosTratamiento + r.CosteMOTratamiento;
        if (!m.Asesores.Vacia()) {
            const Asesor& a = m.Asesores[azar.Entero(1, m.Asesores.Num())];
            r.TecnicoTratamiento = a.NombreAsesor;
            r.AplicadorTratamiento = a.NombreTratadorAsesor;
        }
        r.PlagaTratamiento = c.Plaga();
        r.MaquinariaTratamiento = c.Maquina();
        r.ObservacionesTratamiento = Observacion(azar, 0.15);
        r.AlternativasTratamiento = azar.Probabilidad(0.1) ? Texto("Control biológico con sueltas de Orius") : QString();
        r.EficaciaTratamiento = azar.Elige({"Buena", "Muy buena", "Regular", ""});
        r.DistanciaTratamiento = azar.Elige({"5 m", "10 m", "25 m", ""});
        r.JustificacionTratamiento = azar.Elige({"Umbral superado en el conteo", "Recomendación de la ATRIA",
                                                 "Aviso de la estación de avisos", "Preventivo por lluvias"});
        r.ClimaTratamiento = azar.Elige({"Soleado, sin viento", "Nublado", "Viento flojo", "Humedad alta"});
        r.Fauna1Tratamiento = azar.Probabilidad(0.2) ? c.Plaga() : QString();
        SueltasInsectos(azar).Pon(r.Fauna1Tratamiento, &r.Fauna2Tratamiento, &r.Trampas1Tratamiento,
                                  &r.Trampas2Tratamiento);
        // The special registers are rare and never more than one at a time.
        switch (azar.Entero(0, 60)) {
        case 0: r.SemillaTratamiento = -1; break;
        case 1: r.PostcosechaTratamiento = -1; break;
        case 2: r.LocalesTratamiento = -1; break;
        case 3: r.VehiculosTratamiento = -1; break;
        default: break;
        }
        r.DescontadoTratamiento = azar.Marca(0.3);
        r.BloquearPrecioTratamiento = azar.Marca(0.05);
    });
}

void GeneraOrdenes(Campo& c, int n)
{
    Modelo& m = c.m;
    Azar& azar = c.azar;
    c.Filas(m.Ordenes, n, [&](Orden& r, int) {
        c.Situa(r.PorParcelaOrden, r.FincaOrden, r.CultivoOrden, r.FechaOrden);
        r.VariedadOrden = azar.Elige({"Picual", "Hojiblanca", "Tempranillo", "Marcona", ""});
        r.FenologiaOrden = c.Fenologia();
        r.PlagaOrden = c.Plaga();
        const Lineas l = LineasProductos(c);
        for (int i = 1; i <= kLineasOrden; ++i) {
            const Linea& x = l[size_t(i)];
            const ColumnasLineaOrden& col = LineaOrden(i);
            // Lines 1 to 4 keep fractions of a day, lines 5 and 6 whole days.
            if (col.PsDecimal)
                r.*col.PsDecimal = x.plazo;
            else
                r.*col.PsEntero = qint16(x.plazo);
            if (!x.producto.isEmpty())
                PonLinea(r, col, x, azar);
        }
        r.TerminadaOrden = azar.Marca(0.6);
        const SueltasInsectos sueltas(azar);
        r.VolumenCaldoOrden = azar.Cantidad(200, 1500, 0);
        if (!m.Asesores.Vacia()) {
            const Asesor& a = m.Asesores[azar.Entero(1, m.Asesores.Num())];
            r.TecnicoOrden = a.NombreAsesor;
            r.AplicadorOrden = a.NombreTratadorAsesor;
        }
        r.RecibidorOrden = c.Persona();
        r.MaquinariaOrden = c.Maquina();
        r.TecnicaAplicacionOrden = azar.Elige({"Pulverización hidroneumática", "Atomizador", "Pistola", "Mochila"});
        r.ClimaOrden = azar.Elige({"Sin lluvia prevista", "Evitar horas de calor", ""});
        r.JustificacionOrden = azar.Elige({"Umbral superado en el conteo", "Preventivo por lluvias"});
        r.ObservacionesOrden = Observacion(azar, 0.15);
        r.AlternativasOrden = azar.Probabilidad(0.1) ? Texto("Trampeo masivo") : QString();
        r.Fauna1Orden = azar.Probabilidad(0.2) ? c.Plaga() : QString();
        sueltas.Pon(r.Fauna1Orden, &r.Fauna2Orden, &r.Trampas1Orden, &r.Trampas2Orden);
    });
}

void GeneraAbonados(Campo& c, int n)
{
    Modelo& m = c.m;
    Azar& azar = c.azar;
    c.Filas(m.Abonados, n, [&](Abonado& r, int) {
        const auto lugar = c.Situa(r.PorParcelaAbonado, r.FincaAbonado, r.CultivoAbonado, r.FechaAbonado);
        r.ObservacionesAbonado = Observacion(azar, 0.1);
        r.DescontadoAbonado = azar.Marca(0.3);
        r.BloquearPrecioAbonado = azar.Marca(0.05);
        // A share of the applications came from the weekly programmes.
        if (azar.Probabilidad(0.2)) {
            (lugar.porParcela ? r.SemanaParcelaAbonado : r.SemanaFincaAbonado) = qint16(azar.Entero(1, 52));
        }
        const int productos = azar.Probabilidad(0.02) ? Abonado::MaxProductos : azar.Entero(1, 3);
        float coste = 0;
        for (int j = 1; j <= productos && !m.Fertilizantes.Vacia(); ++j) {
            const Fertilizante& f = m.Fertilizantes[azar.Entero(1, m.Fertilizantes.Num())];
            r.ProductoAbonado[size_t(j)] = f.NombreComercialFertilizante;
            r.CantidadAbonado[size_t(j)] = azar.Cantidad(5, 800, 1);
            coste += r.CantidadAbonado[size_t(j)] * f.PrecioFertilizante;
        }
        r.CosteAbonado = coste;
    });
}

void GeneraCosechas(Campo& c, int n)
{
    Modelo& m = c.m;
    Azar& azar = c.azar;
    c.Filas(m.Cosechas, n, [&](Cosecha& r, int k) {
        const auto lugar = c.Situa(r.PorParcelaCosecha, r.FincaCosecha, r.CultivoCosecha, r.FechaCosecha);
        r.ProductoCosecha = lugar.cultivo;
        r.CantidadCosecha = azar.Cantidad(100, 40000, 0);
        r.UnidadesCosecha = QStringLiteral("Kg.");
        r.PrecioCosecha = azar.Cantidad(0.15, 6);
        r.CosteCosecha = azar.Cantidad(20, 900);
        r.ReceptorCosecha = c.Destinatario();
        r.GrupoReceptorCosecha = c.Grupo();
        r.CalidadCosecha = azar.Elige({"Extra", "Primera", "Segunda", "Industria"});
        r.LoteCosecha = QStringLiteral("L%1-%2").arg(k).arg(azar.Entero(1, 99));
        r.AlbaranCosecha = QStringLiteral("%1").arg(azar.Entero(10000, 99999));
        r.ObservacionesCosecha = Observacion(azar, 0.1);
        r.AñadidoAlmacenCosecha = azar.Marca(0.5);
    });
}

void GeneraEntradasCuaderno(Campo& c, int n)
{
    Modelo& m = c.m;
    Azar& azar = c.azar;
    m.ModoParcela = -1;

    c.Filas(m.Analisis, n, [&](::Analisis& r, int k) {
        c.Situa(r.PorParcelaAnalisis, r.FincaAnalisis, r.CultivoAnalisis, r.FechaAnalisis);
        r.CosteAnalisis = azar.Cantidad(30, 400);
        r.BoletinAnalisis = QStringLiteral("B-%1").arg(k, 5, 10, QLatin1Char('0'));
        r.LaboratorioAnalisis = c.Destinatario();
        r.GrupoLaboratorioAnalisis = c.Grupo();
        r.ObjetoAnalisis = azar.Elige({"Suelo", "Agua de riego", "Foliar", "Residuos en fruto"});
        r.DestinoAnalisis = azar.Elige({"Plan de abonado", "Control de residuos", "Certificación"});
        r.MateriaAnalisis = azar.Elige({"Nitratos", "Fósforo asimilable", "Materia activa", "Metales pesados"});
        r.ConcentracionAnalisis = azar.Elige({"0,02 mg/kg", "< LD", "45 ppm", "1,8 %"});
        r.FicheroAnalisis = azar.Probabilidad(0.2) ? QStringLiteral("/home/oficina/Analisis/%1.pdf").arg(k) : QString();
        r.ObservacionesAnalisis = Observacion(azar, 0.1);
    });

    c.Filas(m.Riegos, n, [&](Riego& r, int) {
        const auto lugar = c.Situa(r.PorParcelaRiego, r.FincaRiego, r.CultivoRiego, r.FechaRiego);
        r.DosisRiego = azar.Cantidad(5, 60);
        r.CosteRiego = azar.Cantidad(2, 150);
        r.ModalidadRiego = azar.Elige({"Goteo", "Aspersión", "Microaspersión", "Gravedad"});
        r.ObservacionesRiego = Observacion(azar, 0.05);
        if (azar.Probabilidad(0.2))
            (lugar.porParcela ? r.SemanaParcelaRiego : r.SemanaFincaRiego) = qint16(azar.Entero(1, 51));
    });

    c.Filas(m.Labores, n, [&](Labor& r, int) {
        c.Situa(r.PorParcelaLabor, r.FincaLabor, r.CultivoLabor, r.FechaLabor);
        r.DuracionLabor = azar.Cantidad(0.5, 10, 1);
        r.CosteLabor = azar.Cantidad(20, 600);
        r.NombreLabor = azar.Elige({"Pase de cultivador", "Grada de discos", "Desbrozado de la cubierta",
                                    "Picado de restos de poda", "Subsolado", "Rulado"});
        r.MaquinariaLabor = c.Maquina();
        r.ObservacionesLabor = Observacion(azar, 0.1);
    });

    c.Filas(m.Revisiones, n, [&](Revision& r, int) {
        r.FechaRevision = c.Dia();
        r.CosteRevision = azar.Cantidad(30, 900);
        r.MaquinariaRevision = c.Maquina();
        r.EmpresaRevision = c.Destinatario();
        r.GrupoEmpresaRevision = c.Grupo();
        r.AlbaranRevision = QStringLiteral("R-%1").arg(azar.Entero(1000, 99999));
        r.EstadoRevision = azar.Elige({"Correcto", "Reparado", "Pendiente de pieza", "Apto ITEAF"});
        r.ObservacionesRevision = Observacion(azar, 0.1);
    });

    c.Filas(m.Partes, n, [&](Parte& r, int) {
        c.Situa(r.PorParcelaParte, r.FincaParte, r.CultivoParte, r.FechaParte);
        r.TrabajadorParte = c.Persona();
        if (!m.OperacionesTrabajo.Vacia()) {
            const OperacionTrabajo& o = m.OperacionesTrabajo[azar.Entero(1, m.OperacionesTrabajo.Num())];
            r.OperacionParte = o.NombreOperacionTrabajo;
            r.GrupoOperacionesParte = o.GrupoOperacionTrabajo;
        }
        r.HorasNormalParte = azar.Cantidad(1, 8, 1);
        r.HorasExtraParte = azar.Probabilidad(0.2) ? azar.Cantidad(0.5, 3, 1) : 0;
        r.HorasMaquinariaParte = azar.Probabilidad(0.5) ? azar.Cantidad(0.5, 8, 1) : 0;
        r.MaquinariaParte = r.HorasMaquinariaParte > 0 ? c.Maquina() : QString();
        r.CosteManoObraParte = r.HorasNormalParte * 12 + r.HorasExtraParte * 15;
        r.CosteMaquinariaParte = r.HorasMaquinariaParte * 30;
        r.ObservacionesParte = Observacion(azar, 0.1);
    });
}

void GeneraCondicionalidad(Campo& c, int n)
{
    Modelo& m = c.m;
    Azar& azar = c.azar;

    c.Filas(m.Plantaciones, n, [&](Plantacion& r, int) {
        const auto lugar = c.Situa(r.PorParcelaPlantacion, r.FincaPlantacion, r.CultivoPlantacion, r.FechaPlantacion);
        r.SuperficiePlantacion = lugar.superficie;
        r.CostePlantacion = azar.Cantidad(100, 9000);
        r.PlantonesPlantacion = azar.Cantidad(50, 5000, 0);
        r.SemillaPlantacion = azar.Probabilidad(0.3) ? azar.Cantidad(5, 200, 1) : 0;
        r.ViveroPlantacion = c.Destinatario();
        r.GrupoViveroPlantacion = c.Grupo();
        r.LotePlantacion = QStringLiteral("VL-%1").arg(azar.Entero(100, 9999));
        r.VariedadPlantacion = azar.Elige({"Picual", "Arbequina", "Tempranillo", "Guara", "Navelina"});
        r.AlbaranPlantacion = QStringLiteral("%1").arg(azar.Entero(10000, 99999));
        r.MarcoPlantacion = azar.Elige({"7 x 7", "6 x 4", "3 x 1,2", "4 x 1,5"});
        r.ProductoSemillaPlantacion = r.SemillaPlantacion > 0 ? QStringLiteral("Tiram 80%") : QString();
        r.ObservacionesPlantacion = Observacion(azar, 0.1);
        r.PatronSemillaPlantacion = azar.Marca(0.3);
        r.PatronClonadoPlantacion = azar.Marca(0.5);
        r.OmgNoPlantacion = -1;
        r.TratadaSiPlantacion = azar.Marca(0.3);
        r.TratadaNoPlantacion = r.TratadaSiPlantacion ? qint16(0) : qint16(-1);
    });

    c.Filas(m.Mantenimientos, n, [&](Mantenimiento& r, int) {
        r.FechaMantenimiento = c.Dia();
        r.InstalacionMantenimiento = azar.Elige({"Almacén de fitosanitarios", "Nave de aperos", "Cabezal de riego",
                                                 "Equipo de tratamientos", "Aseos del personal"});
        r.TipoMantenimiento = azar.Elige({"Limpieza", "Revisión", "Calibración", "Desinfección"});
        r.ProductosMantenimiento = azar.Elige({"Lejía", "Agua a presión", "Detergente neutro", ""});
        r.PersonaMantenimiento = c.Persona();
        r.GrupoPersonaMantenimiento = c.Grupo();
        r.ObservacionesMantenimiento = Observacion(azar, 0.1);
    });

    c.Filas(m.Desinfecciones, n, [&](Desinfeccion& r, int) {
        r.FechaDesinfeccion = c.Dia();
        r.TipoDesinfeccion = azar.Elige({"Desinfección de suelo", "Desinfección de almacén", "Desinfección de cajas"});
        r.NombreDesinfeccion = azar.Elige({"Solarización", "Fumigación", "Lavado", "Biofumigación"});
        r.CaracteristicasDesinfeccion = azar.Elige({"Plástico de 50 galgas", "Cerrado 48 h", "Agua caliente"});
        r.ProductosDesinfeccion = azar.Elige({"Metam sodio", "Peróxido de hidrógeno", "Ninguno"});
        r.DosisDesinfeccion = azar.Elige({"1 l/m2", "2%", "-"});
        r.PersonaDesinfeccion = c.Persona();
        r.GrupoPersonaDesinfeccion = c.Grupo();
        r.ObservacionesDesinfeccion = Observacion(azar, 0.1);
    });

    c.Filas(m.Estructurales, n, [&](Estructural& r, int) {
        c.Situa(r.PorParcelaEstructural, r.FincaEstructural, r.CultivoEstructural, r.FechaEstructural);
        r.CosteEstructural = azar.Cantidad(100, 15000);
        r.ActuacionEstructural = azar.Elige({"Construcción", "Mantenimiento", "Eliminación"});
        r.NombreEstructural = azar.Elige({"Terrazas", "Muro de piedra seca", "Setos", "Charca", "Linde arbolada"});
        r.MotivoEstructural = azar.Elige({"Control de la erosión", "Refugio de fauna auxiliar", "Requisito de la PAC"});
        r.MetodoEstructural = azar.Elige({"Manual", "Mecánico", "Con retroexcavadora"});
        r.FichaEstructural = QString();
        r.ObservacionesEstructural = Observacion(azar, 0.1);
    });

    c.Filas(m.Rastrojos, n, [&](Rastrojo& r, int) {
        c.Situa(r.PorParcelaRastrojo, r.FincaRastrojo, r.CultivoRastrojo, r.FechaRastrojo);
        r.CosteRastrojo = azar.Cantidad(20, 1500);
        r.ElementoRastrojo = azar.Elige({"Restos de poda", "Paja de cereal", "Restos de cosecha", "Sarmientos"});
        r.TratamientoRastrojo = azar.Elige({"Triturado e incorporado", "Quema autorizada", "Retirada a planta de biomasa"});
        r.FichaRastrojo = QString();
        r.ObservacionesRastrojo = Observacion(azar, 0.1);
    });

    c.Filas(m.Residuos, n, [&](Residuo& r, int) {
        r.FechaResiduo = c.Dia();
        r.TipoResiduo = azar.Elige({"Envases de fitosanitarios", "Plásticos de invernadero", "Aceites usados",
                                    "Envases de fertilizantes", "Cinta de goteo usada"});
        r.EmpresaResiduo = c.Destinatario();
        r.GrupoEmpresaResiduo = c.Grupo();
        r.FichaResiduo = QString();
        r.ObservacionesResiduo = Observacion(azar, 0.1);
    });

    c.Filas(m.Actuaciones, n, [&](Actuacion& r, int) {
        c.Situa(r.PorParcelaActuacion, r.FincaActuacion, r.CultivoActuacion, r.FechaActuacion);
        r.TipoActuacion = azar.Elige({"Cubierta vegetal", "Mantenimiento de lindes", "Rotación de cultivos",
                                      "Franja sin tratar junto al cauce"});
    });
}

// Only the first 50 pest counts have room for their insects: `n` of them
// with insect lines, then `sinInsectos` more without.
void GeneraJustificaciones(Campo& c, int n, int sinInsectos, bool llenas)
{
    Modelo& m = c.m;
    Azar& azar = c.azar;
    const int conInsectos = qMin(n, Justificacion::MaxConInsectos);
    const int filas = qMin(conInsectos + qMax(0, sinInsectos), Tabla<Justificacion>::MaxFilas);
    c.Filas(m.Justificaciones, filas, [&](Justificacion& r, int k) {
        c.Situa(r.PorParcelaJustificacion, r.FincaJustificacion, r.CultivoJustificacion, r.FechaJustificacion);
        r.FenologiaJustificacion = c.Fenologia();
        r.ObservacionesJustificacion = azar.Elige({"Umbral de intervención superado", "Por debajo del umbral",
                                                   "Presencia de fauna auxiliar suficiente"});
        const int lineas = k > conInsectos ? 0
                                           : qMin(Justificacion::CapacidadInsectos(k),
                                                  llenas ? Justificacion::MaxInsectos : azar.Entero(1, 4));
        r.NumInsectosJustificacion = qint16(lineas);
        for (int j = 1; j <= lineas; ++j) {
            InsectoJustificacion& x = r.InsectosJustificacion[size_t(j)];
            if (j % 3 != 0) {
                x.PerjudicialInsectoJustificacion = c.Plaga();
                x.PerjudicialHuevosInsectoJustificacion = qint16(azar.Entero(0, 40));
                x.PerjudicialLarvasInsectoJustificacion = qint16(azar.Entero(0, 25));
                x.PerjudicialAdultosInsectoJustificacion = qint16(azar.Entero(0, 15));
            } else {
                x.UtilInsectoJustificacion = Texto("Crisopa (Chrysoperla carnea)");
                x.UtilHuevosInsectoJustificacion = qint16(azar.Entero(0, 20));
                x.UtilLarvasInsectoJustificacion = qint16(azar.Entero(0, 10));
                x.UtilAdultosInsectoJustificacion = qint16(azar.Entero(0, 8));
            }
        }
    });
}

// Weekly programmes for the first sectors and farms; the rest stay empty,
// as places whose programme window was never opened.
void GeneraProgramas(Campo& c, int lugares)
{
    Modelo& m = c.m;
    Azar& azar = c.azar;
    m.ProgramasParcelas.Redimensiona(qMin(lugares, m.Parcelas.Num()));
    m.ProgramasFincas.Redimensiona(qMin(lugares, m.Fincas.Num()));
    auto abono = [&](int j) {
        return m.Fertilizantes.Vacia() ? QString()
                                       : m.Fertilizantes[1 + (j * 13) % m.Fertilizantes.Num()].NombreComercialFertilizante;
    };
    for (ProgramaParcela& p : m.ProgramasParcelas) {
        for (int s = PrimeraSemanaRiego; s <= UltimaSemanaRiego; ++s) {
            ProgramaRiegoParcela& w = p.ProgramaRiego[size_t(s)];
            w.HorasParcelaProgramaRiego = qint16(azar.Entero(0, 6));
            w.MinutosParcelaProgramaRiego = qint16(azar.Entero(0, 3) * 15);
            w.LitrosParcelaProgramaRiego = azar.Cantidad(0, 8, 1);
            w.VolumenParcelaProgramaRiego = azar.Cantidad(0, 400, 0);
            w.RiegosParcelaProgramaRiego = qint16(azar.Entero(0, 7));
            w.TerminadoParcelaProgramaRiego = s < 20 ? qint16(-1) : qint16(0);
        }
        for (int s = PrimeraSemanaAbonado; s <= UltimaSemanaAbonado; ++s) {
            ProgramaAbonadoParcela& w = p.ProgramaAbonado[size_t(s)];
            w.NumAbonosParcelaProgramaAbonado = qint16(azar.Entero(0, 3));
            for (int j = 1; j <= w.NumAbonosParcelaProgramaAbonado; ++j) {
                w.AbonoParcelaProgramaAbonado[size_t(j)] = abono(s + j);
                w.KilosParcelaProgramaAbonado[size_t(j)] = azar.Cantidad(1, 60, 1);
            }
            w.NitrogenoParcelaProgramaAbonado = azar.Cantidad(0, 10, 1);
            w.FosforoParcelaProgramaAbonado = azar.Cantidad(0, 5, 1);
            w.PotasioParcelaProgramaAbonado = azar.Cantidad(0, 8, 1);
            w.CosteParcelaProgramaAbonado = azar.Cantidad(0, 90);
            w.ProgramadoParcelaProgramaAbonado = w.NumAbonosParcelaProgramaAbonado > 0 ? qint16(-1) : qint16(0);
            w.TerminadoParcelaProgramaAbonado = s < 20 ? w.ProgramadoParcelaProgramaAbonado : qint16(0);
        }
    }
    for (ProgramaFinca& p : m.ProgramasFincas) {
        for (int s = PrimeraSemanaRiego; s <= UltimaSemanaRiego; ++s) {
            ProgramaRiegoFinca& w = p.ProgramaRiego[size_t(s)];
            w.HorasFincaProgramaRiego = qint16(azar.Entero(0, 6));
            w.MinutosFincaProgramaRiego = qint16(azar.Entero(0, 3) * 15);
            w.LitrosFincaProgramaRiego = azar.Cantidad(0, 8, 1);
            w.VolumenFincaProgramaRiego = azar.Cantidad(0, 900, 0);
            w.RiegosFincaProgramaRiego = qint16(azar.Entero(0, 7));
        }
        for (int s = PrimeraSemanaAbonado; s <= UltimaSemanaAbonado; ++s) {
            ProgramaAbonadoFinca& w = p.ProgramaAbonado[size_t(s)];
            w.NumAbonosFincaProgramaAbonado = qint16(azar.Entero(0, 2));
            for (int j = 1; j <= w.NumAbonosFincaProgramaAbonado; ++j) {
                w.AbonoFincaProgramaAbonado[size_t(j)] = abono(s * 3 + j);
                w.KilosFincaProgramaAbonado[size_t(j)] = azar.Cantidad(5, 200, 1);
            }
            w.AzufreFincaProgramaAbonado = azar.Cantidad(0, 2, 1);
            w.CalcioFincaProgramaAbonado = azar.Cantidad(0, 3, 1);
            w.MagnesioFincaProgramaAbonado = azar.Cantidad(0, 1, 1);
            w.ProgramadoFincaProgramaAbonado = w.NumAbonosFincaProgramaAbonado > 0 ? qint16(-1) : qint16(0);
        }
    }
}

// The cost sheet's exclusion marks, one list per sheet, sized by the tables.
void GeneraMarcas(Campo& c)
{
    Modelo& m = c.m;
    DimensionaMarcasOperacion(m);
    m.NumGastosGeneralesOperacion = qint16(m.ExcluidoGastoGeneralOperacion.Num());
    m.NumGastosComunesOperacion = qint16(m.ExcluidoGastoComunOperacion.Num());
    m.NumGastosCultivoOperacion = qint16(m.ExcluidoGastoCultivoOperacion.Num());
    for (qint16& x : m.ExcluidoGastoGeneralOperacion)
        x = c.azar.Marca(0.05);
    for (qint16& x : m.ExcluidoGastoComunOperacion)
        x = c.azar.Marca(0.05);
    for (qint16& x : m.ExcluidoGastoCultivoOperacion)
        x = c.azar.Marca(0.02);
}

} // namespace

void GeneraCampaña(Modelo& m, Azar& azar, const TamañosCampaña& t, const std::vector<Sector>& sectores)
{
    Campo c{m, azar};
    const int n = m.Campañas.Num(m.ExplotacionActual);
    c.inicio = Ole(QDate(AñoCampaña(qBound(1, m.CampañaActual, qMax(1, n)), qMax(1, n)), 10, 1));

    GeneraParcelas(c, t, sectores);
    GeneraCultivosCampaña(c, t);
    GeneraTratamientos(c, t.Tratamientos);
    GeneraOrdenes(c, t.Filas);
    GeneraAbonados(c, t.Filas);
    GeneraCosechas(c, t.Filas);
    GeneraEntradasCuaderno(c, t.Filas);
    GeneraCondicionalidad(c, t.Filas);
    GeneraJustificaciones(c, t.Filas, t.JustificacionesSinInsectos, t.Llenas);
    GeneraProgramas(c, t.ProgramasConDatos);
    GeneraMarcas(c);
    GeneraHistorial(m);
}

void GeneraHistorial(Modelo& m)
{
    struct Entrada {
        double fecha;
        qint16 indice;
        const char* tipo;
        int orden;
    };
    std::vector<Entrada> e;
    auto agrega = [&](const auto& tabla, auto fecha, const char* tipo) {
        for (int r = 1; r <= tabla.Num(); ++r)
            e.push_back({tabla[r].*fecha, qint16(r), tipo, int(e.size())});
    };
    agrega(m.Apuntes, &Apunte::FechaApunte, "GI");
    agrega(m.Labores, &Labor::FechaLabor, "Laboreo");
    agrega(m.Tratamientos, &Tratamiento::FechaTratamiento, "Tratamientos");
    agrega(m.Analisis, &::Analisis::FechaAnalisis, "Analisis");
    agrega(m.Abonados, &Abonado::FechaAbonado, "Nitrogeno");
    agrega(m.Riegos, &Riego::FechaRiego, "Riego");
    agrega(m.Cosechas, &Cosecha::FechaCosecha, "Cosecha");
    agrega(m.Revisiones, &Revision::FechaRevision, "Revision");
    agrega(m.Plantaciones, &Plantacion::FechaPlantacion, "Plantacion");
    agrega(m.Mantenimientos, &Mantenimiento::FechaMantenimiento, "Mantenimiento");
    agrega(m.Desinfecciones, &Desinfeccion::FechaDesinfeccion, "Desinfeccion");
    agrega(m.Estructurales, &Estructural::FechaEstructural, "Estructurales");
    agrega(m.Rastrojos, &Rastrojo::FechaRastrojo, "Rastrojos");
    agrega(m.Residuos, &Residuo::FechaResiduo, "Residuos");
    agrega(m.Actuaciones, &Actuacion::FechaActuacion, "Actuaciones");
    // As the history window sorts it: by date, equal dates in the reverse of
    // their source order.
    std::sort(e.begin(), e.end(), [](const Entrada& x, const Entrada& y) {
        return x.fecha != y.fecha ? x.fecha < y.fecha : x.orden > y.orden;
    });
    // A campaign with more entries than the file holds keeps the earliest,
    // as the history window saves it.
    m.Historiales.Redimensiona(qMin(int(e.size()), Tabla<Historial>::MaxFilas));
    for (int p = 1; p <= m.Historiales.Num(); ++p) {
        const Entrada& x = e[size_t(p - 1)];
        m.Historiales[p].FechaHistorial = x.fecha;
        m.Historiales[p].IndiceHistorial = x.indice;
        m.Historiales[p].TipoHistorial = QString::fromLatin1(x.tipo);
    }
}

} // namespace generador
