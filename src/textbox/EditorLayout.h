#pragma once

#include "LineJoins.h"

#include <QHash>
#include <QPlainTextDocumentLayout>

// The editor's plain text layout, with two changes for big documents.
// - The document's width is counted in steps: the scroll bars' range then stays put while a line
//   grows within a step. A changed range repaints the whole editor with both scroll bars, which
//   cost more than the typed key itself.
// - A line longer than LongLineLength characters keeps its glyphs between layouts, so painting it
//   or finding the caret in it does not shape the whole line again (see LongLines.h).
// - One piece of each line held in pieces (see LineJoins.h) is shown, also after undo and redo,
//   and placed where it stands in the whole line (see PieceGeometry.h); the joins are counted.
class EditorLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT

public:
    explicit EditorLayout(QTextDocument *document);

    void setWidthStep(int step) { m_step = qMax(1, step); }
    QSizeF documentSize() const override;
    QRectF blockBoundingRect(const QTextBlock &block) const override;
    // Tells the editor to fit its scroll bars to the document again.
    void announceSize();

    // The width counted for text `needed` pixels wide: rounded up to whole steps, with one step to
    // spare so a step to the right always fits.
    static int steppedWidth(int needed, int step);

    const JoinIndex &joins() const { return m_joins; }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    // Width of the widest line held in pieces, margins counted; 0 when there is none.
    qreal widestPiecedLine() const;
    // Puts the line of a shown piece after the first where the piece stands in the whole line;
    // true when it was not there.
    bool placeShownPiece(const QTextBlock &piece) const;

    int m_step = 1;
    JoinIndex m_joins;
    // The size last told to the editor.
    QSizeF m_announcedSize;
    // Where each shown piece stands, by block number, until the next change.
    mutable QHash<int, QPointF> m_piecePlaces;
    qreal m_widestPiecedLine = 0;
};
