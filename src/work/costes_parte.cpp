#include "work/costes_parte.h"

#include "base/enteros.h"
#include "base/textos.h"
#include "core/modelo.h"

#include <cmath>

void BuscaTarifasTrabajador(const Modelo& m, const QString& trabajador, TarifasParte& t)
{
    t.normal = t.extra = t.social = 0;
    t.trabajadorHallado = false;
    for (const Persona& p : m.Personas) {
        if (p.NombrePersona == trabajador) {
            t.normal = p.CostoNormalPersona;
            t.extra = p.CostoExtraPersona;
            t.social = p.CostoSocialPersona;
            t.trabajadorHallado = true;
            return;
        }
    }
}

void BuscaCosteMaquina(const Modelo& m, const QString& maquina, TarifasParte& t)
{
    t.maquina = 0;
    t.maquinaHallada = false;
    for (const Maquina& q : m.Maquinas) {
        if (q.NombreMaquina == maquina) {
            t.maquina = q.CosteMaquina;
            t.maquinaHallada = true;
            return;
        }
    }
}

bool PideRevisarSeguridadSocial(const TarifasParte& t)
{
    return t.social > 5;
}

float CosteManoObra(const Parte& p, const TarifasParte& t)
{
    return float(double(p.HorasNormalParte) * t.normal + double(p.HorasExtraParte) * t.extra +
                 double(p.HorasNormalParte) * t.social);
}

float CosteMaquinaria(const Parte& p, const TarifasParte& t)
{
    return float(double(p.HorasMaquinariaParte) * t.maquina);
}

void RecalculaCostesHallados(Parte& p, const TarifasParte& t)
{
    if (t.trabajadorHallado)
        p.CosteManoObraParte = CosteManoObra(p, t);
    if (t.maquinaHallada)
        p.CosteMaquinariaParte = CosteMaquinaria(p, t);
}

std::optional<double> TiempoDeCajas(const QString& horas, const QString& minutos, bool redondea)
{
    const double min = NumeroDeCifras(minutos);
    if (min > 59 || min < 0)
        return std::nullopt;
    const double tiempo = NumeroDeCifras(horas) + min / 60;
    return redondea ? RedondeaPar(tiempo, 2) : tiempo;
}

std::pair<int, int> HorasYMinutos(double horas)
{
    const double enteras = std::trunc(horas);
    const int minutos = EnteroDe(std::trunc((horas - enteras) * 60 + 0.5));
    // Minutes that round up to 60 are the next hour: the minutes box never
    // shows a figure it would refuse.
    const double hora = minutos >= 60 ? enteras + 1 : enteras;
    // A stored time that is not a number, or more hours than the box holds,
    // shows as none.
    if (!CabeEnEntero(hora))
        return {0, 0};
    return {int(hora), minutos >= 60 ? 0 : minutos};
}

QStringList OperacionesDelGrupo(const Modelo& m, const QString& grupo)
{
    QStringList operaciones;
    for (const OperacionTrabajo& o : m.OperacionesTrabajo)
        if (o.GrupoOperacionTrabajo == grupo)
            operaciones << o.NombreOperacionTrabajo;
    return operaciones;
}
