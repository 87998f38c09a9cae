/*
 * Prepares documents whose lines are already held in pieces, by running the editor's own join
 * functions with undo switched off.
 */
#include "PieceFixtures.h"

#include "textbox/LineJoins.h"

#include <QTextCursor>
#include <QTextDocument>

namespace {

template<typename Edit> void outsideUndo(QTextDocument *document, Edit edit)
{
    const bool undoable = document->isUndoRedoEnabled();
    // Switching undo off also clears the document's undo history, so steps made before this call
    // can't be undone afterwards.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    edit(cursor);
    document->setUndoRedoEnabled(undoable);
}

} // namespace

void splitPiece(QTextDocument *document, int position)
{
    outsideUndo(document, [&](QTextCursor &cursor) { insertJoins(cursor, { position }); });
}

void cutLongLines(QTextDocument *document)
{
    QList<QTextBlock> blocks;
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        blocks.append(block);
    }
    // The list of blocks is complete before the first cut, so the cutting can't disturb the walk.
    outsideUndo(document, [&](QTextCursor &cursor) { cutIntoPieces(cursor, blocks); });
}
