#include "support/principio_caja.h"

#include <QLineEdit>

namespace {

// Where the text of a box begins as last drawn: the cursor's place less the
// width of what stands before it.
int InicioTextoDibujado(QLineEdit* caja)
{
    caja->grab();
    return caja->inputMethodQuery(Qt::ImCursorRectangle).toRect().x()
           - caja->fontMetrics().horizontalAdvance(caja->displayText().left(caja->cursorPosition()));
}

} // namespace

bool MuestraSuPrincipio(QLineEdit* caja)
{
    if (!caja)
        return false;
    QLineEdit vacia;
    vacia.setFont(caja->font());
    vacia.setFrame(caja->hasFrame());
    vacia.setTextMargins(caja->textMargins());
    vacia.setAlignment(caja->alignment());
    vacia.resize(caja->size());
    vacia.setStyleSheet(caja->styleSheet());
    return qAbs(InicioTextoDibujado(caja) - InicioTextoDibujado(&vacia)) <= 1;
}
