#pragma once

#include <QString>

class QKeyEvent;
class QTextBlock;
class QTextCursor;
class QTextDocument;

// Edits of a line held as pieces (see LineJoins.h) where Qt's own handling of a key would get the
// program's text or the marks wrong: at a join Qt deletes the break, which is no character, its
// word and line keys stop at a piece's ends, and a removal or a new break across pieces leaves the
// marks wrong. Everywhere else Qt edits on its own, so that its undo steps stay as they are.

// What the box does in place of Qt for a key.
struct PieceEdit
{
    enum Kind {
        ByQt, // Qt's own handling is right
        Remove, // takes out the Qt range [from, to) (nothing when empty)
        Replace, // puts `text` (line ends as '\n') in place of the selection, as setSelText does
        Cut, // puts the selection on the clipboard and takes it out
    };
    Kind kind = ByQt;
    int from = 0;
    int to = 0;
    QString text;
};

// The edit the key makes at `cursor` (the box's, editable).
PieceEdit pieceEditOfKey(const QTextCursor &cursor, const QKeyEvent &key);

// True when taking out or replacing the cursor's selection through Qt would leave the marks wrong:
// it spans a join or starts at a piece's start.
bool selectionTouchesJoins(const QTextCursor &cursor);

// True when a line end put in place of the cursor's selection splits a joined piece: Qt would
// give the new line the piece's mark.
bool splitsJoinedPiece(const QTextCursor &cursor);

// True when text put into `block` makes it long enough to be cut again.
bool pieceHasGrown(const QTextBlock &block);

// Takes the Qt range [from, to) out through `cursor` with the marks mended, as one step to undo.
void removeAcrossJoins(QTextCursor &cursor, int from, int to);

// Puts `qtText` (line ends as '\n') in place of the cursor's selection with its reserved characters
// carried, the marks mended and a line grown long cut again, as one step to undo.
void replaceAcrossJoins(QTextCursor &cursor, const QString &qtText);

// Cuts again, as part of the step to undo that is open, the blocks from Qt position `from` to `to`
// that `qtText` just put in made too long: a piece or line grown past twice the piece length, or
// any longer than a piece when the text put in held such a line.
void cutGrownPieces(QTextDocument *document, int from, int to, const QString &qtText);
