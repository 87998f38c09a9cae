/*
 * Supplies the text box font and fits buttons to their captions.
 */
#include "DialogLook.h"

#include "platform/Controls.h"

#include <QAbstractButton>

QFont boxFont()
{
    return designFont(QStringLiteral("MS Sans Serif"), 8.25, false);
}

void widenToCaption(QAbstractButton *button)
{
    // The hint depends on the font, so set that first.
    const int wanted = button->sizeHint().width();
    if (button->width() < wanted) {
        button->resize(wanted, button->height());
    }
}
