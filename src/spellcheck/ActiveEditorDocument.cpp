/*
 * Passes a scan's reads and moves on to the editor found by the latest reacquire. The other calls
 * use that pointer directly, so reacquire must have returned true before them.
 */
#include "ActiveEditorDocument.h"

#include "editor/commands/ActiveDocument.h"
#include "textbox/RichTextBox.h"

bool ActiveEditorDocument::reacquire()
{
    m_editor = activeEditor();
    return m_editor != nullptr;
}

const QString &ActiveEditorDocument::text()
{
    return m_snapshot.textOf(m_editor);
}

int ActiveEditorDocument::selStart() const
{
    return m_editor->SelStart();
}

void ActiveEditorDocument::setSelStart(int position)
{
    m_editor->setSelStart(position);
}

void ActiveEditorDocument::select(int start, int length)
{
    // The start goes first, since moving it leaves nothing selected.
    m_editor->setSelStart(start);
    m_editor->setSelLength(length);
}

QString ActiveEditorDocument::selText() const
{
    return m_editor->SelText();
}

void ActiveEditorDocument::setSelText(const QString &text)
{
    m_editor->setSelText(text);
}
