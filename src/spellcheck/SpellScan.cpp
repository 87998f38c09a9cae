// Start: the window's side of the scan. The walk is the scanner's; the window shows each word the
// list lacks, waits for the answer and carries out Add.
#include "ActiveEditorDocument.h"
#include "SpellCheck.h"
#include "SpellScanner.h"
#include "WordListFile.h"
#include "editor/commands/ActiveDocument.h"
#include "editor/rules/AppState.h"
#include "platform/Dialogs.h"
#include "platform/DoEvents.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

void SpellCheck::cmdStart_Click()
{
    // The scan lets the message loop run, so another click can arrive here while it is still going
    // on.
    if (m_state.scanning || !activeEditor()) {
        return;
    }
    QPointer<SpellCheck> self(this);
    m_state.scanning = true;
    scan();
    // The window may have been destroyed during the scan; its members are touched only if it is
    // still there.
    if (self) {
        m_state.scanning = false;
    }
}

bool SpellCheck::scan()
{
    QPointer<SpellCheck> self(this);
    Label1->setText(QStringLiteral("Searching Document"));
    if (!yieldTo(self)) {
        return false;
    }
    ActiveEditorDocument document;
    if (document.reacquire()) {
        document.setSelStart(0);
    }
    // Cleared here so that an Exit from before the scan does not end it. An Exit during the yield
    // that follows still counts, because the scanner asks for the flag before its first word.
    m_state.StopRequested = 0;
    if (!yieldTo(self)) {
        return false;
    }

    // Start stays off while the scan goes on, whatever turned it on during a yield.
    auto yield = [this, self, &document] {
        if (!yieldTo(self)) {
            return false;
        }
        // The editor is looked up again after each yield, since the active one may have changed or
        // closed. Once Exit has been pressed, Start is left as Exit set it.
        if (document.reacquire() && m_state.StopRequested == 0) {
            cmdStart->setEnabled(false);
        }
        return true;
    };
    SpellScanner scanner(
        m_state.words, document, yield, [this] { return m_state.StopRequested != 0; });
    cmdStart->setEnabled(false);
    // Each round handles one unknown word. Change must be applied before the next nextStop call,
    // because it replaces the word still selected and corrects the place where the scanner
    // resumes.
    while (const std::optional<ScanStop> stop = scanner.nextStop()) {
        if (!showAndWait(stop->shown)) {
            return false;
        }
        if (m_state.ChangeRequested != 0) {
            scanner.change(Text1->text());
            // Cleared once used, or the next word would be replaced as well, even after Ignore.
            m_state.ChangeRequested = 0;
        }
        Label1->setText(QStringLiteral("Searching Document"));
    }
    // An aborted scan means the program is ending or the window is gone, so the labels and buttons
    // below must not be touched. Reaching the end of the text and Exit both go on to the normal
    // finish.
    if (scanner.aborted()) {
        return false;
    }
    Label1->setText(QStringLiteral("Done Searching"));
    setAnswerButtons(false);
    cmdStart->setEnabled(true);
    return true;
}

bool SpellCheck::showAndWait(const QString &shown)
{
    QPointer<SpellCheck> self(this);
    Label1->setText(QStringLiteral("Not Recognized"));
    if (!yieldTo(self)) {
        return false;
    }
    setAnswerButtons(true);
    if (!yieldTo(self)) {
        return false;
    }
    Text1->setText(shown);
    m_state.Responded = 0;
    if (!waitForAnswer()) {
        return false;
    }
    return addAnsweredWord();
}

bool SpellCheck::waitForAnswer()
{
    QPointer<SpellCheck> self(this);
    emit waitingForAnswer();
    // Blocks until an event comes, so a scan waiting at a word costs no processor time.
    while (self && !isProgramEnding() && m_state.Responded == 0 && m_state.StopRequested == 0) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // True after Exit as well as after an answer; Exit then ends the scan when nextStop tests its
    // flag.
    return self && !isProgramEnding();
}

bool SpellCheck::addAnsweredWord()
{
    if (m_state.AddRequested == 0) {
        return true;
    }
    QPointer<SpellCheck> self(this);
    const std::optional<QString> failure
        = AppendWord(m_state.words, appState().DictionaryPath, Text1->text());
    // Cleared whether or not the word could be written, so a failed Add is reported once and not
    // repeated at the next stop.
    m_state.AddRequested = 0;
    if (failure) {
        msgBox(*failure, MsgButtons::OK, MsgIcon::Exclamation);
        if (!self || isProgramEnding()) {
            return false;
        }
    }
    return true;
}
