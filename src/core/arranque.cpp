#include "core/arranque.h"

#include "core/ficheros.h"
#include "core/modelo.h"
#include "core/rutas.h"

#include <QDir>

void Main(Modelo& m, const QString& carpetaEjecutable)
{
    m.RutaPrograma = RutaConBarra(QDir::fromNativeSeparators(carpetaEjecutable));
    QDir::setCurrent(m.RutaPrograma);
    m.VersionPrograma = 3.53f;
    BorraTemporalesAbandonados(m.RutaPrograma);
    LeeFicheroUsuarios(m);
    LeeFicheroAccesos(m);
}
