#pragma once

#include "ToolDialog.h"

class ColourPalette;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "New HTML Document": a title, three colours and a background image; Create opens a new document
// window "Untitled.HTML" holding the page skeleton built from them.
class NewHTM : public ToolDialog
{
    Q_OBJECT

public:
    explicit NewHTM(QWidget *parent);

    QGroupBox *SSFrame1;
    QLineEdit *Text1;
    ColourPalette *SSFrame4;
    QLineEdit *Text2;
    ColourPalette *SSFrame2;
    QLineEdit *Text3;
    ColourPalette *SSFrame5;
    QLineEdit *Text5;
    QGroupBox *SSFrame3;
    QLineEdit *Text4;
    QPushButton *SSCommand2; // Create
    QPushButton *SSCommand1; // Cancel

private:
    void SSCommand2_Click();
};
