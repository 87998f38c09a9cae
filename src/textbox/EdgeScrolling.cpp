/*
 * Filters the editor's events to scroll sideways before a typed character reaches the editor, and
 * passes every event on. A viewport resize hands the new step to the EditorLayout, which keeps the
 * document's width counted in the steps used for scrolling.
 */
#include "EdgeScrolling.h"

#include "EditorLayout.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

EdgeScrolling::EdgeScrolling(QPlainTextEdit *editor)
    : QObject(editor)
    , m_editor(editor)
{
    editor->installEventFilter(this);
    editor->viewport()->installEventFilter(this);
}

int EdgeScrolling::step() const
{
    return qMax(1, m_editor->viewport()->width() / 3);
}

bool EdgeScrolling::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor->viewport() && event->type() == QEvent::Resize) {
        if (auto *layout = qobject_cast<EditorLayout *>(m_editor->document()->documentLayout())) {
            layout->setWidthStep(step());
        }
    } else if (watched == m_editor && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Backspace and Enter carry text too, but it isn't printable.
        const bool typesText = !key->text().isEmpty() && key->text().at(0).isPrint()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (typesText && !m_editor->isReadOnly()) {
            beforeTypedText(key->text());
        }
    }
    return false;
}

void EdgeScrolling::beforeTypedText(const QString &text)
{
    // The new character would pass the right edge: scroll a step now, so the editor need not.
    const int advance = m_editor->fontMetrics().horizontalAdvance(text);
    // With a width of 300, the caret's right edge at 295 and an advance of 8, 5 <= 8 scrolls by
    // 100.
    if (m_editor->viewport()->width() - m_editor->cursorRect().right() <= advance) {
        QScrollBar *bar = m_editor->horizontalScrollBar();
        bar->setValue(bar->value() + step());
    }
}
