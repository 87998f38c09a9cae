#pragma once

#include <QList>
#include <QTextBlock>

#include <vector>

class QTextCursor;
class QTextDocument;

// A line can be held in the document as several blocks, "pieces", joined without a line end, so
// that a key lays out one piece instead of the whole line. The break between two pieces is no
// character of the program's text. Each piece after the first is marked joined in its block format
// (undo and redo bring the mark back with the block) and hidden, so Qt counts the line as one.

// The length a line is cut into pieces of, at most.
constexpr int PieceLength = 5000;

// `format` without the join mark: the format of a block after a line end.
QTextBlockFormat lineEndFormat(QTextBlockFormat format);

// True when the break before `block` is a join, not a line end.
bool isJoined(const QTextBlock &block);

// Puts joins at the Qt positions `positions` (ascending, in the document as it is) through
// `cursor`, as one edit: Qt lays the blocks out once, after all the joins went in. The text after
// each starts a joined piece.
void insertJoins(QTextCursor &cursor, const QList<int> &positions);

// Cuts each line of `qtText` (line ends as '\n') longer than PieceLength into pieces: puts a line
// end in at each cut and returns where the cuts went in the text as it was, ascending. A cut goes
// after a blank where one is near, else between two characters as the user sees them. Lines with
// right-to-left text or tabs stay whole: their look depends on the whole line. The text goes into
// a document faster cut, since Qt then lays out the pieces alone, never the whole line first.
QList<int> cutLongLines(QString &qtText);

// Makes joins of the line ends that cutLongLines(qtText) put in at `cuts`, in a document that holds
// that cut text, outside the undo history.
void joinCuts(QTextDocument *document, const QList<int> &cuts);

// Cuts each of `blocks` (in the document's order) that is longer than PieceLength into pieces as
// the text is cut, through `cursor` and so as a step to undo.
void cutIntoPieces(QTextCursor &cursor, const QList<QTextBlock> &blocks);

// Mends the marks after the text from Qt position `from` was replaced by what now stands up to
// `to`, the block at `from` having been joined before when `wasJoined`. Qt gets them wrong: a block
// split by a new break gives both halves its format, and a removal from a block's start leaves
// the block there with the format of the last block removed into.
void mendJoins(QTextCursor &cursor, int from, int to, bool wasJoined);

// The numbers of the joined blocks of a document, kept through its changes.
class JoinIndex
{
public:
    // Finds the joins again among the blocks of `document` that a change from Qt position `from`,
    // `charsAdded` put in, went through; the blocks after them only move on.
    void changed(const QTextDocument *document, int from, int charsAdded);
    // Number of joins among the breaks before block number `blockNumber`.
    int joinsBefore(int blockNumber) const;
    int count() const { return int(m_joined.size()); }
    // Number of the `index`th joined block.
    int joinedBlock(int index) const { return m_joined.at(index); }

private:
    std::vector<int> m_joined;
    int m_blockCount = 1;
};
