#include "EditorLayout.h"

#include "LongLines.h"

#include <QTextDocument>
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
    size.setWidth(steppedWidth(qCeil(size.width()), m_step));
    return size;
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
}
