#include "LongLines.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

bool isLong(const QTextBlock &block)
{
    // A block's length counts its paragraph break.
    return block.length() - 1 > LongLineLength;
}

} // namespace

void keepGlyphsOfLongLines(QTextDocument *document, int from, int length)
{
    // Every block the change touches: a line end typed into a long line starts a new one.
    for (QTextBlock block = document->findBlock(from);
         block.isValid() && block.position() <= from + length; block = block.next()) {
        if (isLong(block)) {
            block.layout()->setCacheEnabled(true);
        }
    }
}

bool hasLongLine(const QTextDocument *document)
{
    if (document->characterCount() <= LongLineLength) {
        return false;
    }
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        if (isLong(block)) {
            return true;
        }
    }
    return false;
}

bool keepsLayoutForNewWidth(const QTextDocument *document)
{
    return document->characterCount() > LongLineLength;
}

SteadyCaret::SteadyCaret(QPlainTextEdit *editor)
    : QObject(editor)
    , m_editor(editor)
{
    editor->installEventFilter(this);
}

SteadyCaret::~SteadyCaret()
{
    release();
}

bool SteadyCaret::eventFilter(QObject *watched, QEvent *event)
{
    // Before the editor sees the focus arrive, so it starts its caret with the blink time set here.
    if (watched == m_editor && event->type() == QEvent::FocusIn) {
        if (hasLongLine(m_editor->document())) {
            hold();
        }
    } else if (watched == m_editor && event->type() == QEvent::FocusOut) {
        release();
    }
    return false;
}

void SteadyCaret::hold()
{
    if (m_savedFlashTime < 0) {
        m_savedFlashTime = QGuiApplication::styleHints()->cursorFlashTime();
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }
}

void SteadyCaret::release()
{
    if (m_savedFlashTime >= 0) {
        QGuiApplication::styleHints()->setCursorFlashTime(m_savedFlashTime);
        m_savedFlashTime = -1;
    }
}
