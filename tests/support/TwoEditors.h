#pragma once

#include "textbox/RichTextBox.h"

#include <QPoint>
#include <QWidget>

// Two editors side by side in one window, for drags and the selection clipboard between them.
struct TwoEditors
{
    TwoEditors();

    QWidget window;
    RichTextBox left;
    RichTextBox right;
};

// Where a click puts the caret at Qt position `position` of `box`, in the window's coordinates.
QPoint placeOf(RichTextBox *box, int position);
