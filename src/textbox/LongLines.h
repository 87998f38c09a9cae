#pragma once

#include <QObject>

class QPlainTextEdit;
class QTextDocument;

// Lines past this many characters are handled differently from ordinary ones. Qt lays a line out
// whole, shaping every character, and paints it whole; for a line of millions of characters that
// takes most of a second each time. For such lines:
// - their glyphs are kept between layouts, so a paint or a caret move does not shape them again;
// - a change of the editor's width does not lay them out again (lines are never wrapped, so the
//   width changes nothing in them; the same holds for every document of that size);
// - the caret stands still instead of blinking while the editor has the focus, since every blink
//   repaints the line.
constexpr int LongLineLength = 10000;

// Keeps the glyphs of every long line among the blocks from `from` to `from + length`.
void keepGlyphsOfLongLines(QTextDocument *document, int from, int length);
// True when some line of the document is longer than LongLineLength.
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
