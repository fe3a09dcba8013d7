#include "support/paginas_proceso.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <cstdint>

QString FlagsDeLaRegion(const void* direccion)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    const auto buscada = reinterpret_cast<std::uintptr_t>(direccion);
    bool dentro = false;
    for (const QByteArray& linea : smaps.readAll().split('\n')) {
        const int guion = linea.indexOf('-');
        const int espacio = linea.indexOf(' ');
        if (guion > 0 && espacio > guion) {
            bool bien1 = false, bien2 = false;
            const auto desde = linea.left(guion).toULongLong(&bien1, 16);
            const auto hasta = linea.mid(guion + 1, espacio - guion - 1).toULongLong(&bien2, 16);
            if (bien1 && bien2) {
                dentro = buscada >= desde && buscada < hasta;
                continue;
            }
        }
        if (dentro && linea.startsWith("VmFlags:"))
            return QString::fromLatin1(linea.mid(8)).trimmed();
    }
    return {};
}

bool EnPaginasGrandes(const void* direccion)
{
    return FlagsDeLaRegion(direccion).split(QLatin1Char(' ')).contains(QStringLiteral("hg"));
}

bool SistemaConPaginasGrandes()
{
    QFile modo(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return modo.open(QIODevice::ReadOnly) && !modo.readAll().contains("[never]");
}
