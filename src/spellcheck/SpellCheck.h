#pragma once

#include "SpellCheckState.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The Spell Checker: a fixed tool window, loaded hidden at start-up with the word list and only
// hidden afterwards. Start walks the active document word by word and waits at every word the list
// lacks for Ignore, Change or Add; Exit stops the walk and puts the window away.
class SpellCheck : public QWidget
{
    Q_OBJECT

public:
    // `frame` is the window it is placed against; it also owns it.
    explicit SpellCheck(QWidget *frame);

    // The load: reads the word list, yielding to the message loop as it goes.
    void Form_Load();
    // Tools > Spell Check: places the window against the frame, topmost, and shows it.
    void SpellMenu_Click();

    void cmdStart_Click();
    void cmdIgnore_Click();
    void cmdChange_Click();
    void cmdAdd_Click();
    void cmdExit_Click();

    SpellCheckState &state() { return m_state; }
    const SpellCheckState &state() const { return m_state; }

    QLabel *Label1;
    QLineEdit *Text1;
    QPushButton *cmdAdd;
    QPushButton *cmdChange;
    QPushButton *cmdIgnore;
    QPushButton *cmdStart;
    QPushButton *cmdExit;

signals:
    // The scan stops at a word the list lacks and waits for an answer.
    void waitingForAnswer();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The scan's steps; each returns false when the program is ending or the window is gone, and
    // the scan then stops at once.
    bool scan();
    // A word the list lacks, selected in the editor: shown until answered; an Add is carried out
    // here, a Change by the scanner.
    bool showAndWait(const QString &shown);
    bool waitForAnswer();
    // Add's answer: the text box's text filed and written to the word list.
    bool addAnsweredWord();
    void setAnswerButtons(bool enabled);
    // Yields to the message loop; false once the program is ending or the window is gone.
    static bool yieldTo(const QPointer<SpellCheck> &self);
    // Just above the frame when the frame leaves room above it, else centred on the screen.
    void placeAgainstFrame();

    SpellCheckState m_state;
};
