#include "masters/textos_productos.h"

#include "core/ficheros/destinatarios_productos.h"

namespace {

QString PalabraDeCodigo(qint16 codigo, std::initializer_list<const char*> palabras)
{
    int k = 1;
    for (const char* p : palabras)
        if (k++ == codigo)
            return QString::fromUtf8(p);
    return QString();
}

struct FormaAplicacion {
    bool fertirrigacion, voleo, enmienda, foliar;
    const char* texto;
};

// In the list's order; the printout reads them in its own.
const FormaAplicacion kFormasAplicacion[] = {
    {true, false, false, false, "Fertirrigacion"},
    {false, true, false, false, "A voleo"},
    {false, false, true, false, "Enmienda"},
    {false, false, false, true, "Foliar"},
    {true, true, false, false, "Fertirrigación y a voleo"},
    {true, false, false, true, "Fertirrigación y foliar"},
    {false, true, true, false, "Enmienda y a voleo"},
    {false, true, false, true, "Foliar y a voleo"},
    {true, false, true, false, "Fertirrigación y enmienda"},
    {true, true, false, true, "Fertirrigación,foliar y a voleo"},
};
const int kOrdenImpreso[] = {9, 4, 5, 6, 7, 8, 0, 1, 2, 3};

// A description holds when the fertiliser has each of its marks (others
// may be set too).
bool Cumple(const FormaAplicacion& forma, const Fertilizante& f)
{
    return (!forma.fertirrigacion || f.FertirrigacionFertilizante == -1) && (!forma.voleo || f.VoleoFertilizante == -1)
           && (!forma.enmienda || f.EnmiendaFertilizante == -1) && (!forma.foliar || f.FoliarFertilizante == -1);
}

} // namespace

QString EstadoFitosanitarioLista(qint16 estado)
{
    return PalabraDeCodigo(estado, {"Líquido", "Sólido", "Gaseoso"});
}

QString EstadoFertilizanteLista(qint16 estado)
{
    return PalabraDeCodigo(estado, {"Solido", "Líquido"});
}

QString SolubilidadFertilizanteLista(qint16 solubilidad)
{
    return PalabraDeCodigo(solubilidad, {"Soluble", "Insoluble", "Poco soluble"});
}

QString TipoFertilizanteLista(qint16 tipo)
{
    return PalabraDeCodigo(tipo, {"Organico", "Inorganico", "Organo mineral"});
}

QString FormaAplicacionLista(const Fertilizante& f)
{
    QString texto;
    for (const FormaAplicacion& forma : kFormasAplicacion)
        if (Cumple(forma, f))
            texto = QString::fromUtf8(forma.texto);
    return texto;
}

QString FormaAplicacionImpresa(const Fertilizante& f)
{
    for (int k : kOrdenImpreso)
        if (Cumple(kFormasAplicacion[k], f))
            return QString::fromUtf8(kFormasAplicacion[k].texto);
    return QString();
}
