#include "platform/escritor_texto.h"

#include <QFont>

#include <cstring>

CambioFormato CambioFormato::Tamaño(double puntos)
{
    quint64 bits = 0;
    static_assert(sizeof bits == sizeof puntos);
    std::memcpy(&bits, &puntos, sizeof bits);
    return {Tipo::Tamaño, bits};
}

CambioFormato CambioFormato::Color(const QColor& color)
{
    // The colour with a mark of validity above its 32 bits: an invalid one
    // clears the text's colour.
    return {Tipo::Color, color.isValid() ? (quint64(1) << 32) | color.rgba() : 0};
}

bool CambioFormato::Aplica(QTextCharFormat& formato) const
{
    switch (tipo) {
    case Tipo::Cursiva:
        formato.setFontItalic(valor != 0);
        return true;
    case Tipo::Negrita:
        formato.setFontWeight(valor != 0 ? QFont::Bold : QFont::Normal);
        return true;
    case Tipo::Subrayado:
        formato.setFontUnderline(valor != 0);
        return true;
    case Tipo::Tamaño: {
        double puntos = 0;
        std::memcpy(&puntos, &valor, sizeof puntos);
        if (!(puntos > 0))
            return false;
        formato.setFontPointSize(puntos);
        return true;
    }
    case Tipo::Color:
        if (valor >> 32)
            formato.setForeground(QColor::fromRgba(QRgb(valor & 0xFFFFFFFFu)));
        else
            formato.clearForeground();
        return true;
    }
    return false;
}
