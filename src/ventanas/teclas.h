#pragma once
// How the editors read a key press: Enter walks between controls, and only a
// key that types counts as the user changing a box.

#include <QEvent>
#include <QKeyEvent>

// Enter or Return, from the main keyboard or the keypad.
inline bool EsIntro(const QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int tecla = static_cast<const QKeyEvent*>(e)->key();
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

// Any key but those that move between controls or close the window.
inline bool EsTeclaDeEscritura(const QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<const QKeyEvent*>(e)->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    default:
        return true;
    }
}
