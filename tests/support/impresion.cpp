#include "support/impresion.h"

CapturaImpresion::CapturaImpresion(double anchoPorPunto, double altoPorPunto)
{
    SustituyeMetricasImpresion(std::make_shared<MetricasFijas>(anchoPorPunto, altoPorPunto));
    SustituyeSalidaImpresion([this](const DocumentoImpreso& doc) {
        documentos.push_back(doc);
        return true;
    });
}

CapturaImpresion::~CapturaImpresion()
{
    SustituyeSalidaImpresion(nullptr);
    SustituyeMetricasImpresion(nullptr);
}

QStringList CapturaImpresion::Textos() const
{
    QStringList textos;
    if (!documentos.empty())
        for (const auto& pagina : documentos.back().paginas)
            textos << pagina.Textos();
    return textos;
}

std::vector<OperacionImpresa> TextosDePagina(const PaginaImpresa& pagina)
{
    std::vector<OperacionImpresa> ops;
    for (const auto& op : pagina.operaciones)
        if (op.tipo == OperacionImpresa::Tipo::Texto)
            ops.push_back(op);
    return ops;
}
