#include "platform/guardar_como.h"

#include "platform/dialogos.h"

#include <QFileInfo>
#include <QStringList>

QString ExtensionDeTipo(const QString& tipo)
{
    const qsizetype abre = tipo.lastIndexOf(QLatin1Char('('));
    const qsizetype cierra = tipo.lastIndexOf(QLatin1Char(')'));
    if (abre < 0 || cierra < abre)
        return {};
    const QString patron = tipo.mid(abre + 1, cierra - abre - 1).section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (!patron.startsWith(QStringLiteral("*.")))
        return {};
    const QString extension = patron.mid(1);
    if (extension.size() < 2 || extension.contains(QLatin1Char('*')) || extension.contains(QLatin1Char('?')))
        return {};
    return extension;
}

QString GuardarFicheroConExtension(QWidget* padre, const QString& titulo, const QString& propuesto,
                                   const QString& filtro, int* indiceFiltro)
{
    const QStringList tipos = filtro.split(QStringLiteral(";;"));
    QString inicio = propuesto;
    for (;;) {
        int indice = indiceFiltro ? *indiceFiltro : 0;
        QString fichero = Dialogo::GuardarFichero(padre, titulo, inicio, filtro, &indice);
        if (fichero.isEmpty())
            return {};
        if (indiceFiltro)
            *indiceFiltro = indice;
        const QString extension = ExtensionDeTipo(tipos.value(qMax(indice, 1) - 1));
        if (extension.isEmpty() || !QFileInfo(fichero).suffix().isEmpty())
            return fichero;
        fichero += extension;
        if (!QFileInfo::exists(fichero)
            || Dialogo::Mensaje(padre,
                                QStringLiteral("El archivo \"%1\" ya existe. ¿Desea reemplazarlo?").arg(fichero),
                                Dialogo::kTituloPrograma, Dialogo::Icono::Pregunta, Dialogo::Botones::SiNo)
                   == Dialogo::Respuesta::Si)
            return fichero;
        inicio = fichero;
    }
}
