#pragma once

#include <QString>

// The program's upper-case mapping: each character on its own, so the result always has the length
// of the input ("ß" stays "ß"). Search and the spell checker compare positions across the two.
QString ansiUpper(const QString &text);
