#pragma once

#include <utility>

class QTextDocument;

// Caret moves along a line held in pieces (see LineJoins.h): Qt's own moves take each piece for a
// line of its own.
enum class LineMove {
    NextCharacter,
    PreviousCharacter,
    NextWord,
    PreviousWord,
    StartOfLine,
    EndOfLine,
};

// The Qt position `move` goes to from Qt position `position`, over the line's joins and from its
// ends on to the next or the previous line; -1 at the document's ends.
int movedInLine(const QTextDocument *document, int position, LineMove move);

// The word from Qt position `start` to `end`, as a double click selects it in a piece, widened
// over the joins that cut it.
std::pair<int, int> wholeWord(const QTextDocument *document, int start, int end);
