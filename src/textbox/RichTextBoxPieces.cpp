// The editor's side of a line held in pieces (see LineJoins.h): which piece is shown, and the keys,
// mouse presses and drops that Qt would take through the shown piece alone.

#include "RichTextBox.h"

#include "EditorLayout.h"
#include "LineJoins.h"
#include "PieceEdits.h"
#include "PieceGeometry.h"
#include "PieceMoves.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

int buttonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

} // namespace

bool RichTextBox::showPieceOf(const QTextBlock &block)
{
    if (joins().count() == 0) {
        return false;
    }
    bool changed = isPiece(block) && showPiece(block);
    if (isPiece(block)) {
        // Placed where it stands in the whole line.
        blockBoundingRect(block);
    }
    if (!firstVisibleBlock().isVisible()) {
        // Qt keeps its top block by number: find it again among the shown ones.
        QPlainTextEdit::scrollContentsBy(0, 0);
        changed = true;
    }
    if (changed) {
        viewport()->update();
    }
    return changed;
}

void RichTextBox::showPieceOfCaret()
{
    // Qt has already scrolled to the caret, as it found it in a hidden piece.
    if (showPieceOf(textCursor().block())) {
        ensureCursorVisible();
    }
}

void RichTextBox::setShownCursor(QTextCursor cursor, bool keepsColumn)
{
    // Before Qt scrolls to it.
    showPieceOf(cursor.block());
    if (!keepsColumn && joins().count() > 0) {
        // Qt found the caret's x in the piece before it was placed: found again when asked.
        cursor.setVerticalMovementX(-1);
    }
    setTextCursor(cursor);
}

void RichTextBox::putCaret(const QTextCursor &cursor, bool keepsColumn)
{
    setShownCursor(cursor, keepsColumn);
    if (cursor.hasSelection() && QGuiApplication::clipboard()->supportsSelection()) {
        QGuiApplication::clipboard()->setMimeData(
            createMimeDataFromSelection(), QClipboard::Selection);
    }
}

