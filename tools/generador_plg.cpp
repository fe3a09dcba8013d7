// The five catalogues of integrated production in the program folder, so that
// the browser of products by crop and disorder can be tried. They are the
// same in every set and take nothing from the random source, so the rest of
// a set does not change with them.

#include "base/fichero.h"
#include "core/catalogos_plg.h"
#include "core/modelo.h"
#include "core/items.h"
#include "core/texto_delimitado.h"
#include "tools/generador_interno.h"

namespace generador {

namespace {

// Crops 1 to 19 are the browser's open-air places, 20 to 27 its protected
// ones.
const char* const kCultivosAireLibrePlg[] = {
    "Olivo",   "Vid",      "Almendro", "Naranjo",  "Limonero", "Mandarino", "Trigo", "Cebada",   "Maíz",     "Girasol",
    "Arroz",   "Patata",   "Cebolla",  "Ajo",      "Melocotonero", "Manzano", "Peral", "Cerezo", "Alcachofa",
};
const char* const kCultivosProtegidosPlg[] = {
    "Tomate", "Pimiento", "Pepino", "Calabacín", "Berenjena", "Melón", "Sandía", "Fresa",
};

struct PlagaGenerada {
    const char* comun;
    const char* cientifico;
};

const PlagaGenerada kPlagasPlg[] = {
    {"Pulgón", "Aphis gossypii"},          {"Mildiu", "Plasmopara viticola"}, {"Oídio", "Erysiphe necator"},
    {"Araña roja", "Tetranychus urticae"}, {"Mosca blanca", "Bemisia tabaci"}, {"Trips", "Frankliniella occidentalis"},
};

const char* const kSustanciasPlg[] = {
    "Azufre", "Oxicloruro de cobre", "Aceite de parafina", "Bacillus thuringiensis", "Abamectina", "Spinosad",
};

QStringList CultivosGenerados()
{
    QStringList l;
    for (const char* c : kCultivosAireLibrePlg)
        l << Texto(c);
    for (const char* c : kCultivosProtegidosPlg)
        l << Texto(c);
    return l;
}

QByteArray CultivosPlgGenerados()
{
    Tabla<CultivoPlg> t;
    const QStringList cultivos = CultivosGenerados();
    for (int i = 0; i < cultivos.size(); ++i) {
        t.Crece();
        t.Ultima().NombreCultivoPlg = cultivos[i];
        t.Ultima().SistemaCultivoPlg =
            i < int(std::size(kCultivosAireLibrePlg)) ? QStringLiteral("Aire libre") : QStringLiteral("Invernadero");
    }
    EscritorBinario e;
    e.Cuenta(t);
    e.Columna(t, &CultivoPlg::NombreCultivoPlg);
    e.Columna(t, &CultivoPlg::SistemaCultivoPlg);
    return e.Datos();
}

// Crop k has two disorders of the list, taken in turn.
const PlagaGenerada& PlagaDe(int cultivo, int j)
{
    return kPlagasPlg[(cultivo + j) % int(std::size(kPlagasPlg))];
}

QByteArray PlagasPlgGeneradas()
{
    Tabla<PlagaPlg> t;
    const QStringList cultivos = CultivosGenerados();
    for (int k = 0; k < cultivos.size(); ++k)
        for (int j = 0; j < 2; ++j) {
            t.Crece();
            t.Ultima().NombreComunPlagaPlg = Texto(PlagaDe(k, j).comun);
            t.Ultima().NombreCientificoPlagaPlg = Texto(PlagaDe(k, j).cientifico);
            t.Ultima().CultivoPlagaPlg = cultivos[k];
        }
    EscritorBinario e;
    e.Cuenta(t);
    e.Columna(t, &PlagaPlg::NombreComunPlagaPlg);
    e.Columna(t, &PlagaPlg::NombreCientificoPlagaPlg);
    e.Columna(t, &PlagaPlg::Valor4PlagaPlg);
    e.Columna(t, &PlagaPlg::CultivoPlagaPlg);
    return e.Datos();
}

// Two substances for each disorder of each crop of the one system: the
// open-air file lists the open-air crops, the protected file the others.
QByteArray FormuladosPlgGenerados(bool protegidos)
{
    const QStringList cultivos = CultivosGenerados();
    const int desde = protegidos ? int(std::size(kCultivosAireLibrePlg)) : 0;
    const int hasta = protegidos ? int(cultivos.size()) : int(std::size(kCultivosAireLibrePlg));
    QByteArray lineas;
    int n = 0;
    for (int k = desde; k < hasta; ++k)
        for (int j = 0; j < 2; ++j)
            for (int s = 0; s < 2; ++s) {
                const PlagaGenerada& p = PlagaDe(k, j);
                const QString sustancia = Texto(kSustanciasPlg[(k + j + 3 * s) % int(std::size(kSustanciasPlg))]);
                lineas += LineaDelimitada({QString::number(++n), cultivos[k], sustancia,
                                           Texto(p.comun) + QStringLiteral(" (") + Texto(p.cientifico) + QLatin1Char(')'),
                                           QStringLiteral("https://www.mapa.gob.es/es/agricultura/temas/sanidad-vegetal/"),
                                           QStringLiteral("Respetar el plazo de seguridad del formulado."),
                                           QStringLiteral("#FALSE#")});
            }
    return QByteArray::number(n) + "\r\n" + lineas;
}

QByteArray NotasPlgGeneradas()
{
    QByteArray lineas;
    const char* const notas[][2] = {
        {"Producción integrada", "Solo se usan las sustancias autorizadas para el cultivo y la plaga."},
        {"Umbral", "Se trata cuando la plaga supera el umbral de intervención."},
        {"Plazo de seguridad", "Se respeta el plazo entre el último tratamiento y la cosecha."},
    };
    int n = 0;
    for (const auto& nota : notas)
        lineas += LineaDelimitada({QString::number(++n), Texto(nota[0]), Texto(nota[1])});
    return QByteArray::number(n) + "\r\n" + lineas;
}

} // namespace

void GeneraCatalogosPlg(Modelo& m)
{
    const std::pair<const char*, QByteArray> ficheros[] = {
        {"Cultivos.Plg", CultivosPlgGenerados()},       {"Plagas.Plg", PlagasPlgGeneradas()},
        {"Notas.Plg", NotasPlgGeneradas()},             {"Formulados.Plg", FormuladosPlgGenerados(false)},
        {"FormuladosP.Plg", FormuladosPlgGenerados(true)},
    };
    for (const auto& [nombre, datos] : ficheros) {
        QString error;
        if (!EscribeFicheroAtomico(m.RutaPrograma + QString::fromUtf8(nombre), datos, &error))
            m.AvisoErrorGrabacion(error);
    }
}

} // namespace generador
