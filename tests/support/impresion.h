#pragma once
// Printouts in tests: every document that ends is caught instead of printed,
// measured with fixed metrics (by default a character 0.2 mm wide and a line
// 0.4 mm high per point: 10 pt gives 2 mm columns and 4 mm lines).

#include "platform/impresora.h"

#include <QStringList>

#include <vector>

class CapturaImpresion {
public:
    explicit CapturaImpresion(double anchoPorPunto = 0.2, double altoPorPunto = 0.4);
    ~CapturaImpresion();
    CapturaImpresion(const CapturaImpresion&) = delete;
    CapturaImpresion& operator=(const CapturaImpresion&) = delete;

    std::vector<DocumentoImpreso> documentos;

    // The texts of every page of the last document, in drawing order.
    QStringList Textos() const;
};

// The text operations of a page, for asserting positions and fonts.
std::vector<OperacionImpresa> TextosDePagina(const PaginaImpresa& pagina);
