#pragma once
// A register of the statutory notebook printed straight on the recording
// backend with fixed metrics in the proportion the notebook's tables were
// laid out in (10 pt: columns of 1.5625 mm, as the installed faces' average
// character, so that the columns fall among the tables' rules as on paper;
// lines of 4 mm), and what its tests read from it.

#include "core/modelo.h"
#include "platform/impresora.h"
#include "support/ayuda.h"
#include "support/impresion.h"

#include <QStringList>

#include <cmath>

// Millimetres a character takes per point of its size in the registers'
// tests: a column of 1.5625 mm at 10 pt, 1.25 mm at 8 pt.
inline constexpr double kAnchoPorPuntoCuaderno = 0.15625;

class RegistroImpreso {
public:
    RegistroImpreso()
    {
        p.EscalaMilimetros();
        p.CurrentY = 20;
    }

    const DocumentoImpreso& Doc() const { return p.Documento(); }

    // Every text of every page, in drawing order.
    QStringList Textos() const
    {
        QStringList t;
        for (const PaginaImpresa& pagina : Doc().paginas)
            t << pagina.Textos();
        return t;
    }
    int Cuenta(const QString& texto) const { return int(Textos().count(texto)); }

    // The page (from 0) of the `vez`-th text `texto`; -1 when it is not printed.
    int Pagina(const QString& texto, int vez = 0) const
    {
        const OperacionImpresa* op = Busca(Doc(), texto, vez);
        for (int i = 0; op && i < int(Doc().paginas.size()); ++i)
            for (const OperacionImpresa& o : Doc().paginas[size_t(i)].operaciones)
                if (&o == op)
                    return i;
        return -1;
    }

    // The print column of the `vez`-th text `texto` in its own size; 0 when
    // it is not printed.
    int Columna(const QString& texto, int vez = 0) const
    {
        const OperacionImpresa* op = Busca(Doc(), texto, vez);
        return op ? int(std::lround(op->x / (kAnchoPorPuntoCuaderno * op->fuente.Puntos))) + 1 : 0;
    }

    // The texts on the line of the `vez`-th text `texto`, left to right.
    QStringList Linea(const QString& texto, int vez = 0) const
    {
        QStringList linea;
        const OperacionImpresa* op = Busca(Doc(), texto, vez);
        const int pagina = Pagina(texto, vez);
        if (!op || pagina < 0)
            return linea;
        for (const OperacionImpresa& o : TextosDePagina(Doc().paginas[size_t(pagina)]))
            if (std::abs(o.y - op->y) < 1e-6)
                linea << o.texto;
        return linea;
    }

    Entorno e;
    Modelo& m = *e.m;
    CapturaImpresion captura{kAnchoPorPuntoCuaderno};
    Impresora p;
};
