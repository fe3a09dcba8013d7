#include "condicionalidad_prueba.h"

#include "core/rutas.h"
#include "platform/rejilla.h"
#include "support/ayuda.h"

#include <QApplication>
#include <QFile>
#include <QTest>

ConCondicionalidad::ConCondicionalidad() : ConExplotacion(QStringLiteral("Sur"), {QStringLiteral("2026")}, 1) {}

ConCondicionalidad::~ConCondicionalidad()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete hub.data();
}

FormGesCondicionalidad* ConCondicionalidad::AbreHub()
{
    hub = new FormGesCondicionalidad(*m, nullptr);
    hub->Carga();
    hub->resize(1200, 700);
    hub->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(hub));
    QApplication::processEvents();
    return hub;
}

Rejilla* ConCondicionalidad::Grid(const char* nombre)
{
    return Hijo<Rejilla>(hub.data(), nombre);
}

void ConCondicionalidad::LlenaRegistros()
{
    Modelo& x = *m;
    auto parcela = [&](const char* nombre, const char* termino, float superficie) {
        x.Parcelas.Crece();
        Parcela& p = x.Parcelas.Ultima();
        p.NombreParcela = QString::fromUtf8(nombre);
        p.TerminoParcela = QString::fromUtf8(termino);
        p.SuperficieUtilParcela = superficie;
    };
    parcela("S1", "Lorca", 2.5f);
    parcela("S2", "Águilas", 1.25f);
    parcela("S3", "Lorca", 3);
    auto finca = [&](const char* nombre, const char* miembro, float superficie) {
        x.Fincas.Crece();
        Finca& f = x.Fincas.Ultima();
        f.NombreFinca = QString::fromUtf8(nombre);
        f.NumParcelasFinca = 1;
        f.ParcelasFinca[1].NombreParcelaFinca = QString::fromUtf8(miembro);
        f.SuperficieFinca = superficie;
    };
    finca("Finca Norte", "S1", 4);
    finca("Finca Este", "S2", 1.25f);
    auto cultivo = [&](const char* nombre, const char* sector) {
        x.CultivosCampaña.Crece();
        CultivoCampaña& c = x.CultivosCampaña.Ultima();
        c.NombreCultivoCampaña = QString::fromUtf8(nombre);
        c.NumParcelasCultivoCampaña = 1;
        c.ParcelasCultivoCampaña[1].NombreParcelaCultivoCampaña = QString::fromUtf8(sector);
        for (Parcela& p : x.Parcelas)
            if (p.NombreParcela == QString::fromUtf8(sector))
                p.CultivoParcela = QString::fromUtf8(nombre);
    };
    cultivo("Olivo", "S1");
    cultivo("Almendro", "S2");
    for (const char* g : {"Talleres", "Viveros"}) {
        x.Grupos.Crece();
        x.Grupos.Ultima().NombreGrupo = QString::fromUtf8(g);
    }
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
