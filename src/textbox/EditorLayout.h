#pragma once

#include "LineJoins.h"

#include <QPlainTextDocumentLayout>

// The editor's plain text layout, with two changes for big documents.
// - The document's width is counted in steps: the scroll bars' range then stays put while a line
//   grows within a step. A changed range repaints the whole editor with both scroll bars, which
//   cost more than the typed key itself.
// - A line longer than LongLineLength characters keeps its glyphs between layouts, so painting it
//   or finding the caret in it does not shape the whole line again (see LongLines.h).
// - The pieces of a line (see LineJoins.h) are hidden after the first, also after undo and redo,
//   and their joins are counted.
class EditorLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT

public:
    explicit EditorLayout(QTextDocument *document);

    void setWidthStep(int step) { m_step = qMax(1, step); }
    QSizeF documentSize() const override;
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
    qreal pieceWidth(const QTextBlock &block) const;

    int m_step = 1;
    JoinIndex m_joins;
    QSizeF m_announcedSize;
};
