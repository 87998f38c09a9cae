/*
 * Lays out two editors in one window and translates text positions into window points for mouse
 * events.
 */
#include "TwoEditors.h"

#include <QHBoxLayout>
#include <QTextCursor>

TwoEditors::TwoEditors()
{
    auto *layout = new QHBoxLayout(&window);
    // The layout makes the editors children of the window. They are declared after it, so they are
    // destroyed first and the window doesn't delete them.
    layout->addWidget(&left);
    layout->addWidget(&right);
    window.resize(700, 200);
}

QPoint placeOf(RichTextBox *box, int position)
{
    QTextCursor cursor(box->document());
    cursor.setPosition(position);
    // cursorRect() is in viewport coordinates, hence the mapping from the viewport.
    return box->viewport()->mapTo(box->window(), box->cursorRect(cursor).center());
}
