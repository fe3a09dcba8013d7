// The main window's side of the update check: the news line at start, the
// manual check and the way out to update.
#include "base/textos.h"
#include "core/modelo.h"
#include "platform/dialogos.h"
#include "platform/escritorio.h"
#include "shell/form_descarga.h"
#include "shell/form_ges_general.h"
#include "shell/novedades.h"
#include "ventanas/copia_seguridad.h"
#include "ventanas/ventanas.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QTimer>

#include <memory>

namespace {

bool ConfirmaActualizacion(QWidget* padre, const QString& texto)
{
    return Dialogo::Mensaje(padre, texto, Dialogo::kTituloAviso, Dialogo::Icono::Advertencia,
                            Dialogo::Botones::AceptarCancelar)
           == Dialogo::Respuesta::Aceptar;
}

} // namespace

void FormGesGeneral::CompruebaNovedades()
{
    // The news line is the server's text: shown as it is, never as markup.
    labelNovedades_->setTextFormat(Qt::PlainText);
    if (ServidorActualizaciones().isEmpty() || !HayRed())
        return;

    // The start does not wait: both answers arrive before the first tick
    // reads them, or count as not downloaded. The object lives while a
    // download is on its way.
    auto* pendiente = new QObject(this);
    pendiente->setObjectName(QStringLiteral("DescargaNovedades"));
    auto quedan = std::make_shared<int>(2);
    auto termina = [pendiente, quedan] {
        if (--*quedan == 0)
            pendiente->deleteLater();
    };
    DescargaLineaServidor(m_.RutaPrograma, kFicheroVersionServidor, pendiente,
                          [this, termina](bool bien, const QString& linea) {
                              if (bien)
                                  VersionDisponible = linea;
                              termina();
                          });
    DescargaLineaServidor(m_.RutaPrograma, kFicheroNovedadesServidor, pendiente,
                          [this, termina](bool bien, const QString& linea) {
                              if (bien)
                                  TextoNovedades = linea;
                              termina();
                          });
}

void FormGesGeneral::ComprobarActualizaciones()
{
    if (!HayRed())
        return;
    QString linea;
    if (!LeeLineaServidor(m_.RutaPrograma, kFicheroVersionServidor, linea)) {
        Dialogo::Aviso(this, QStringLiteral("Error de conexión"));
        return;
    }
    VersionDisponible = linea;
    if (float(NumeroInicial(VersionDisponible)) > m_.VersionPrograma) {
        FormDescarga descarga(m_, VersionDisponible, this);
        descarga.exec();
        if (descarga.ActualizacionPedida())
            SalirParaActualizar();
        return;
    }
    Dialogo::Mensaje(this,
                     QStringLiteral("La versión instalada es la mas reciente. No es necesario actualizar en este "
                                    "momento"),
                     Dialogo::kTituloAviso, Dialogo::Icono::Informacion, Dialogo::Botones::Aceptar);
}

void FormGesGeneral::ActualizarAhora()
{
    const QString cerrar = QStringLiteral(" ¿Esta seguro de cerrar el programa?");
    if (m_.VersionPrograma < float(NumeroInicial(VersionDisponible))) {
        if (!ConfirmaActualizacion(this, QStringLiteral("Atención! Puede actualizar a continuación. Se cerrará el programa antes "
                                           "de proceder a la actualización. ")
                                + cerrar))
            return;
    } else {
        if (!ConfirmaActualizacion(this, QStringLiteral("El programa se encuentra actualizado a la última versión. ")
                                + QStringLiteral(" ¿Desea actualizar de todas maneras?")))
            return;
        if (!ConfirmaActualizacion(this,
                      QStringLiteral("Atención! Se cerrará el programa antes de proceder a la actualización. ")
                          + cerrar))
            return;
    }
    if (ConfirmaActualizacion(this, QStringLiteral("Atención! Se creará una copia de seguridad. ")
                           + QStringLiteral(" ¿Confirma crear copia de seguridad de los datos?"))) {
        copiaSeguridad_.ModoCopiaSeguridad = -1;
        copiaSeguridad_.CarpetaCopiaSeguridad = m_.RutaPrograma;
        while (copiaSeguridad_.CarpetaCopiaSeguridad.size() > 1
               && copiaSeguridad_.CarpetaCopiaSeguridad.endsWith(QLatin1Char('/')))
            copiaSeguridad_.CarpetaCopiaSeguridad.chop(1);
        copiaSeguridad_.NombreCopiaSeguridad = NombrePropuestoCopiaSeguridad(m_, QDate::currentDate());
        // The user asked for a copy before updating: when it could not be
        // made (the reason has been shown), the program stays open rather
        // than be updated without it.
        if (!CreaCopiaSeguridad(m_, copiaSeguridad_, this)) {
            copiaSeguridad_.ModoCopiaSeguridad = 0;
            return;
        }
    }
    // There is no installer to start here: the browser shows the download
    // page, and the user installs once the program is closed.
    AbrePaginaFabricante(PaginaDescarga());
    SalirParaActualizar();
}

void FormGesGeneral::SalirParaActualizar()
{
    // The settings stay as they are for the updated program.
    Termina(false);
}
