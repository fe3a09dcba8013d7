#include "shell/avisos.h"

#include "core/modelo.h"
#include "platform/dialogos.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

void InstalaAvisoErrores(Modelo& m)
{
    m.AvisoErrorGrabacion = [](const QString& mensaje) {
        Dialogo::Mensaje(QApplication::activeWindow(), mensaje, Dialogo::kTituloAviso, Dialogo::Icono::Critico);
    };
}

namespace {

// A path as the user knows it: within the program folder, from there on.
QString RutaVisible(const Modelo& m, const QString& ruta)
{
    if (!m.RutaPrograma.isEmpty() && ruta.startsWith(m.RutaPrograma))
        return ruta.mid(m.RutaPrograma.size());
    return QDir::toNativeSeparators(ruta);
}

} // namespace

QString TextoFicherosDañados(const Modelo& m)
{
    QString texto = QStringLiteral(
        "Los siguientes ficheros están dañados o incompletos. Se han leído hasta donde ha sido posible y puede "
        "faltar parte de sus datos:\n");
    bool sinCopia = false;
    for (const auto& f : m.FicherosDañadosPorAvisar) {
        texto += QStringLiteral("\n- ") + RutaVisible(m, f.Ruta);
        if (f.Copia.isEmpty()) {
            texto += QStringLiteral(" (sin copia)");
            sinCopia = true;
        } else {
            texto += QStringLiteral("\n   copia: ") + QFileInfo(f.Copia).fileName();
        }
    }
    texto += QStringLiteral(
        "\n\nSe ha guardado una copia de cada fichero, tal como estaba, en su misma carpeta antes de que el "
        "programa vuelva a grabarlo. Revise estos datos; si falta algo, recupérelo de una copia de seguridad.");
    if (sinCopia)
        texto += QStringLiteral(" Los ficheros marcados \"sin copia\" estaban vacíos o no se pudo guardar su copia.");
    return texto;
}

void AvisaFicherosDañados(Modelo& m, QWidget* padre)
{
    if (m.FicherosDañadosPorAvisar.isEmpty())
        return;
    const QString texto = TextoFicherosDañados(m);
    m.FicherosDañadosPorAvisar.clear();
    Dialogo::Mensaje(padre, texto, Dialogo::kTituloAviso, Dialogo::Icono::Advertencia);
}

void InstalaAvisoFicherosDañados(Modelo& m, QWidget* ventana)
{
    auto programado = std::make_shared<bool>(false);
    QPointer<QWidget> destino(ventana);
    m.AvisoFicheroDañado = [&m, programado, destino] {
        if (*programado || !destino)
            return;
        *programado = true;
        QTimer::singleShot(0, destino.data(), [&m, programado, destino] {
            *programado = false;
            AvisaFicherosDañados(m, destino);
        });
    };
    if (!m.FicherosDañadosPorAvisar.isEmpty())
        m.AvisoFicheroDañado();
}
