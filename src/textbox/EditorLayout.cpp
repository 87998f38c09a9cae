#include "EditorLayout.h"

#include "LongLines.h"
#include "PieceGeometry.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

EditorLayout::EditorLayout(QTextDocument *document)
    : QPlainTextDocumentLayout(document)
{
    // Also what the base told, which may be the width of a piece, before the joins were marked.
    connect(this, &QAbstractTextDocumentLayout::documentSizeChanged, this,
        [this](const QSizeF &size) { m_announcedSize = size; });
}

int EditorLayout::steppedWidth(int needed, int step)
{
    return (qMax(needed, 0) + step - 1) / step * step + step;
}

QSizeF EditorLayout::documentSize() const
{
    QSizeF size = QPlainTextDocumentLayout::documentSize();
    size.setWidth(steppedWidth(qCeil(qMax(size.width(), m_widestPiecedLine)), m_step));
    return size;
}

qreal EditorLayout::widestPiecedLine() const
{
    // Qt counts each piece as a line of its own.
    const QTextDocument *doc = document();
    qreal widest = 0;
    qreal width = 0;
    QTextBlock piece;
    const int pieces = m_joins.count();
    for (int i = 0; i < pieces; ++i) {
        const int number = m_joins.joinedBlock(i);
        if (i > 0 && m_joins.joinedBlock(i - 1) == number - 1) {
            // The next piece of the same line: no search for it.
            piece = piece.next();
        } else {
            piece = doc->findBlockByNumber(number);
            width = lineOf(piece.previous()).horizontalAdvance();
        }
        width += lineOf(piece).horizontalAdvance();
        widest = qMax(widest, width);
    }
    return pieces > 0 ? widest + 2 * doc->documentMargin() : 0;
}

QRectF EditorLayout::blockBoundingRect(const QTextBlock &block) const
{
    const QRectF bounds = QPlainTextDocumentLayout::blockBoundingRect(block);
    if (!block.isVisible() || !isJoined(block) || !placeShownPiece(block)) {
        return bounds;
    }
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

bool EditorLayout::placeShownPiece(const QTextBlock &piece) const
{
    // Qt lays every block out at the left margin.
    QTextLine line = piece.layout()->lineAt(0);
    auto place = m_piecePlaces.find(piece.blockNumber());
    if (place == m_piecePlaces.end()) {
        const qreal margin = document()->documentMargin();
        // Qt leaves the top margin out once the first block is not the top one: the first line's
        // piece keeps it in its own place.
        const bool firstLine = firstPiece(piece) == document()->firstBlock();
        place = m_piecePlaces.insert(
            piece.blockNumber(), QPointF(margin + pieceStart(piece), firstLine ? margin : 0));
    }
    if (line.position() == *place) {
        return false;
    }
    line.setPosition(*place);
    return true;
}

void EditorLayout::announceSize()
{
    emit documentSizeChanged(documentSize());
}

void EditorLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    // Before the base lays the changed lines out, so the first layout of a long line keeps its
    // glyphs already.
    keepGlyphsOfLongLines(document(), from, charsAdded);
    showOnePieceOfEachLine(document(), from, charsAdded);
    m_joins.changed(document(), from, charsAdded);
    m_piecePlaces.clear();
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    // Once per change: the size is asked for many times.
    m_widestPiecedLine = widestPiecedLine();
    // Qt tells of a new width only when a block's own width is the widest.
    if (m_joins.count() > 0) {
        const QSizeF size = documentSize();
        if (size != m_announcedSize) {
            emit documentSizeChanged(size);
        }
    }
}
