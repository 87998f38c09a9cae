#pragma once

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The modeless Find dialog: the text to search for and the direction. Find and Cancel both take the
// text as the search text and close the dialog; Find searches first. There is one at a time.
class frmFind : public QWidget
{
    Q_OBJECT

public:
    // The dialog, loaded (created as a tool window of frame, its load handler run) when it is not.
    static frmFind *instance(QWidget *frame);
    // The dialog while it is loaded, else nullptr.
    static frmFind *loaded();

    QGroupBox *SSFrame1;
    QLineEdit *Text1;
    QGroupBox *SSFrame2;
    QRadioButton *optDirection[2];
    QPushButton *cmdFind;
    QPushButton *SSCommand2;

signals:
    // Find was chosen: the search text is set, the search is to run before the dialog closes.
    void findChosen();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit frmFind(QWidget *parent);

    void Form_Load();
    void Text1_Change();
    void optDirection_Click(int index);
    void cmdFind_Click();
    void SSCommand2_Click();
};
