#pragma once

#include <QFont>

class QAbstractButton;

// The HTML dialogs' captions (frames, check boxes, option buttons, buttons) and their Arial boxes:
// "Arial" 8.25 pt bold.
QFont captionFont();
// The text boxes left in the window's own font.
QFont boxFont();

// Widens a check box or option button placed at its design width when this style's indicator
// leaves too little room for its caption; its place stays.
void widenToCaption(QAbstractButton *button);
