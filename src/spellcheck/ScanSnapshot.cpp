/*
 * Caches one editor's text and lets the editor's Change signal mark it stale, so unchanged text is
 * not fetched again.
 */
#include "ScanSnapshot.h"

#include "textbox/RichTextBox.h"

ScanSnapshot::~ScanSnapshot()
{
    // The connected lambda captures this, so it must not outlive the snapshot.
    QObject::disconnect(m_watch);
}

const QString &ScanSnapshot::textOf(RichTextBox *editor)
{
    if (editor != m_editor || m_stale) {
        QObject::disconnect(m_watch);
        m_editor = editor;
        m_watch
            = QObject::connect(editor, &RichTextBox::Change, editor, [this] { m_stale = true; });
        m_text = editor->Text();
        m_stale = false;
    }
    return m_text;
}
