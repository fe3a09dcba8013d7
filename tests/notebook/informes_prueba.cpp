#include "informes_prueba.h"

#include "platform/cajas.h"

#include <QDialog>

namespace prueba_informes_prueba {

QStringList InformeCuaderno::Imprime(Informe informe, EstadoEdicion& edicion, std::vector<int> elegidas,
                                     const char* boton)
{
    const size_t antes = captura.documentos.size();
    lista.clear();
    edicion.Imprimiendo = -1;
    RespondeImpresion(boton, [this, elegidas](QDialog* d) {
        auto* combo = d->findChild<ComboElegir*>(QStringLiteral("ComboElementos"));
        ASSERT_TRUE(combo);
        for (int i = 0; i < combo->count(); ++i)
            lista << combo->itemText(i);
        for (int i : elegidas) {
            ASSERT_LT(i, combo->count());
            emit combo->Elegido(i, combo->itemText(i));
        }
    });
    informe(nullptr, m);
    EXPECT_EQ(edicion.Imprimiendo, 0);
    EXPECT_EQ(m.ImpresionCancelada, 0);
    return captura.documentos.size() > antes ? captura.Textos() : QStringList();
}

QStringList Entre(const QStringList& textos, const QString& primera, const QString& hasta)
{
    const qsizetype desde = textos.indexOf(primera);
    if (desde < 0)
        return {};
    const qsizetype fin = hasta.isEmpty() ? -1 : textos.indexOf(hasta, desde + 1);
    return textos.mid(desde, fin < 0 ? -1 : fin - desde);
}

} // namespace prueba_informes_prueba
