#include "platform/graficos.h"

#include "platform/biblioteca_diferida.h"

#include <QScrollArea>

namespace {

const ModuloGraficos* ModuloGraficosCargado()
{
    static const auto* modulo =
        static_cast<const ModuloGraficos*>(CargaModuloPrograma(ModuloPrograma::Graficos, kEntradaModuloGraficos));
    return modulo;
}

} // namespace

QAbstractScrollArea* CreaVistaGrafico(QWidget* padre)
{
    if (const ModuloGraficos* m = ModuloGraficosCargado())
        return m->CreaVista(padre);
    return new QScrollArea(padre);
}

void PonTarta(QAbstractScrollArea* vista, const QString& nombre, const std::vector<PorcionTarta>& porciones,
              const QFont& fuente)
{
    if (const ModuloGraficos* m = ModuloGraficosCargado())
        m->PonTarta(vista, nombre, porciones, fuente);
}

void PonBarras(QAbstractScrollArea* vista, const GraficoBarras& barras)
{
    if (const ModuloGraficos* m = ModuloGraficosCargado())
        m->PonBarras(vista, barras);
}
