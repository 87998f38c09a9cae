#pragma once

#include "ToolDialog.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

// "Insert Link": builds an A element from a location and a title, and puts it in place of the
// active document's selection.
class Lnk : public ToolDialog
{
    Q_OBJECT

public:
    explicit Lnk(QWidget *parent);

    QGroupBox *SSFrame1;
    QLineEdit *Text1;
    QGroupBox *SSFrame2;
    QLineEdit *Text2;
    QPushButton *SSCommand1;
    QPushButton *SSCommand2;

private:
    void SSCommand1_Click();
};
