/*
 * Works out where a caret move or a double click ends in a line held in several blocks, and
 * returns Qt positions without moving a caret. A character or word move first crosses the join it
 * stands at, then asks that block's layout for the step. When the layout can't step, the place is
 * an end of the line and the move goes over the line break. Word moves and wholeWord go on for as
 * long as a join cuts the word.
 */
#include "PieceMoves.h"

#include "LineJoins.h"
#include "PieceGeometry.h"

#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// A join has two of these, the end of one piece and the start of the next: the same place in the
// line, but two Qt positions. For "abc" at position 0 joined to "def" they are 3 and 4.
struct Place
{
    QTextBlock block;
    int offset;

    int position() const { return block.position() + offset; }
    bool atPieceEnd() const { return offset == block.length() - 1 && isJoined(block.next()); }
    bool atPieceStart() const { return offset == 0 && isJoined(block); }
};

// The same place in the next piece, when it stands at a join; past empty pieces, which stand at
// the same place.
Place forwardOverJoin(Place place)
{
    while (place.atPieceEnd()) {
        place = Place { place.block.next(), 0 };
    }
    return place;
}

Place backOverJoin(Place place)
{
    while (place.atPieceStart()) {
        const QTextBlock previous = place.block.previous();
        place = Place { previous, previous.length() - 1 };
    }
    return place;
}

// True when the join before `piece` cuts a word: a move by words goes on over it.
bool joinInsideWord(const QTextBlock &piece)
{
    // Word bounds depend on a few characters on either side.
    constexpr int Reach = 32;
    // Empty pieces next to the join stand at the same place: the text is read past them.
    QTextBlock previous = piece.previous();
    // A length of 1 is the break alone. The isJoined test keeps the walk inside the line.
    while (previous.length() == 1 && isJoined(previous)) {
        previous = previous.previous();
    }
    QTextBlock next = piece;
    while (next.length() == 1 && isJoined(next.next())) {
        next = next.next();
    }
    const QString before = previous.text().right(Reach);
    const QString around = before + next.text().left(Reach);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, around);
    // For the pieces "hel" and "lo" this tests position 3 of "hello", which is no word bound, so
    // the join cuts a word.
    words.setPosition(int(before.size()));
    return !before.isEmpty() && around.size() > before.size() && !words.isAtBoundary();
}

int step(Place place, bool forward, QTextLayout::CursorMode mode)
{
    // Called for the layout it makes, not for its result: the place may be in a hidden piece.
    lineOf(place.block);
    QTextLayout *layout = place.block.layout();
    return forward ? layout->nextCursorPosition(place.offset, mode)
                   : layout->previousCursorPosition(place.offset, mode);
}

// From a line's end on to the next line's start, and back: Qt's own move would go to the shown
// piece of that line.
int overLineEnd(const Place &place, bool forward)
{
    const QTextDocument *document = place.block.document();
    const int to = place.position() + (forward ? 1 : -1);
    // characterCount() includes the final break. In a document holding "ab" it is 3, so going on
    // from position 2 gives -1.
    return to < 0 || to >= document->characterCount() ? -1 : to;
}

int nextCharacter(Place place)
{
    // Otherwise the move would end at the next piece's start, the same place in the line. From 3,
    // between "abc" and "def", it starts at 4 instead and ends at 5.
    place = forwardOverJoin(place);
    const int next = step(place, true, QTextLayout::SkipCharacters);
    return next == place.offset ? overLineEnd(place, true) : place.block.position() + next;
}

int previousCharacter(Place place)
{
    place = backOverJoin(place);
    const int previous = step(place, false, QTextLayout::SkipCharacters);
    return previous == place.offset ? overLineEnd(place, false) : place.block.position() + previous;
}

int nextWord(Place place)
{
    const Place from = forwardOverJoin(place);
    place = from;
    for (;;) {
        const int next = step(place, true, QTextLayout::SkipWords);
        if (next == place.offset) {
            // Only a move that has got nowhere yet goes on to the next line; one that has crossed
            // some text stops here.
            return place.position() == from.position() ? overLineEnd(place, true)
                                                       : place.position();
        }
        place.offset = next;
        // With "hel" joined to "lo x", the first step from 0 ends at 3, where the join cuts
        // "hello". The next one starts at 4 and ends at 7, before the "x".
        if (!place.atPieceEnd() || !joinInsideWord(place.block.next())) {
            return place.position();
        }
        place = forwardOverJoin(place);
    }
}

int previousWord(Place place)
{
    const Place from = backOverJoin(place);
    place = from;
    for (;;) {
        const int previous = step(place, false, QTextLayout::SkipWords);
        if (previous == place.offset) {
            return place.position() == from.position() ? overLineEnd(place, false)
                                                       : place.position();
        }
        place.offset = previous;
        if (!place.atPieceStart() || !joinInsideWord(place.block)) {
            return place.position();
        }
        place = backOverJoin(place);
    }
}

} // namespace

int movedInLine(const QTextDocument *document, int position, LineMove move)
{
    const QTextBlock block = document->findBlock(position);
    const Place place { block, position - block.position() };
    switch (move) {
    case LineMove::NextCharacter:
        return nextCharacter(place);
    case LineMove::PreviousCharacter:
        return previousCharacter(place);
    case LineMove::NextWord:
        return nextWord(place);
    case LineMove::PreviousWord:
        return previousWord(place);
    case LineMove::StartOfLine:
        return firstPiece(block).position();
    case LineMove::EndOfLine: {
        const QTextBlock last = lastPiece(block);
        return last.position() + last.length() - 1;
    }
    }
    return -1;
}

std::pair<int, int> wholeWord(const QTextDocument *document, int start, int end)
{
    for (;;) {
        const QTextBlock block = document->findBlock(start);
        if (start != block.position() || !isJoined(block) || !joinInsideWord(block)) {
            break;
        }
        // Each pass crosses one join, as a word may run over several pieces. For "hel" joined to
        // "lo", a start of 4 goes to 3, before the join, and then to 0.
        QTextCursor cursor(block.previous());
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.movePosition(QTextCursor::StartOfWord);
        start = cursor.position();
    }
    for (;;) {
        const QTextBlock block = document->findBlock(end);
        const QTextBlock next = block.next();
        if (end != block.position() + block.length() - 1 || !isJoined(next)
            || !joinInsideWord(next)) {
            break;
        }
        QTextCursor cursor(next);
        cursor.movePosition(QTextCursor::EndOfWord);
        end = cursor.position();
    }
    return { start, end };
}
