#pragma once

#include <QFont>

// The HTML dialogs' captions (frames, check boxes, option buttons, buttons) and their Arial boxes:
// "Arial" 8.25 pt bold.
QFont captionFont();
// The text boxes left in the window's own font.
QFont boxFont();
