#pragma once
// The arithmetic of a work report: its times from the hour and minute boxes,
// the rates of its worker and machine looked up by name, and its labour and
// machinery costs at those rates; the operations a group picked offers.

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

struct Modelo;
struct Parte;

// The rates a report is costed with, per hour. A name not found in its
// master leaves its rates at 0 and its flag false: a report is never costed
// with the rates of another worker or machine.
struct TarifasParte {
    float normal = 0;
    float extra = 0;
    float social = 0;
    bool trabajadorHallado = false;
    float maquina = 0;
    bool maquinaHallada = false;
};

// The first staff row of that name gives the three rates.
void BuscaTarifasTrabajador(const Modelo& m, const QString& trabajador, TarifasParte& t);
// The first machine of that name gives its cost per hour.
void BuscaCosteMaquina(const Modelo& m, const QString& maquina, TarifasParte& t);

// Social security is now entered per hour: a rate above 5 looks like a
// monthly or yearly figure and asks for a revision.
inline const QString kRevisaSeguridadSocial = QStringLiteral(
    "Revise el costo en concepto de Seguridad Social en Explotaciones - Personal. Ahora el costo se debe "
    "introducir por hora.");
bool PideRevisarSeguridadSocial(const TarifasParte& t);

// Normal hours at the normal and social-security rates, overtime at the
// overtime rate (no social security on overtime).
float CosteManoObra(const Parte& p, const TarifasParte& t);
float CosteMaquinaria(const Parte& p, const TarifasParte& t);
// Both costs written into the report; a cost whose worker or machine was
// not found is left as it was stored.
void RecalculaCostesHallados(Parte& p, const TarifasParte& t);

inline const QString kMinutosInvalidos = QStringLiteral("Número de minutos inválido o excesivo");
// Hours + minutes / 60 from the texts of the two boxes (the number each
// text starts with, a comma or both marks read as every number box reads
// them: "1,5" is 1.5; 0 when none); nothing when the minutes are not 0 to 59.
// `redondea`: rounded to 2 decimals (the normal-minutes box).
std::optional<double> TiempoDeCajas(const QString& horas, const QString& minutos, bool redondea);
// A stored time split for its boxes: whole hours, and the minutes rounded;
// 0 and 0 for a time that is not a number or past the hours a box holds.
std::pair<int, int> HorasYMinutos(double horas);

// The names of the operations of group `grupo`, in list order: what the
// operation list of the report windows holds once a group is picked.
QStringList OperacionesDelGrupo(const Modelo& m, const QString& grupo);
