/*
 * Carries out Delete and Select All on the text controls. Delete goes by keyboard focus and runs
 * one template over both kinds of box, with an adapter giving the single-line box the rich
 * editor's method names. Select All goes by the active document instead.
 */
#include "editor/commands/TextCommands.h"

#include "editor/commands/ActiveDocument.h"

#include "textbox/RichTextBox.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// A single-line box seen through the editor's operations, so Delete has one rule for both.
class LineEditSelection
{
public:
    explicit LineEditSelection(QLineEdit *edit)
        : m_edit(edit)
    {
    }

    int textLength() const { return int(m_edit->text().size()); }
    int SelStart() const
    {
        return m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition();
    }
    int SelLength() const { return int(m_edit->selectedText().size()); }
    QString SelText() const { return m_edit->selectedText(); }
    // Without a selection SelStart() is the caret, so a length of 1 selects the character after
    // it.
    void setSelLength(int length) { m_edit->setSelection(SelStart(), length); }
    void setSelText(const QString &text) { m_edit->insert(text); }

private:
    QLineEdit *m_edit;
};

template<typename Control> void deleteSelectionOrNext(Control &control)
{
    // A selection starts before the end of the text, so this stops only a bare caret at the end.
    if (control.SelStart() == control.textLength()) {
        return;
    }
    if (control.SelLength() == 0) {
        control.setSelLength(1);
        // In "a\r\nb" with the caret at 1, the one selected character is the CR; widening to 2
        // takes the LF with it, so no half line end stays behind.
        if (control.SelText() == QLatin1String("\r")) {
            control.setSelLength(2);
        }
    }
    control.setSelText(QString());
}

} // namespace

void deleteAtFocus()
{
    QWidget *widget = QApplication::focusWidget();
    if (auto *editor = qobject_cast<RichTextBox *>(widget)) {
        deleteSelectionOrNext(*editor);
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        LineEditSelection selection(edit);
        deleteSelectionOrNext(selection);
    }
}

void selectAllText()
{
    if (RichTextBox *editor = activeEditor()) {
        editor->setSelStart(0);
        editor->setSelLength(editor->textLength());
    }
}
