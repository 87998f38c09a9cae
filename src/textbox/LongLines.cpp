#include "LongLines.h"

#include "LineJoins.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// Characters laid out beyond each side of the clip, for glyphs that reach past their own cell
// and for shaping that looks at the characters around.
constexpr int SpareCharacters = 8;

} // namespace

bool isRightToLeft(QChar c)
{
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
        return true;
    default:
        return false;
    }
}

bool isLongLine(const QTextBlock &block)
{
    // A block's length counts its paragraph break.
    return block.length() - 1 > LongLineLength;
}

void drawShownPart(QPainter *painter, const QTextBlock &block, const QPointF &offset,
    const QRectF &clip, const QList<QTextLayout::FormatRange> &selections, int cursorPosition,
    int cursorWidth)
{
    const QTextLayout *layout = block.layout();
    const QTextLine line = layout->lineAt(0);
    const int length = block.length() - 1;
    int from = qMax(0, line.xToCursor(clip.left() - offset.x()) - SpareCharacters);
    int to = qMin(length, line.xToCursor(clip.right() - offset.x()) + SpareCharacters);
    // Whole characters: never half a surrogate pair or a cluster.
    while (from > 0 && !layout->isValidCursorPosition(from)) {
        --from;
    }
    while (to < length && !layout->isValidCursorPosition(to)) {
        ++to;
    }
    QTextCursor range(block);
    range.setPosition(block.position() + from);
    range.setPosition(block.position() + to, QTextCursor::KeepAnchor);

    const QString text = range.selectedText();
    // Right-to-left text is placed by its whole run, which the shown stretch may cut: such a line
    // is drawn whole.
    if (std::any_of(text.cbegin(), text.cend(), isRightToLeft)) {
        layout->draw(painter, offset, selections, clip);
        if (cursorPosition >= 0) {
            layout->drawCursor(painter, offset, cursorPosition, cursorWidth);
        }
        return;
    }
    QTextLayout part(text, block.document()->defaultFont());
    part.setTextOption(layout->textOption());
    part.beginLayout();
    QTextLine partLine = part.createLine();
    partLine.setLeadingIncluded(true);
    // Placed where the characters stand in the whole line, so tabs reach the same stops.
    partLine.setPosition(QPointF(line.cursorToX(from), line.y()));
    partLine.setLineWidth(line.width());
    part.endLayout();
    // On the whole line's baseline, though glyphs elsewhere in it may make it taller.
    partLine.setPosition(QPointF(partLine.x(), line.y() + line.ascent() - partLine.ascent()));

    QList<QTextLayout::FormatRange> shown;
    for (const QTextLayout::FormatRange &selection : selections) {
        const int start = qMax(selection.start, from);
        // A selection past the line's end shows its line end too, where the shown stretch ends the
        // line.
        const int end = qMin(selection.start + selection.length, to == length ? length + 1 : to);
        if (end > start) {
            shown.append({ start - from, end - start, selection.format });
        }
    }
    part.draw(painter, offset, shown, clip);
    if (cursorPosition >= from && cursorPosition <= to) {
        part.drawCursor(painter, offset, cursorPosition - from, cursorWidth);
    }
}

void keepGlyphsOfLongLines(QTextDocument *document, int from, int length)
{
    // Every block the change touches: a line end typed into a long line starts a new one. And the
    // block before: a join made at the change's start makes it the first piece of a line.
    QTextBlock first = document->findBlock(from);
    if (first.previous().isValid()) {
        first = first.previous();
    }
    for (QTextBlock block = first; block.isValid() && block.position() <= from + length;
         block = block.next()) {
        // A piece is found again at every caret move as a long line is.
        if (isLongLine(block) || isJoined(block) || isJoined(block.next())) {
            block.layout()->setCacheEnabled(true);
        }
    }
}

bool hasLongLine(const QTextDocument *document)
{
    if (document->characterCount() <= LongLineLength) {
        return false;
    }
    // A line held in pieces counts whole.
    int lineLength = 0;
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        lineLength = (isJoined(block) ? lineLength : 0) + block.length() - 1;
        if (lineLength > LongLineLength) {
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
