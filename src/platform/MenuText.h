#pragma once

#include <QString>

// The menu item text that shows text as it is: each '&' doubled, so a caption or path holding one
// gets no mnemonic from it.
QString literalMenuText(const QString &text);
