/*
 * Judges by a caption's letters alone whether a document has a file or is HTML.
 */
#include "editor/rules/Captions.h"

bool hasNoFile(const QString &caption)
{
    return caption.startsWith(QLatin1String("Untitled"));
}

bool isHtmlCaption(const QString &caption)
{
    return caption.endsWith(QLatin1String("TML")) || caption.endsWith(QLatin1String("HTM"));
}
