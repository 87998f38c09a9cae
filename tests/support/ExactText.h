#pragma once

#include <QString>

// Text that Qt's own routes (clipboard, drag and drop, its document) would change: a no-break
// space, the characters Qt's document keeps for itself, a line separator and a line end. Whatever
// carries the program's text must carry this exactly.
inline const QString ExactText = QStringLiteral("a\u00a0b\u2029c\ufdd0d\ufdd1e\u2028f\r\ng");
