/*
 * Finds the pieces that make up one line, shows one of them at a time, and converts between x
 * positions in the whole line and positions in its pieces. The extent of a line comes from walking
 * the join marks out from a given block, and x positions come from adding up the advances of the
 * pieces before. Both therefore take longer the more pieces a line has.
 */
#include "PieceGeometry.h"

#include "LineJoins.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextLayout>

bool isPiece(const QTextBlock &block)
{
    return isJoined(block) || isJoined(block.next());
}

QTextBlock firstPiece(QTextBlock block)
{
    while (isJoined(block)) {
        block = block.previous();
    }
    return block;
}

QTextBlock lastPiece(QTextBlock block)
{
    while (isJoined(block.next())) {
        block = block.next();
    }
    return block;
}

QTextLine lineOf(const QTextBlock &block)
{
    if (block.layout()->lineCount() == 0) {
        // Qt lays a block out, hidden or not, when asked for its bounds.
        block.document()->documentLayout()->blockBoundingRect(block);
    }
    return block.layout()->lineAt(0);
}

qreal pieceStart(const QTextBlock &piece)
{
    qreal start = 0;
    for (QTextBlock block = piece; isJoined(block);) {
        block = block.previous();
        // With the blanks that end it, which the natural width leaves out.
        start += lineOf(block).horizontalAdvance();
    }
    return start;
}

namespace {

// A hidden block counts no lines, so the pieces of a line add up to one.
void setShown(QTextBlock block, bool shown)
{
    if (block.isVisible() != shown) {
        block.setVisible(shown);
        block.setLineCount(shown ? 1 : 0);
    }
}

} // namespace

bool showPiece(const QTextBlock &piece)
{
    if (piece.isVisible()) {
        return false;
    }
    const QTextBlock last = lastPiece(piece);
    for (QTextBlock block = firstPiece(piece);; block = block.next()) {
        setShown(block, block == piece);
        if (block == last) {
            break;
        }
    }
    return true;
}

void showOnePieceOfEachLine(QTextDocument *document, int from, int length)
{
    const QTextBlock end = lastPiece(document->findBlock(from + length));
    for (QTextBlock line = firstPiece(document->findBlock(from)); line.isValid();) {
        const QTextBlock last = lastPiece(line);
        // The first visible piece stays shown and any later one is hidden; when none is visible,
        // the line's first piece is shown.
        QTextBlock shown = line;
        for (QTextBlock block = line; block != last.next(); block = block.next()) {
            if (block.isVisible()) {
                shown = block;
                break;
            }
        }
        for (QTextBlock block = line; block != last.next(); block = block.next()) {
            setShown(block, block == shown);
        }
        if (last == end) {
            break;
        }
        line = last.next();
    }
}

QTextBlock pieceAtX(const QTextBlock &block, qreal x)
{
    const qreal margin = block.document()->documentMargin();
    const QTextBlock last = lastPiece(block);
    qreal end = margin;
    for (QTextBlock piece = firstPiece(block);; piece = piece.next()) {
        end += lineOf(piece).horizontalAdvance();
        // With a margin of 4 and pieces 100 and 80 wide, x 103 falls in the first and x 104 in the
        // second; anything past the end gives the last.
        if (piece == last || x < end) {
            return piece;
        }
    }
}

int positionAtX(const QTextBlock &block, qreal x)
{
    const QTextBlock piece = pieceAtX(block, x);
    const QTextLine line = lineOf(piece);
    // The piece's line stands at its own x: the shown one where it is in the whole line.
    const qreal local = x - block.document()->documentMargin() - pieceStart(piece);
    // xToCursor counts from the layout's origin, so the line's own x is added back to the distance
    // into the piece.
    return piece.position() + line.xToCursor(local + line.x());
}
