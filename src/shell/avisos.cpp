#include "shell/avisos.h"

#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/primer_pintado.h"
#include "ventanas/ventanas.h"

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

TextosFicherosDañados TextoFicherosDañados(const Modelo& m)
{
    TextosFicherosDañados t;
    t.texto = QStringLiteral(
        "Los siguientes ficheros están dañados o incompletos. Se han leído hasta donde ha sido posible y puede "
        "faltar parte de sus datos:\n");
    bool sinCopia = false;
    for (const auto& f : m.FicherosDañadosPorAvisar) {
        t.lista += QStringLiteral("\n- ") + RutaVisible(m, f.Ruta);
        if (f.Copia.isEmpty()) {
            t.lista += QStringLiteral(" (sin copia)");
            sinCopia = true;
        } else {
            t.lista += QStringLiteral("\n   copia: ") + QFileInfo(f.Copia).fileName();
        }
    }
    t.pie = QStringLiteral(
        "\n\nSe ha guardado una copia de cada fichero, tal como estaba, en su misma carpeta antes de que el "
        "programa vuelva a grabarlo. Revise estos datos; si falta algo, recupérelo de una copia de seguridad.");
    if (sinCopia)
        t.pie += QStringLiteral(" Los ficheros marcados \"sin copia\" estaban vacíos o no se pudo guardar su copia.");
    return t;
}

void AvisaFicherosDañados(Modelo& m, QWidget* padre)
{
    if (m.FicherosDañadosPorAvisar.isEmpty())
        return;
    const TextosFicherosDañados t = TextoFicherosDañados(m);
    m.FicherosDañadosPorAvisar.clear();
    Dialogo::MensajeConLista(padre, t.texto, t.lista, t.pie, Dialogo::kTituloAviso, Dialogo::Icono::Advertencia);
}

namespace {

QList<QPointer<QWidget>> VentanasVisibles()
{
    QList<QPointer<QWidget>> ventanas;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isModal() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog))
            ventanas << w;
    return ventanas;
}

} // namespace

// The files are told once the command that read them has ended. A window
// that command opened meanwhile (the book, once the invoices it reads
// first) is what the user waits for: the message stands over it, and it
// comes forward after it, instead of staying behind the window the message
// would have gone back to.
void InstalaAvisoFicherosDañados(Modelo& m, QWidget* ventana)
{
    auto programado = std::make_shared<bool>(false);
    QPointer<QWidget> destino(ventana);
    m.AvisoFicheroDañado = [&m, programado, destino] {
        if (*programado || !destino)
            return;
        *programado = true;
        QTimer::singleShot(0, destino.data(), [&m, programado, destino, antes = VentanasVisibles()] {
            *programado = false;
            QPointer<QWidget> abierta;
            for (const QPointer<QWidget>& w : VentanasVisibles())
                if (w != destino && !antes.contains(w))
                    abierta = w;
            if (!abierta) {
                AvisaFicherosDañados(m, destino);
                return;
            }
            // Once it is on the screen at its size (the book opens
            // maximised), so that the message is centred over it.
            TrasPrimerPintado(*abierta, [&m, abierta] {
                AvisaFicherosDañados(m, abierta);
                Ventanas::TraeAlFrente(abierta);
            });
        });
    };
    if (!m.FicherosDañadosPorAvisar.isEmpty())
        m.AvisoFicheroDañado();
}