bool RichTextBox::moveInPieces(QKeyEvent *event)
{
    struct Binding
    {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        LineMove lineMove;
    };
    static const Binding bindings[] = {
        { QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, LineMove::NextCharacter },
        { QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
            LineMove::PreviousCharacter },
        { QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, LineMove::NextWord },
        { QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord,
            LineMove::PreviousWord },
        { QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, LineMove::StartOfLine },
        { QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, LineMove::EndOfLine },
    };
    QTextCursor cursor = textCursor();
    for (const Binding &binding : bindings) {
        const bool select = event->matches(binding.select);
        if (!select && !event->matches(binding.move)) {
            continue;
        }
        const QTextBlock block = cursor.block();
        // Also next to a line in pieces: Qt would go into its shown piece.
        if (!isPiece(block) && !isPiece(block.previous()) && !isPiece(block.next())
            && !isPiece(document()->findBlock(cursor.anchor()))) {
            return false;
        }
        int target = movedInLine(document(), cursor.position(), binding.lineMove);
        // A selection goes, the caret at the end of it the move is towards.
        if (!select && cursor.hasSelection()) {
            if (binding.lineMove == LineMove::NextCharacter) {
                target = cursor.selectionEnd();
            } else if (binding.lineMove == LineMove::PreviousCharacter) {
                target = cursor.selectionStart();
            }
        }
        if (target < 0) {
            return false;
        }
        cursor.setPosition(target, select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
        putCaret(cursor);
        return true;
    }
    // Qt's own moves to another line find the column in its shown piece only, and go astray
    // through the hidden ones.
    const bool page = event->matches(QKeySequence::MoveToNextPage)
        || event->matches(QKeySequence::MoveToPreviousPage)
        || event->matches(QKeySequence::SelectNextPage)
        || event->matches(QKeySequence::SelectPreviousPage);
    const bool down = event->matches(QKeySequence::MoveToNextLine)
        || event->matches(QKeySequence::SelectNextLine)
        || event->matches(QKeySequence::MoveToNextPage)
        || event->matches(QKeySequence::SelectNextPage);
    const bool up = event->matches(QKeySequence::MoveToPreviousLine)
        || event->matches(QKeySequence::SelectPreviousLine)
        || event->matches(QKeySequence::MoveToPreviousPage)
        || event->matches(QKeySequence::SelectPreviousPage);
    if (!down && !up) {
        return false;
    }
    const bool select = event->matches(QKeySequence::SelectNextLine)
        || event->matches(QKeySequence::SelectPreviousLine)
        || event->matches(QKeySequence::SelectNextPage)
        || event->matches(QKeySequence::SelectPreviousPage);
    // Qt's own move is right where the caret meets no line held in pieces on its way.
    const int count = page ? linesOnPage() : 1;
    bool meetsPieces = isPiece(cursor.block());
    QTextBlock line = cursor.block();
    for (int i = 0; i < count && !meetsPieces && line.isValid(); ++i) {
        line = down ? lastPiece(line).next() : firstPiece(line).previous();
        meetsPieces = line.isValid() && isPiece(line);
    }
    if (!meetsPieces) {
        return false;
    }
    const int lines = moveByLines(
        cursor, down, count, select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    if (page) {
        // The view goes a page on, the caret staying on its row.
        QScrollBar *bar = verticalScrollBar();
        bar->setValue(bar->value() + (down ? lines : -lines));
    }
    putCaret(cursor, true);
    return true;
}

int RichTextBox::linesOnPage() const
{
    int lines = 0;
    qreal height = 0;
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        if (block.isVisible()) {
            height += blockBoundingRect(block).height();
            if (height > viewport()->height()) {
                break;
            }
            ++lines;
        }
    }
    return qMax(1, lines);
}

int RichTextBox::moveByLines(QTextCursor &cursor, bool down, int count, QTextCursor::MoveMode mode)
{
    const QTextBlock block = cursor.block();
    int x = cursor.verticalMovementX();
    if (x < 0) {
        // Where the piece stands in the whole line.
        blockBoundingRect(block);
        x = qRound(lineOf(block).cursorToX(cursor.positionInBlock()));
    }
    QTextBlock line = block;
    int moved = 0;
    for (; moved < count; ++moved) {
        const QTextBlock next = down ? lastPiece(line).next() : firstPiece(line).previous();
        if (!next.isValid()) {
            break;
        }
        line = next;
    }
    if (moved > 0) {
        cursor.setPosition(positionAtX(line, x), mode);
        cursor.setVerticalMovementX(x);
    }
    return moved;
}

bool RichTextBox::editsPieces() const
{
    return !isReadOnly() && joins().count() > 0;
}

bool RichTextBox::editPieces(const PieceEdit &edit)
{
    switch (edit.kind) {
    case PieceEdit::ByQt:
        return false;
    case PieceEdit::Remove: {
        QTextCursor cursor = textCursor();
        removeAcrossJoins(cursor, edit.from, edit.to);
        putCaret(cursor);
        break;
    }
    case PieceEdit::Replace:
        setSelText(edit.text);
        break;
    case PieceEdit::Cut:
        copy();
        setSelText(QString());
        break;
    }
    return true;
}

void RichTextBox::showPieceUnder(const QPointF &point)
{
    if (joins().count() == 0) {
        return;
    }
    // Qt finds the place under the mouse in the shown piece of each line only.
    QPointF offset = contentOffset();
    for (QTextBlock block = firstVisibleBlock(); block.isValid() && offset.y() <= point.y();
         block = block.next()) {
        if (!block.isVisible()) {
            continue;
        }
        offset.ry() += blockBoundingRect(block).height();
        if (point.y() < offset.y() || !block.next().isValid()) {
            if (isPiece(block)) {
                showPieceOf(pieceAtX(block, point.x() - offset.x()));
            }
            return;
        }
    }
}

void RichTextBox::mousePressEvent(QMouseEvent *event)
{
    // A right-button press leaves the caret and the selection alone; the window pops up its menu.
    if (event->button() != Qt::RightButton) {
        showPieceUnder(event->position());
        const bool tripleClick = event->button() == Qt::LeftButton && m_sinceDoubleClick.isValid()
            && m_sinceDoubleClick.elapsed()
                < QGuiApplication::styleHints()->mouseDoubleClickInterval()
            && (event->position() - m_doubleClickPoint).manhattanLength()
                < QGuiApplication::styleHints()->startDragDistance();
        m_sinceDoubleClick.invalidate();
        if (!tripleClick || !selectWholeLineOfPiece()) {
            QPlainTextEdit::mousePressEvent(event);
        }
    }
    emit MouseDown(
        buttonNumber(event->button()), event->modifiers(), event->globalPosition().toPoint());
}

void RichTextBox::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() != Qt::NoButton) {
        showPieceUnder(event->position());
    }
    // A move can start a drag that moves the selection to another widget, where Qt takes it out of
    // this one on its own: the marks are mended in the same step to undo.
    const QTextCursor before = textCursor();
    const bool mayMoveOut
        = (event->buttons() & Qt::LeftButton) && editsPieces() && selectionTouchesJoins(before);
    const int from = before.selectionStart();
    const bool wasJoined = isJoined(before.document()->findBlock(from));
    const int revision = document()->revision();
    m_droppedHere = false;
    QPlainTextEdit::mouseMoveEvent(event);
    if (mayMoveOut && !m_droppedHere && document()->revision() != revision) {
        // Where the text went out: undo puts the caret where the cursor stands here.
        QTextCursor cursor(document());
        cursor.setPosition(from);
        cursor.joinPreviousEditBlock();
        mendJoins(cursor, from, from, wasJoined);
        cursor.endEditBlock();
        // With the mark Qt left, the line before took the block for a piece of its own and may
        // have hidden its shown piece: both lines are shown again.
        const QTextBlock lineBefore = document()->findBlock(from).previous();
        const int start = lineBefore.isValid() ? firstPiece(lineBefore).position() : from;
        document()->markContentsDirty(start, from - start + 1);
    }
}

void RichTextBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes where it is let go.
    showPieceUnder(event->position());
    QPlainTextEdit::mouseReleaseEvent(event);
}

void RichTextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    showPieceUnder(event->position());
    QPlainTextEdit::mouseDoubleClickEvent(event);
    m_sinceDoubleClick.start();
    m_doubleClickPoint = event->position();
    QTextCursor cursor = textCursor();
    if (joins().count() > 0 && cursor.hasSelection()) {
        const auto [start, end]
            = wholeWord(document(), cursor.selectionStart(), cursor.selectionEnd());
        if (start != cursor.selectionStart() || end != cursor.selectionEnd()) {
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            // Where the view stands: Qt's own double click does not scroll.
            const int across = horizontalScrollBar()->value();
            const int down = verticalScrollBar()->value();
            putCaret(cursor);
            horizontalScrollBar()->setValue(across);
            verticalScrollBar()->setValue(down);
        }
    }
}

bool RichTextBox::selectWholeLineOfPiece()
{
    // Qt's own triple click would select the piece and what follows up to the next shown block.
    QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    if (!isPiece(block)) {
        return false;
    }
    const QTextBlock next = lastPiece(block).next();
    cursor.setPosition(firstPiece(block).position());
    cursor.setPosition(next.isValid() ? next.position() : document()->characterCount() - 1,
        QTextCursor::KeepAnchor);
    putCaret(cursor);
    return true;
}

void RichTextBox::dragMoveEvent(QDragMoveEvent *event)
{
    showPieceUnder(event->position());
    QPlainTextEdit::dragMoveEvent(event);
}

void RichTextBox::dragLeaveEvent(QDragLeaveEvent *event)
{
    QPlainTextEdit::dragLeaveEvent(event);
    showPieceOfCaret();
}

void RichTextBox::dropEvent(QDropEvent *event)
{
    m_droppedHere = true;
    showPieceUnder(event->position());
    const QTextCursor selection = textCursor();
    // Qt's drag comes from the viewport.
    if (editsPieces() && event->dropAction() == Qt::MoveAction && event->source() == viewport()
        && selectionTouchesJoins(selection) && canInsertFromMimeData(event->mimeData())) {
        moveSelectionTo(event);
    } else {
        QPlainTextEdit::dropEvent(event);
    }
    showPieceOfCaret();
}

void RichTextBox::moveSelectionTo(QDropEvent *event)
{
    // Qt would take the selection out on its own, leaving the marks wrong.
    const QTextCursor selection = textCursor();
    const int at = cursorForPosition(event->position().toPoint()).position();
    const int from = selection.selectionStart();
    const int to = selection.selectionEnd();
    // At the drop, as Qt's own move: undo puts the caret where the cursor stands here.
    QTextCursor cursor(document());
    cursor.setPosition(at);
    cursor.beginEditBlock();
    removeAcrossJoins(cursor, from, to);
    cursor.setPosition(at <= from ? at : qMax(from, at - (to - from)));
    replaceAcrossJoins(cursor, toQtText(event->mimeData()->text()));
    cursor.endEditBlock();
    putCaret(cursor);
    leaveStandInFormat();
    // Qt still ends its drag: an empty drop puts nothing in.
    QMimeData nothing;
    QDropEvent ended(event->position(), event->possibleActions(), &nothing, event->buttons(),
        event->modifiers());
    QPlainTextEdit::dropEvent(&ended);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
