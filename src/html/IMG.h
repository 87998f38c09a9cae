#pragma once

#include "ToolDialog.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Insert Image": builds an IMG element from an image name and an alignment, and puts it in place
// of the active document's selection.
class IMG : public ToolDialog
{
    Q_OBJECT

public:
    explicit IMG(QWidget *parent);

    QGroupBox *SSFrame1;
    QLineEdit *Text1;
    QGroupBox *SSFrame2;
    QRadioButton *SSOption1; // None
    QRadioButton *SSOption2; // Left
    QRadioButton *SSOption3; // Center
    QRadioButton *SSOption4; // Right
    QPushButton *SSCommand1;
    QPushButton *SSCommand2;

private:
    void SSCommand1_Click();
};
