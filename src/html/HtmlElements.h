#pragma once

#include <QString>

// The elements the tag-builder dialogs insert. What the user typed goes in exactly as typed:
// nothing is trimmed, escaped or checked, since the user is writing HTML by hand.

// The size box's text for a scroll bar value: "+1" to "+7", " 0", "-1" to "-7".
QString fontSizeText(int value);

// <FONT SIZE="size" COLOR="#colour">text</FONT>, inside <B> when bold, and that inside <I> when
// italic.
QString fontElement(
    const QString &size, const QString &colour, const QString &text, bool bold, bool italic);

enum class ImageAlign { None, Left, Center, Right };

// <IMG SRC="name">, with ALIGN="LEFT" or "RIGHT", or wrapped in CENTER.
QString imageElement(const QString &name, ImageAlign align);

// <A HREF="location">title</A>
QString linkElement(const QString &location, const QString &title);

// The whole text of a new HTML page: ten lines, CR LF between them and none after the last. The
// colours get a "#" in front; a BACKGROUND attribute is written when image is not empty.
QString pageSkeleton(const QString &title, const QString &textColour, const QString &backColour,
    const QString &linkColour, const QString &image);
