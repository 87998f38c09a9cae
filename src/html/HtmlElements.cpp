/*
 * Assembles HTML text from plain strings for the tag dialogs and the new page command. The
 * functions keep no state and touch no editor; the caller inserts the result. Attribute values
 * pass through quoted(), while element text is joined in directly.
 */
#include "HtmlElements.h"

namespace {

const QLatin1Char Q('"');
const QLatin1String LineEnd("\r\n");

QString quoted(const QString &value)
{
    return Q + value + Q;
}

} // namespace

QString fontSizeText(int value)
{
    // Only positive numbers need a sign added: 3 gives "+3", while -2 already carries its minus.
    // Zero gets a space in the sign's place, so every result is two characters wide over the
    // scroll bar's range.
    if (value > 0) {
        return QLatin1Char('+') + QString::number(value);
    }
    return value == 0 ? QStringLiteral(" 0") : QString::number(value);
}

QString fontElement(
    const QString &size, const QString &colour, const QString &text, bool bold, bool italic)
{
    QString element;
    // Italic opens first and closes last, so the closing tags below must mirror this order to keep
    // the nesting valid.
    if (italic) {
        element += QLatin1String("<I>");
    }
    if (bold) {
        element += QLatin1String("<B>");
    }
    // The "#" is added here, so the colour is passed without one, as the swatch strings are.
    element += QLatin1String("<FONT SIZE=") + quoted(size) + QLatin1String(" COLOR=")
        + quoted(QLatin1Char('#') + colour) + QLatin1Char('>') + text + QLatin1String("</FONT>");
    if (bold) {
        element += QLatin1String("</B>");
    }
    if (italic) {
        element += QLatin1String("</I>");
    }
    return element;
}

QString imageElement(const QString &name, ImageAlign align)
{
    QString element = QLatin1String("<IMG SRC=") + quoted(name);
    // Left and Right become an attribute, Center wraps the finished element, and None passes all
    // the tests and leaves it bare.
    if (align == ImageAlign::Left) {
        element += QLatin1String(" ALIGN=") + quoted(QStringLiteral("LEFT"));
    } else if (align == ImageAlign::Right) {
        element += QLatin1String(" ALIGN=") + quoted(QStringLiteral("RIGHT"));
    }
    element += QLatin1Char('>');
    if (align == ImageAlign::Center) {
        element = QLatin1String("<CENTER>") + element + QLatin1String("</CENTER>");
    }
    return element;
}

QString linkElement(const QString &location, const QString &title)
{
    return QLatin1String("<A HREF=") + quoted(location) + QLatin1Char('>') + title
        + QLatin1String("</A>");
}

QString pageSkeleton(const QString &title, const QString &textColour, const QString &backColour,
    const QString &linkColour, const QString &image)
{
    // The leading space belongs to the attribute, so with no image the BODY tag closes straight
    // after LINK.
    const QString background
        = image.isEmpty() ? QString() : QLatin1String(" BACKGROUND=") + quoted(image);
    const QString hash(QLatin1Char('#'));
    // Each doubled LineEnd yields one empty line, which sets the two placeholder lines apart from
    // the PRE tags.
    return QLatin1String("<HTML>") + LineEnd + QLatin1String("<HEAD><TITLE>") + title
        + QLatin1String("</TITLE></HEAD>") + LineEnd + QLatin1String("<BODY TEXT=")
        + quoted(hash + textColour) + QLatin1String(" BGCOLOR=") + quoted(hash + backColour)
        + QLatin1String(" LINK=") + quoted(hash + linkColour) + background + QLatin1Char('>')
        + LineEnd + QLatin1String("<PRE>") + LineEnd + LineEnd
        + QLatin1String("Your text goes here") + LineEnd + QLatin1String("Your text goes here")
        + LineEnd + LineEnd + QLatin1String("</PRE>") + LineEnd + QLatin1String("</HTML>");
}
