// The scan behind Start: the word loop, the wait at a word the list lacks, and the answers.
#include "ScanText.h"
#include "SpellCheck.h"
#include "WordListFile.h"
#include "editor/ActiveDocument.h"
#include "editor/AppState.h"
#include "platform/Dialogs.h"
#include "platform/DoEvents.h"
#include "platform/RichTextBox.h"
#include "platform/UpperCase.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

bool yieldTo(const QPointer<SpellCheck> &self)
{
    return DoEvents() && self;
}

// Grows the editor's selection from its start over the next word, in one step with the outcome of
// growing it a character at a time; returns the selected text.
QString growSelection(RichTextBox *editor)
{
    const int start = editor->SelStart();
    const int total = editor->TextLength();
    for (int chunk = 64;; chunk *= 4) {
        editor->setSelLength(chunk);
        const QString text = editor->SelText();
        const qsizetype length = grownLength(text);
        const bool stopped
            = length > 0 && (text.at(length - 1) == u' ' || text.at(length - 1) == u'\n');
        if (stopped || start + text.size() >= total) {
            editor->setSelLength(int(length));
            return text.left(length);
        }
    }
}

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
    for (;;) {
        RichTextBox *editor = ActiveEditor();
        if (!editor || editor->SelStart() >= editor->TextLength() || m_state.StopRequested != 0) {
            break;
        }
        if (!yieldTo(self)) {
            return false;
        }
        cmdStart->setEnabled(false);
        int next = 0;
        if (!checkWordAt(&next)) {
            return false;
        }
        if (!(editor = ActiveEditor())) {
            break;
        }
        editor->setSelStart(next);
    }
    Label1->setText(QStringLiteral("Done Searching"));
    setAnswerButtons(false);
    cmdStart->setEnabled(true);
    return true;
}

bool SpellCheck::checkWordAt(int *next)
{
    QPointer<SpellCheck> self(this);
    RichTextBox *editor = ActiveEditor();
    if (!editor) {
        return true;
    }
    const int start = editor->SelStart();
    *next = start;
    if (!yieldTo(self)) {
        return false;
    }
    if (!(editor = ActiveEditor())) {
        return true;
    }
    const QString grown = growSelection(editor);
    *next = start + int(grown.size());
    if (!yieldTo(self)) {
        return false;
    }
    const qsizetype trimmed = trimmedLength(grown);
    if (trimmed < grown.size()) {
        if (!yieldTo(self)) {
            return false;
        }
        if (!(editor = ActiveEditor())) {
            return true;
        }
        editor->setSelLength(int(trimmed));
    }
    const QStringView selection = QStringView(grown).first(trimmed);
    if (isSkipped(selection)) {
        return true;
    }
    const QString shown = shownWord(selection).toString();
    const QString word = ansiUpper(shown);
    if (isKnownWithoutLookup(word) || m_state.words.IsKnownWord(word)) {
        return yieldTo(self);
    }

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
