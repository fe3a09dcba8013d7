// The random source and the Spanish names the data set is made of.

#include "tools/generador_interno.h"

#include <QSet>

#include <cmath>

namespace generador {

quint64 Azar::Siguiente()
{
    quint64 z = (estado_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Azar::Entero(int desde, int hasta)
{
    if (hasta <= desde)
        return desde;
    const quint64 tramo = quint64(qint64(hasta) - qint64(desde) + 1);
    return int(qint64(desde) + qint64(Siguiente() % tramo));
}

double Azar::Real(double desde, double hasta)
{
    // 53 random bits make a double in [0, 1).
    const double u = double(Siguiente() >> 11) * (1.0 / 9007199254740992.0);
    return desde + (hasta - desde) * u;
}

float Azar::Cantidad(double desde, double hasta, int decimales)
{
    const double escala = std::pow(10.0, decimales);
    return float(std::round(Real(desde, hasta) * escala) / escala);
}

bool Azar::Probabilidad(double p)
{
    return Real(0, 1) < p;
}

const QString& Azar::Elige(const QStringList& lista)
{
    static const QString vacio;
    if (lista.isEmpty())
        return vacio;
    return lista[Entero(0, int(lista.size()) - 1)];
}

QString Azar::Elige(std::initializer_list<const char*> lista)
{
    const int k = Entero(0, int(lista.size()) - 1);
    return Texto(*(lista.begin() + k));
}

QString Texto(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

double Ole(const QDate& fecha)
{
    return double(QDate(1899, 12, 30).daysTo(fecha));
}

QString NombreUnico(const QStringList& bases, int k)
{
    const int n = int(bases.size());
    const int vuelta = k / n;
    const QString& base = bases[k % n];
    return vuelta == 0 ? base : QStringLiteral("%1 %2").arg(base).arg(vuelta + 1);
}

QStringList Lista(std::initializer_list<const char*> textos)
{
    QStringList l;
    for (const char* t : textos)
        l << Texto(t);
    return l;
}

const QStringList& Apellidos()
{
    static const QStringList l = Lista({
        "García", "Fernández", "González", "Rodríguez", "López", "Martínez", "Sánchez", "Pérez", "Gómez",
        "Martín", "Jiménez", "Ruiz", "Hernández", "Díaz", "Moreno", "Muñoz", "Álvarez", "Romero", "Alonso",
        "Gutiérrez", "Navarro", "Torres", "Domínguez", "Vázquez", "Ramos", "Gil", "Ramírez", "Serrano",
        "Blanco", "Molina", "Morales", "Suárez", "Ortega", "Delgado", "Castro", "Ortiz", "Rubio", "Marín",
        "Sanz", "Núñez", "Iglesias", "Medina", "Garrido", "Cortés", "Castillo", "Santos", "Lozano",
        "Guerrero", "Cano", "Prieto", "Méndez", "Cruz", "Calvo", "Gallego", "Vidal", "León", "Márquez",
        "Herrera", "Peña", "Flores", "Cabrera", "Campos", "Vega", "Fuentes", "Carrasco", "Caballero",
        "Reyes", "Nieto", "Aguilar", "Pascual", "Herrero", "Lorenzo", "Montero", "Hidalgo", "Ibáñez",
        "Ferrer", "Durán", "Benítez", "Mora", "Vicente", "Vargas", "Arias", "Carmona", "Crespo", "Román",
        "Pastor", "Soto", "Sáez", "Velasco", "Moya", "Soler", "Parra", "Esteban", "Bravo", "Gallardo",
        "Rojas", "Peñalver", "Ordóñez", "Muñiz", "Yáñez", "Quesada", "Jurado", "Cañete", "Villalba",
        "Expósito", "Luque", "Cobo", "Olmedo", "Escobar", "Ruano"});
    return l;
}

const QStringList& NombresPila()
{
    static const QStringList l = Lista({
        "Antonio", "José", "Manuel", "Francisco", "Juan", "David", "José Antonio", "Javier", "Daniel",
        "Francisco Javier", "Jesús", "Carlos", "Alejandro", "Miguel", "José Luis", "Rafael", "Pedro",
        "Ángel", "Pablo", "Fernando", "Sergio", "Luis", "Jorge", "Alberto", "Álvaro", "Andrés", "Ramón",
        "Joaquín", "Íñigo", "Agustín", "María", "Carmen", "Ana", "Isabel", "Laura", "Dolores", "Pilar",
        "Lucía", "Josefa", "Rosario", "Cristina", "Paula", "Mercedes", "Concepción", "Inmaculada",
        "Begoña", "Sofía", "Nuria", "Montserrat", "Encarnación", "Ángela", "Remedios", "Ainhoa",
        "Rocío", "Soledad", "Úrsula", "Begoña María", "Noelia", "Patricia", "Raquel"});
    return l;
}

const QStringList& Parajes()
{
    static const QStringList l = Lista({
        "La Vega", "Los Olivares", "El Encinar", "Las Viñas", "La Cañada", "El Pinar", "Los Almendros",
        "La Dehesa", "El Cerrillo", "Los Llanos", "El Romeral", "La Solana", "La Umbría", "El Molino",
        "Las Huertas", "El Chaparral", "La Fuente", "Los Pozos", "El Alcornocal", "La Loma",
        "Cañada Honda", "El Barranco", "Las Peñuelas", "La Torre", "El Cortijillo", "Los Majuelos",
        "La Noria", "El Prado", "Las Eras", "La Atalaya", "El Quiñón", "Los Cuartos", "Vallehermoso",
        "El Ejido", "La Rambla", "Los Castaños", "Cerro Gordo", "El Pilar", "La Alameda", "El Lentisco",
        "Las Majadas", "Fuente Álamo", "El Tomillar", "La Zarzuela", "Los Quiñones", "El Saladar",
        "La Hoya", "Peñaflor", "El Algarrobo", "La Mesa", "Los Baldíos", "El Sotillo", "La Nava",
        "Las Cabezuelas", "Arroyo del Moral", "El Cañaveral", "Los Pedregales", "La Retamosa"});
    return l;
}

const QStringList& Pueblos()
{
    static const QStringList l = Lista({
        "Úbeda (Jaén)", "Baeza (Jaén)", "Martos (Jaén)", "Alcalá la Real (Jaén)", "Andújar (Jaén)",
        "Écija (Sevilla)", "Estepa (Sevilla)", "Utrera (Sevilla)", "Lucena (Córdoba)", "Baena (Córdoba)",
        "Priego de Córdoba (Córdoba)", "Montilla (Córdoba)", "Antequera (Málaga)", "Loja (Granada)",
        "Baza (Granada)", "Guadix (Granada)", "El Ejido (Almería)", "Níjar (Almería)",
        "Vélez-Málaga (Málaga)", "Jerez de la Frontera (Cádiz)", "Lepe (Huelva)", "Moguer (Huelva)",
        "Almendralejo (Badajoz)", "Don Benito (Badajoz)", "Villanueva de la Serena (Badajoz)",
        "Plasencia (Cáceres)", "Valdepeñas (Ciudad Real)", "Tomelloso (Ciudad Real)",
        "Manzanares (Ciudad Real)", "La Solana (Ciudad Real)", "Villarrobledo (Albacete)",
        "Hellín (Albacete)", "Tarancón (Cuenca)", "Talavera de la Reina (Toledo)", "Consuegra (Toledo)",
        "Aranda de Duero (Burgos)", "Peñafiel (Valladolid)", "Medina del Campo (Valladolid)",
        "Toro (Zamora)", "Cariñena (Zaragoza)", "Calatayud (Zaragoza)", "Alcañiz (Teruel)",
        "Haro (La Rioja)", "Calahorra (La Rioja)", "Tudela (Navarra)", "Lorca (Murcia)",
        "Cieza (Murcia)", "Jumilla (Murcia)", "Elche (Alicante)", "Orihuela (Alicante)",
        "Villena (Alicante)", "Sueca (Valencia)", "Alzira (Valencia)", "Requena (Valencia)",
        "Vila-real (Castellón)", "Lleida (Lleida)", "Mollerussa (Lleida)", "Cambados (Pontevedra)",
        "O Barco de Valdeorras (Ourense)", "Coria (Cáceres)", "Ayamonte (Huelva)", "Osuna (Sevilla)",
        "Cabra (Córdoba)", "Peñarroya-Pueblonuevo (Córdoba)", "Huércal-Overa (Almería)"});
    return l;
}

QString NombrePersona(Azar& azar)
{
    return azar.Elige(NombresPila()) + QLatin1Char(' ') + azar.Elige(Apellidos()) + QLatin1Char(' ')
        + azar.Elige(Apellidos());
}

void PuebloYProvincia(Azar& azar, QString* pueblo, QString* provincia)
{
    const QString& p = azar.Elige(Pueblos());
    const qsizetype a = p.indexOf(QLatin1String(" ("));
    if (pueblo)
        *pueblo = p.left(a);
    if (provincia)
        *provincia = p.mid(a + 2, p.size() - a - 3);
}

QString Pueblo(Azar& azar)
{
    QString pueblo;
    PuebloYProvincia(azar, &pueblo, nullptr);
    return pueblo;
}

QString Provincia(Azar& azar)
{
    QString provincia;
    PuebloYProvincia(azar, nullptr, &provincia);
    return provincia;
}

QString CodigoPostal(Azar& azar)
{
    return QStringLiteral("%1").arg(azar.Entero(1000, 52999), 5, 10, QLatin1Char('0'));
}

QString Telefono(Azar& azar, bool movil)
{
    const int primero = movil ? azar.Entero(600, 699) : azar.Entero(920, 988);
    return QStringLiteral("%1 %2 %3 %4")
        .arg(primero)
        .arg(azar.Entero(0, 99), 2, 10, QLatin1Char('0'))
        .arg(azar.Entero(0, 99), 2, 10, QLatin1Char('0'))
        .arg(azar.Entero(0, 99), 2, 10, QLatin1Char('0'));
}

QString Cif(Azar& azar)
{
    static const char letras[] = "ABEFGJ";
    return QStringLiteral("%1%2").arg(QLatin1Char(letras[azar.Entero(0, 5)])).arg(azar.Entero(0, 99999999), 8, 10,
                                                                                   QLatin1Char('0'));
}

QString Nif(Azar& azar)
{
    static const char letras[] = "TRWAGMYFPDXBNJZSQVHLCKE";
    const int numero = azar.Entero(0, 99999999);
    return QStringLiteral("%1%2").arg(numero, 8, 10, QLatin1Char('0')).arg(QLatin1Char(letras[numero % 23]));
}

QString Domicilio(Azar& azar)
{
    return azar.Elige({"C/ Mayor", "C/ Real", "Avda. de Andalucía", "C/ San Sebastián", "Plaza de España",
                       "C/ Nueva", "Ctra. de la Estación", "C/ Ramón y Cajal", "C/ Cervantes", "Camino del Cementerio",
                       "C/ Peñuelas", "Avda. de la Constitución"})
        + QStringLiteral(", %1").arg(azar.Entero(1, 120));
}

QString Iban(Azar& azar)
{
    QString s = QStringLiteral("ES%1").arg(azar.Entero(0, 99), 2, 10, QLatin1Char('0'));
    for (int k = 0; k < 5; ++k)
        s += QStringLiteral(" %1").arg(azar.Entero(0, 9999), 4, 10, QLatin1Char('0'));
    return s;
}

QString Observacion(Azar& azar, double probabilidad)
{
    if (!azar.Probabilidad(probabilidad))
        return {};
    return azar.Elige({"Sin incidencias", "Revisar la semana próxima", "Según recomendación del técnico",
                       "Realizado a primera hora por el viento", "Pendiente de confirmar con la cooperativa",
                       "Se repite en 15 días si persiste", "Zona encharcada, no se entra con el tractor",
                       "Condiciones óptimas", "Aviso del servicio de sanidad vegetal",
                       "Anotado por el encargado; comprobar albarán", "Daños por granizo en la parte baja",
                       "Muestreo en 20 árboles, 5 por cuadrante"});
}

QStringList NombresExplotaciones(Azar& azar, int n)
{
    QStringList nombres;
    QSet<QString> usados;
    auto agrega = [&](const QString& nombre) {
        QString unico = nombre;
        for (int k = 2; usados.contains(unico); ++k)
            unico = QStringLiteral("%1 (%2)").arg(nombre).arg(k);
        usados.insert(unico);
        nombres << unico;
    };
    if (n > 0)
        agrega(Texto("Agrícola Peñalver, S.L."));
    while (nombres.size() < n) {
        const QString a1 = azar.Elige(Apellidos());
        const QString a2 = azar.Elige(Apellidos());
        const QString paraje = azar.Elige(Parajes());
        switch (azar.Entero(0, 7)) {
        case 0: agrega(QStringLiteral("Cortijo %1").arg(paraje)); break;
        case 1: agrega(Texto("Hermanos %1 %2").arg(a1, a2)); break;
        case 2: agrega(Texto("Agrícola %1, S.L.").arg(a1)); break;
        case 3: agrega(NombrePersona(azar)); break;
        case 4: agrega(QStringLiteral("SAT %1 de %2").arg(paraje, Pueblo(azar))); break;
        case 5: agrega(QStringLiteral("Explotaciones %1 e Hijos, S.L.").arg(a1)); break;
        case 6: agrega(Texto("Finca %1, C.B.").arg(paraje)); break;
        default: agrega(QStringLiteral("%1 %2, %3").arg(a1, a2, azar.Elige(NombresPila()))); break;
        }
    }
    return nombres;
}

std::vector<Sector> GeneraSectores(Azar& azar, int n)
{
    std::vector<Sector> sectores;
    sectores.reserve(size_t(qMax(0, n)));
    const QString termino = Pueblo(azar);
    for (int k = 0; k < n; ++k) {
        Sector s;
        s.Paraje = Parajes()[k % Parajes().size()];
        s.Nombre = QStringLiteral("%1 %2").arg(s.Paraje).arg(k / Parajes().size() + 1);
        s.Superficie = azar.Cantidad(0.3, 25.0);
        s.Termino = k % 7 == 6 ? Pueblo(azar) : termino;
        s.Referencia = QStringLiteral("23:%1:0:0:%2:%3")
                           .arg(azar.Entero(1, 99))
                           .arg(azar.Entero(1, 40))
                           .arg(azar.Entero(1, 400));
        sectores.push_back(s);
    }
    return sectores;
}

int AñoCampaña(int c, int n)
{
    return 2025 - (n - c);
}

} // namespace generador
