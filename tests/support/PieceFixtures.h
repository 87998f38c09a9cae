#pragma once

class QTextDocument;

// Lines held in pieces as a test wants them, outside the undo history.

// Puts a join at Qt position `position`: the text after it starts a joined piece.
void splitPiece(QTextDocument *document, int position);

// Cuts every line of the document longer than a piece, as the editor cuts a text it loads.
void cutLongLines(QTextDocument *document);
