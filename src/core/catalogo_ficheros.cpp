#include "core/catalogo_ficheros.h"

#include "core/modelo.h"
#include "core/rutas.h"

const std::vector<FicheroDatos>& FicherosDatos()
{
    static const std::vector<FicheroDatos> lista = {
        {AmbitoFichero::Programa, QStringLiteral("Version.ver"), LeeFicheroUsuarios, GrabaFicheroUsuarios},
        {AmbitoFichero::Programa, QStringLiteral("Accesos.Acc"), LeeFicheroAccesos, GrabaFicheroAccesos},
    };
    return lista;
}

QString RutaFicheroDatos(const Modelo& m, const FicheroDatos& f)
{
    switch (f.ambito) {
    case AmbitoFichero::Programa: return RutaFicheroPrograma(m, f.nombre);
    case AmbitoFichero::Explotacion: return RutaFicheroExplotacion(m, f.nombre);
    case AmbitoFichero::Campaña: return RutaFicheroCampaña(m, f.nombre);
    }
    return {};
}
