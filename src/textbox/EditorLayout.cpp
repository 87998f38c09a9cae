#include "EditorLayout.h"

#include "LongLines.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

EditorLayout::EditorLayout(QTextDocument *document)
    : QPlainTextDocumentLayout(document)
{
}

int EditorLayout::steppedWidth(int needed, int step)
{
    return (qMax(needed, 0) + step - 1) / step * step + step;
}

QSizeF EditorLayout::documentSize() const
{
    QSizeF size = QPlainTextDocumentLayout::documentSize();
    size.setWidth(steppedWidth(qCeil(qMax(size.width(), widestPiecedLine())), m_step));
    return size;
}

qreal EditorLayout::widestPiecedLine() const
{
    // Qt counts each piece as a line of its own.
    const QTextDocument *doc = document();
    qreal widest = 0;
    qreal width = 0;
    const int pieces = m_joins.count(doc);
    for (int i = 0; i < pieces; ++i) {
        const int number = m_joins.joinedBlock(doc, i);
        if (i == 0 || m_joins.joinedBlock(doc, i - 1) != number - 1) {
            width = pieceWidth(doc->findBlockByNumber(number - 1));
        }
        width += pieceWidth(doc->findBlockByNumber(number));
        widest = qMax(widest, width);
    }
    return pieces > 0 ? widest + 2 * doc->documentMargin() : 0;
}

qreal EditorLayout::pieceWidth(const QTextBlock &block) const
{
    if (block.layout()->lineCount() == 0) {
        blockBoundingRect(block);
    }
    return block.layout()->lineAt(0).horizontalAdvance();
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
    hideJoinedPieces(document(), from, charsAdded);
    m_joins.changed();
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    // Qt tells of a new width only when a block's own width is the widest.
    if (m_joins.count(document()) > 0) {
        const QSizeF size = documentSize();
        if (size != m_announcedSize) {
            m_announcedSize = size;
            emit documentSizeChanged(size);
        }
    }
}
