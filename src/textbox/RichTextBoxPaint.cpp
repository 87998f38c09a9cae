// How the editor paints: as QPlainTextEdit does, but of a long line only what the area to paint
// holds, and a line held in pieces as the whole line.

#include "RichTextBox.h"

#include "LineJoins.h"
#include "LongLines.h"
#include "PieceGeometry.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

void RichTextBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect viewRect = viewport()->rect();
    QRect clip = event->rect();
    // The right margin stays clear of selections drawn to the end of the line.
    const qreal width = document()->documentLayout()->documentSize().width();
    QPointF offset = contentOffset();
    clip.setRight(qMin(clip.right(),
        int(offset.x() + qMax(qreal(viewRect.width()), width) - document()->documentMargin()
            + cursorWidth())));
    painter.setClipRect(clip);
    const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
    painter.setPen(context.palette.text().color());

    for (QTextBlock block = firstVisibleBlock(); block.isValid() && offset.y() <= viewRect.height();
         block = block.next()) {
        const QRectF bounds = blockBoundingRect(block).translated(offset);
        if (block.isVisible() && bounds.bottom() >= clip.top() && bounds.top() <= clip.bottom()) {
            drawLine(&painter, block, offset, clip, context);
        }
        offset.ry() += bounds.height();
    }
}

void RichTextBox::drawLine(QPainter *painter, const QTextBlock &shown, const QPointF &offset,
    const QRect &clip, const QAbstractTextDocumentLayout::PaintContext &context)
{
    const QTextBlock first = firstPiece(shown);
    const qreal margin = document()->documentMargin();
    const QTextLine shownLine = shown.layout()->lineAt(0);
    // Each piece where it stands in the whole line, on the line's baseline. The caret's piece goes
    // last, so the caret inverts what its neighbour drew, as in a line drawn whole.
    QTextBlock caretPiece;
    QPointF caretAt;
    qreal x = 0;
    for (QTextBlock piece = first; piece.isValid() && (piece == first || isJoined(piece));
         piece = piece.next()) {
        QTextLayout *layout = piece.layout();
        if (layout->lineCount() == 0) {
            // Hidden pieces are laid out when asked for their bounds.
            document()->documentLayout()->blockBoundingRect(piece);
        }
        const QTextLine line = layout->lineAt(0);
        if (offset.x() + margin + x > clip.right()) {
            break;
        }
        // With the blanks that end it, which the natural width leaves out.
        const qreal pieceWidth = line.horizontalAdvance();
        if (offset.x() + margin + x + pieceWidth + cursorWidth() >= clip.left()) {
            const QPointF at = offset
                + QPointF(margin + x - line.x(),
                    shownLine.y() + shownLine.ascent() - line.y() - line.ascent());
            const int caret = context.cursorPosition - piece.position();
            if (caret >= 0 && caret < piece.length()) {
                caretPiece = piece;
                caretAt = at;
            } else {
                drawPiece(painter, piece, at, clip, context, !isJoined(piece.next()));
            }
        }
        x += pieceWidth;
    }
    if (caretPiece.isValid()) {
        drawPiece(painter, caretPiece, caretAt, clip, context, !isJoined(caretPiece.next()));
    }
}

void RichTextBox::drawPiece(QPainter *painter, const QTextBlock &block, const QPointF &offset,
    const QRect &clip, const QAbstractTextDocumentLayout::PaintContext &context, bool endsTheLine)
{
    const int start = block.position();
    // A piece followed by a join has no line end to show selected.
    const int end = endsTheLine ? block.length() : block.length() - 1;
    QList<QTextLayout::FormatRange> selections;
    for (const QAbstractTextDocumentLayout::Selection &selection : context.selections) {
        const int from = selection.cursor.selectionStart() - start;
        const int to = qMin(selection.cursor.selectionEnd() - start, end);
        if (from < end && to > 0 && to > from) {
            selections.append({ from, to - from, selection.format });
        }
    }
    const bool showsCursor
        = !isReadOnly() || (textInteractionFlags() & Qt::TextSelectableByKeyboard);
    const bool hasCursor = showsCursor && context.cursorPosition >= start
        && context.cursorPosition < start + block.length();
    const int cursor = hasCursor ? context.cursorPosition - start : -1;
    QTextLayout *layout = block.layout();
    // A piece is drawn as a part of a long line: the whole of it would be drawn for a few glyphs.
    if ((isLongLine(block) || isJoined(block) || isJoined(block.next())) && layout->lineCount() == 1
        && layout->preeditAreaText().isEmpty()) {
        drawShownPart(painter, block, offset, clip, selections, cursor, cursorWidth());
        return;
    }
    layout->draw(painter, offset, selections, clip);
    if (hasCursor) {
        layout->drawCursor(painter, offset, cursor, cursorWidth());
    } else if (!isReadOnly() && context.cursorPosition < -1
        && !layout->preeditAreaText().isEmpty()) {
        // The caret inside an input method's text being composed.
        layout->drawCursor(painter, offset,
            layout->preeditAreaPosition() - (context.cursorPosition + 2), cursorWidth());
    }
}
