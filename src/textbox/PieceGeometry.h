#pragma once

#include <QTextBlock>

// Where the pieces of a line (see LineJoins.h) stand. One piece of each line is shown at a time,
// placed where it stands in the whole line: Qt takes that block for the line, so its own caret,
// hit test, scrolling and input method work inside it. The editor shows the piece holding the
// caret.

// True when the block is one of several pieces of a line.
bool isPiece(const QTextBlock &block);
// The first and the last block of the line that `block` is a piece of (the block itself when it
// is a whole line).
QTextBlock firstPiece(QTextBlock block);
QTextBlock lastPiece(QTextBlock block);

// Lays the block out if Qt has not yet, and returns its one line.
QTextLine lineOf(const QTextBlock &block);

// Where the piece starts in its line: the widths of the pieces before it.
qreal pieceStart(const QTextBlock &piece);

// Shows `piece` in place of the other pieces of its line; true when another one was shown.
bool showPiece(const QTextBlock &piece);

// Keeps exactly one piece of each line shown among the lines from Qt position `from` to
// `from + length`: one that was shown, else the first; a block that is a whole line is shown.
void showOnePieceOfEachLine(QTextDocument *document, int from, int length);

// The piece of the line that `block` is a piece of which stands at `x` (the line's own
// coordinates): the last one beyond the line's end.
QTextBlock pieceAtX(const QTextBlock &block, qreal x);

// The Qt position nearest to `x` (the line's own coordinates, as QTextLine::cursorToX gives them
// for the shown piece) in the line that `block` is a piece of.
int positionAtX(const QTextBlock &block, qreal x);
