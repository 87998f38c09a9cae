// The scan behind Start: the word loop, the wait at a word the list lacks, and the answers.
#include "ScanSnapshot.h"
#include "ScanText.h"
#include "SpellCheck.h"
#include "WordListFile.h"
#include "editor/commands/ActiveDocument.h"
#include "editor/rules/AppState.h"
#include "platform/Dialogs.h"
#include "platform/DoEvents.h"
#include "textbox/RichTextBox.h"
#include "platform/UpperCase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// Between yields the scan runs on, word after word, for this long. Nothing but the scan can touch
// the editor until the message loop runs, so the editor's selection is moved to the scan's place
// just before each yield and at every word shown, with the outcome of moving it at every word.
constexpr qint64 YieldSpacingMs = 5;

} // namespace

void SpellCheck::cmdStart_Click()
{
    if (m_state.scanning || !ActiveEditor()) {
        return;
    }
    QPointer<SpellCheck> self(this);
    m_state.scanning = true;
    scan();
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
    if (RichTextBox *editor = ActiveEditor()) {
        editor->setSelStart(0);
    }
    m_state.StopRequested = 0;
    if (!yieldTo(self)) {
        return false;
    }

    ScanSnapshot snapshot;
    QElapsedTimer sinceYield;
    sinceYield.start();
    RichTextBox *editor = ActiveEditor();
    int start = editor ? editor->SelStart() : 0;
    cmdStart->setEnabled(false);
    // After each yield: the editor active now, and its selection start, which the user may have
    // moved.
    auto yielded = [&] {
        if (!yieldTo(self)) {
            return false;
        }
        sinceYield.restart();
        editor = ActiveEditor();
        if (editor) {
            start = editor->SelStart();
            if (m_state.StopRequested == 0) {
                cmdStart->setEnabled(false);
            }
        }
        return true;
    };

    while (editor && m_state.StopRequested == 0) {
        const QString &text = snapshot.textOf(editor);
        if (start >= text.size()) {
            break;
        }
        const QStringView rest = QStringView(text).sliced(start);
        const qsizetype grown = grownLength(rest);
        const qsizetype trimmed = trimmedLength(rest.first(grown));
        int next = start + int(grown);
        const QStringView selection = rest.first(trimmed);
        if (!isSkipped(selection)) {
            const QString shown = shownWord(selection).toString();
            const QString word = ansiUpper(shown);
            if (!isKnownWithoutLookup(word) && !m_state.words.IsKnownWord(word)) {
                editor->setSelStart(start);
                editor->setSelLength(int(trimmed));
                if (!showAndWait(shown, &next)) {
                    return false;
                }
                if ((editor = ActiveEditor())) {
                    editor->setSelStart(next);
                }
                if (!yielded()) {
                    return false;
                }
                continue;
            }
        }
        start = next;
        if (sinceYield.elapsed() >= YieldSpacingMs) {
            editor->setSelStart(start);
            if (!yielded()) {
                return false;
            }
        }
    }
    if (editor) {
        editor->setSelStart(start);
    }
    Label1->setText(QStringLiteral("Done Searching"));
    setAnswerButtons(false);
    cmdStart->setEnabled(true);
    return true;
}

bool SpellCheck::showAndWait(const QString &shown, int *next)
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
    return applyAnswer(next);
}

bool SpellCheck::waitForAnswer()
{
    QPointer<SpellCheck> self(this);
    emit waitingForAnswer();
    // Blocks until an event comes, so a scan waiting at a word costs no processor time.
    while (self && !ProgramEnding() && m_state.Responded == 0 && m_state.StopRequested == 0) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return self && !ProgramEnding();
}

bool SpellCheck::applyAnswer(int *next)
{
    QPointer<SpellCheck> self(this);
    if (m_state.AddRequested != 0) {
        const std::optional<QString> failure
            = AppendWord(m_state.words, App().DictionaryPath, Text1->text());
        m_state.AddRequested = 0;
        if (failure) {
            MsgBox(*failure, MsgButtons::OK, MsgIcon::Exclamation);
            if (!self || ProgramEnding()) {
                return false;
            }
        }
    }
    if (m_state.ChangeRequested != 0) {
        if (RichTextBox *editor = ActiveEditor()) {
            const QString replaced = editor->SelText();
            QString replacement = Text1->text();
            // The blank after the word stays, so exactly one separates it from the next word.
            if (replaced.endsWith(u' ')) {
                replacement += u' ';
            }
            editor->setSelText(replacement);
            *next += int(replacement.size() - replaced.size());
        }
        m_state.ChangeRequested = 0;
    }
    Label1->setText(QStringLiteral("Searching Document"));
    return true;
}
