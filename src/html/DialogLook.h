#pragma once

#include "platform/Controls.h"

#include <QFont>

class QAbstractButton;

// The HTML dialogs' captions and their Arial boxes take the tool windows' captionFont(); the text
// boxes left in the window's own font take this one.
QFont boxFont();

// Widens a check box or option button placed at its design width when this style's indicator
// leaves too little room for its caption; its place stays.
void widenToCaption(QAbstractButton *button);
