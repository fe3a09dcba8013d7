#include "condicionalidad_prueba.h"

#include "core/rutas.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"
#include "support/filas.h"

#include <QApplication>
#include <QFile>
#include <QTest>

ConCondicionalidad::ConCondicionalidad() : ConExplotacion(QStringLiteral("Sur"), {QStringLiteral("2026")}, 1) {}

ConCondicionalidad::~ConCondicionalidad()
{
    CierraHub(hub);
}

FormGesCondicionalidad* ConCondicionalidad::AbreHub()
{
    return AbreHubCumplimiento(*m, hub);
}

Rejilla* ConCondicionalidad::Grid(const char* nombre)
{
    return Hijo<Rejilla>(hub.data(), nombre);
}

void ConCondicionalidad::LlenaRegistros()
{
    Modelo& x = *m;
    LlenaSectoresFincasCultivos(x, 4);
    FilasConTexto(x.Grupos, &Grupo::NombreGrupo, {"Talleres", "Viveros"});
    for (const auto& [nombre, grupo] : {std::pair{"Taller Sur", "Talleres"}, std::pair{"Vivero Vega", "Viveros"},
                                        std::pair{"Vivero Alto", "Viveros"}, std::pair{"Sin Grupo", ""}}) {
        x.Destinatarios.Crece();
        x.Destinatarios.Ultima().NombreDestinatario = QString::fromUtf8(nombre);
        x.Destinatarios.Ultima().GrupoDestinatario = QString::fromUtf8(grupo);
    }
}

QString ConCondicionalidad::Fichero(const QString& palabra) const
{
    return RutaFicheroCampaña(*m, palabra);
}

QByteArray ConCondicionalidad::Bytes(const QString& palabra) const
{
    return QFile::exists(Fichero(palabra)) ? LeeBytes(Fichero(palabra)) : QByteArray();
}
