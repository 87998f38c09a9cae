/*
 * Builds the bold caption font and the regular text box font.
 */
#include "DialogFonts.h"

#include "platform/Controls.h"

QFont captionFont()
{
    return designFont(QStringLiteral("Arial"), 8.25, true);
}

QFont boxFont()
{
    return designFont(QStringLiteral("MS Sans Serif"), 8.25, false);
}
