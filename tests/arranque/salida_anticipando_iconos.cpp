// A program whose application ends while theme icons announced for its
// windows are still being drawn on their own thread (windows never shown,
// such as hidden side buttons) must end cleanly: ends with 0, not with a
// crash in the exit.

#include "platform/icono_tema.h"
#include "platform/presentacion.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    {
        QApplication app(argc, argv);
        EstableceTemaIconos();
        // Large drawings of common names keep the thread busy well past
        // the application's end.
        QList<IconoAnticipado> iconos;
        for (const char* nombre : {"document-new", "document-open", "document-save", "document-print", "edit-copy",
                                   "edit-paste", "edit-delete", "edit-find", "go-next", "go-previous", "list-add",
                                   "list-remove", "view-refresh", "help-contents", "application-exit", "folder",
                                   "user-identity", "preferences-system", "mail-send", "x-office-calendar"}) {
            for (int lado : {256, 512, 1024})
                iconos.append({QString::fromLatin1(nombre), lado});
        }
        AnticipaIconos(iconos);
    }
    return 0;
}
