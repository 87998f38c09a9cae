#pragma once

#include "ToolDialog.h"

#include "textbox/TextBox.h"

class ColourPalette;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

// "Font Insert": builds a FONT element from a size, a colour, bold, italic and a text, and puts it
// in place of the active document's selection.
class Fnt : public ToolDialog
{
    Q_OBJECT

public:
    explicit Fnt(QWidget *parent);

    QGroupBox *SSFrame1;
    QScrollBar *FontS;
    QLineEdit *Text1;
    QGroupBox *SSFrame4;
    QCheckBox *FBold;
    QCheckBox *FItalic;
    QGroupBox *SSFrame2;
    TextBox *Text2;
    ColourPalette *SSFrame3;
    QLineEdit *Text3;
    QPushButton *SSCommand2;
    QPushButton *SSCommand3;

private:
    void FontS_Change(int value);
    void SSCommand2_Click();
};
