#include "support/impresion.h"

#include "printing/frm_prt_dlg.h"
#include "support/ayuda.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>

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

const OperacionImpresa* Busca(const DocumentoImpreso& doc, const QString& texto, int vez)
{
    for (const auto& pagina : doc.paginas)
        for (const auto& op : pagina.operaciones)
            if (op.tipo == OperacionImpresa::Tipo::Texto && op.texto == texto && vez-- == 0)
                return &op;
    return nullptr;
}

std::string T(const QStringList& textos)
{
    return ("[" + textos.join(QStringLiteral("|")) + "]").toStdString();
}

UnaImpresora::UnaImpresora()
{
    ImpresoraActual() = AjustesImpresora{};
    frmPrtDlg::SustituyeImpresoras([] {
        return frmPrtDlg::ImpresorasSistema{{{QStringLiteral("Oficina"), QString()}}, QStringLiteral("Oficina")};
    });
}

UnaImpresora::~UnaImpresora()
{
    frmPrtDlg::SustituyeImpresoras({});
    ImpresoraActual() = AjustesImpresora{};
}

void RespondeImpresion(const char* boton, std::function<void(QDialog*)> antes)
{
    AlAbrirseModal([boton, antes](QDialog* d) {
        EXPECT_TRUE(qobject_cast<frmPrtDlg*>(d)) << d->objectName().toStdString();
        if (antes)
            antes(d);
        auto* b = d->findChild<QPushButton*>(QString::fromLatin1(boton));
        EXPECT_TRUE(b) << boton;
        if (b)
            b->click();
        else
            d->reject();
    });
}
