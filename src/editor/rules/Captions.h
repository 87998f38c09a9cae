#pragma once

#include <QString>

// A window's caption is its identity; both tests compare exactly, letter case included.

// True for a caption whose first eight characters are exactly "Untitled": the document has no file.
bool hasNoFile(const QString &caption);
// True for a caption whose last three characters are "TML" or "HTM": an HTML document.
bool isHtmlCaption(const QString &caption);
