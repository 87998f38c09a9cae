#pragma once

#include <QChar>
#include <QObject>
#include <QTextLayout>

class QPainter;
class QPlainTextEdit;
class QTextBlock;
class QTextDocument;

// Lines past this many characters are handled differently from ordinary ones. Qt lays a line out
// whole, shaping every character, and paints it whole; for a line of millions of characters that
// takes most of a second each time. For such lines:
// - their glyphs are kept between layouts, so a paint or a caret move does not shape them again;
// - a change of the editor's width does not lay them out again (lines are never wrapped, so the
//   width changes nothing in them; the same holds for every document of that size);
// - a paint lays out and draws only the characters inside the area to paint (see
//   drawShownPart), not the whole line;
// - the caret stands still instead of blinking while the editor has the focus, since every blink
//   repaints the line.
constexpr int LongLineLength = 10000;

// True for a character that sets text running right to left: a line holding one is drawn whole.
bool isRightToLeft(QChar c);

// True when the block is longer than LongLineLength.
bool isLongLine(const QTextBlock &block);

// Draws what QTextLayout::draw would draw of `block`, a long line laid out as one line, within
// `clip`: its characters there, the `selections` and the caret at `cursorPosition` (in the block;
// outside it, no caret), with the block's layout at `offset`. The characters inside the clip are
// laid out afresh on their own, which costs what the clip holds, where drawing the line's own
// layout would go through every glyph of the line. Right-to-left text among those characters has
// the line drawn whole.
void drawShownPart(QPainter *painter, const QTextBlock &block, const QPointF &offset,
    const QRectF &clip, const QList<QTextLayout::FormatRange> &selections, int cursorPosition,
    int cursorWidth);

// Keeps the glyphs of every long line and every piece of a line (see LineJoins.h) among the blocks
// from `from` to `from + length`.
void keepGlyphsOfLongLines(QTextDocument *document, int from, int length);
// True when some line of the document, a line held in pieces counted whole, is longer than
// LongLineLength.
bool hasLongLine(const QTextDocument *document);
// True when a new width of the editor should leave the document's layout as it is: for a document
// past LongLineLength characters, since unwrapped lines do not change with the width, and laying
// it out again would shape long lines anew and give every short line a layout object of its own
// (10 MB for 37,500 lines).
bool keepsLayoutForNewWidth(const QTextDocument *document);

// Holds the caret of `editor` still while it has the focus and its document has a long line.
class SteadyCaret : public QObject
{
    Q_OBJECT

public:
    explicit SteadyCaret(QPlainTextEdit *editor);
    ~SteadyCaret() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hold();
    void release();

    QPlainTextEdit *m_editor;
    int m_savedFlashTime = -1; // the blink time while held, else -1
};
