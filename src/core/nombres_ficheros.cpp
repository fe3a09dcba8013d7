#include "core/nombres_ficheros.h"

#include "core/modelo.h"

#include <QFile>

const QStringList& PalabrasFicherosExplotacion()
{
    static const QStringList palabras = {
        QStringLiteral("Finca "), QStringLiteral("Asesores "), QStringLiteral("Maquinaria "),
        QStringLiteral("Almacen "), QStringLiteral("GI "), QStringLiteral("Personal "),
        QStringLiteral("Amortizaciones "), QStringLiteral("Campañas "),
        QStringLiteral("Campan\u00CC\u0192as "), QStringLiteral("Facturas compras "),
        QStringLiteral("Facturas Ventas "),
    };
    return palabras;
}

const QStringList& PalabrasFicherosCampaña()
{
    static const QStringList palabras = {
        QStringLiteral("Programacion "), QStringLiteral("Tratamientos "), QStringLiteral("Cosecha "),
        QStringLiteral("Fertilizantes "), QStringLiteral("Analisis "), QStringLiteral("Cultivos "),
        QStringLiteral("Orden "), QStringLiteral("Parcelas "), QStringLiteral("Partes "),
        QStringLiteral("Labores "), QStringLiteral("Riego "), QStringLiteral("Plantacion "),
        QStringLiteral("Mantenimiento "), QStringLiteral("Desinfeccion "), QStringLiteral("Estructurales "),
        QStringLiteral("Rastrojos "), QStringLiteral("Residuos "), QStringLiteral("Actuaciones "),
        QStringLiteral("Revision "), QStringLiteral("Justificacion "), QStringLiteral("Historial "),
        QStringLiteral("Operaciones "),
    };
    return palabras;
}

bool RenombraFicherosCampaña(const Modelo& m, const QString& sufijoAntiguo, const QString& sufijoNuevo,
                             QString* ocupado)
{
    if (m.RutaExplotacion.isEmpty() || sufijoAntiguo == sufijoNuevo)
        return true;
    QList<QPair<QString, QString>> cambios;
    for (const QString& palabra : PalabrasFicherosCampaña()) {
        const QString origen = m.RutaExplotacion + palabra + sufijoAntiguo;
        const QString destino = m.RutaExplotacion + palabra + sufijoNuevo;
        if (!QFile::exists(origen))
            continue;
        if (QFile::exists(destino)) {
            if (ocupado)
                *ocupado = palabra + sufijoNuevo;
            return false;
        }
        cambios.append({origen, destino});
    }
    for (const auto& [origen, destino] : cambios)
        QFile::rename(origen, destino);
    return true;
}
