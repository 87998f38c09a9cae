#include "RichTextBox.h"

#include "EdgeScrolling.h"
#include "EditorLayout.h"
#include "LineJoins.h"
#include "LongLines.h"
#include "PieceEdits.h"
#include "PieceGeometry.h"
#include "PieceMoves.h"
#include "ReservedChars.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

const QChar ParagraphBreak = QChar::ParagraphSeparator;
const QString CrLf = QStringLiteral("\r\n");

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

// Moves the offsets of `hidden` to where they stand once the line ends were put in at `cuts`.
void movePastCuts(QList<ReservedChar> &hidden, const QList<int> &cuts)
{
    qsizetype passed = 0;
    for (ReservedChar &reserved : hidden) {
        while (passed < cuts.size() && cuts.at(passed) <= reserved.offset) {
            ++passed;
        }
        reserved.offset += int(passed);
    }
}

} // namespace

RichTextBox::RichTextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *document = new QTextDocument(this);
    document->setDocumentLayout(new EditorLayout(document));
    setDocument(document);
    m_edgeScrolling = std::make_unique<EdgeScrolling>(this);
    m_steadyCaret = std::make_unique<SteadyCaret>(this);
    connect(this, &QPlainTextEdit::textChanged, this, &RichTextBox::Change);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &RichTextBox::leaveStandInFormat);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &RichTextBox::showPieceOfCaret);
    connect(document, &QTextDocument::contentsChanged, this, &RichTextBox::showPieceOfCaret);
    // Qt repaints a changed selection where it finds it, which misses the hidden pieces.
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] {
        if (joins().count(this->document()) > 0) {
            viewport()->update();
        }
    });
}

bool RichTextBox::showPieceOf(const QTextBlock &block)
{
    if (joins().count(document()) == 0) {
        return false;
    }
    bool changed = isPiece(block) && showPiece(block);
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

void RichTextBox::putCaret(const QTextCursor &cursor)
{
    // Before Qt scrolls to it.
    showPieceOf(cursor.block());
    setTextCursor(cursor);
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
        if (!(isPiece(block) || isPiece(block.previous()) || isPiece(block.next()))
            || (!select && cursor.hasSelection())) {
            return false;
        }
        const int target = movedInLine(document(), cursor.position(), binding.lineMove);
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
    const QTextBlock block = cursor.block();
    if (!page) {
        const QTextBlock line = down ? lastPiece(block).next() : firstPiece(block).previous();
        if (!isPiece(block) && !(line.isValid() && isPiece(line))) {
            return false;
        }
    }
    const int lines = moveByLines(cursor, down, page ? linesOnPage() : 1,
        select ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    if (page) {
        // The view goes a page on, the caret staying on its row.
        QScrollBar *bar = verticalScrollBar();
        bar->setValue(bar->value() + (down ? lines : -lines));
    }
    putCaret(cursor);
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

void RichTextBox::leaveStandInFormat()
{
    // Typed next to a stand-in, a character would take its format and read back as the one carried.
    if (followsStandIn(textCursor())) {
        setCurrentCharFormat(QTextCharFormat());
    }
}

RichTextBox::~RichTextBox() = default;

QString RichTextBox::toQtText(const QString &text)
{
    if (!text.contains(QLatin1Char('\r'))) {
        return text;
    }
    QString result = text;
    result.replace(CrLf, QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

QString RichTextBox::Text() const
{
    // The raw text keeps every character as typed (toPlainText would turn no-break spaces into
    // blanks).
    const QString raw = document()->toRawText();
    return programText(raw, 0);
}

void RichTextBox::setText(const QString &text)
{
    QString qtText = toQtText(text);
    QList<ReservedChar> hidden = hideReservedChars(qtText);
    // Cut before it goes in: a long line put in whole would be laid out whole first.
    const QList<int> cuts = cutLongLines(qtText);
    movePastCuts(hidden, cuts);
    setPlainText(qtText);
    if (!hidden.isEmpty()) {
        // Marking the stand-ins is part of loading the text, not a step to undo.
        document()->setUndoRedoEnabled(false);
        markReservedChars(document(), 0, hidden);
        document()->setUndoRedoEnabled(true);
    }
    joinCuts(document(), cuts);
}

int RichTextBox::textLength() const
{
    const QTextDocument *doc = document();
    // characterCount() counts the final paragraph break; every other break is CR LF, one more,
    // or a join, one less.
    return doc->characterCount() - 1 + doc->blockCount() - 1 - 2 * joins().count(doc);
}

const JoinIndex &RichTextBox::joins() const
{
    return static_cast<const EditorLayout *>(document()->documentLayout())->joins();
}

int RichTextBox::programStart(const QTextBlock &block) const
{
    // Qt counts one character for each break before the block; the program two for a line end and
    // none for a join.
    const int number = block.blockNumber();
    return block.position() + number - 2 * joins().joinsBefore(document(), number);
}

RichTextBox::QtPlace RichTextBox::toQt(int programPos) const
{
    const QTextDocument *doc = document();
    programPos = qBound(0, programPos, textLength());
    // The block holding the position is the last one whose program start is at or before it.
    int low = 0;
    int high = doc->blockCount() - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (programStart(doc->findBlockByNumber(middle)) <= programPos) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    const QTextBlock block = doc->findBlockByNumber(low);
    const int offset = programPos - programStart(block);
    const int lineLength = block.length() - 1;
    if (offset > lineLength) {
        return QtPlace { block.position() + lineLength, true };
    }
    return QtPlace { block.position() + offset, false };
}

int RichTextBox::toProgram(int qtPos) const
{
    const QTextBlock block = document()->findBlock(qtPos);
    return programStart(block) + qtPos - block.position();
}

QString RichTextBox::programText(int from, int to) const
{
    if (to <= from) {
        return QString();
    }
    QTextCursor cursor(document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    return programText(cursor.selectedText(), from);
}

QString RichTextBox::programText(const QString &qtText, int from) const
{
    const QTextDocument *doc = document();
    const int firstBlock = doc->findBlock(from).blockNumber();
    const qsizetype breaks = qtText.count(ParagraphBreak);
    const int joined
        = joins().joinsBefore(doc, firstBlock + int(breaks)) - joins().joinsBefore(doc, firstBlock);
    // One pass into a string of the final size: replace() would move the tail at every break.
    QString text(qtText.size() + breaks - 2 * joined, Qt::Uninitialized);
    QChar *out = text.data();
    const QStringView rest(qtText);
    qsizetype at = 0;
    int block = firstBlock;
    for (qsizetype next = rest.indexOf(ParagraphBreak); next >= 0;
         next = rest.indexOf(ParagraphBreak, at)) {
        out = std::copy(qtText.constData() + at, qtText.constData() + next, out);
        ++block;
        if (joins().joinsBefore(doc, block) == joins().joinsBefore(doc, block - 1)) {
            *out++ = QLatin1Char('\r');
            *out++ = QLatin1Char('\n');
        }
        at = next + 1;
    }
    std::copy(qtText.constData() + at, qtText.constData() + qtText.size(), out);
    const int programFrom = toProgram(from);
    for (const ReservedChar &reserved : carriedReservedChars(doc, from, qtText)) {
        text[toProgram(from + reserved.offset) - programFrom] = reserved.character;
    }
    return text;
}

int RichTextBox::SelStart() const
{
    const QTextCursor cursor = textCursor();
    if (cursor.anchor() == m_cursorAnchor && cursor.position() == m_cursorPosition
        && document()->revision() == m_revision) {
        return m_selStart;
    }
    return toProgram(cursor.selectionStart());
}

int RichTextBox::SelLength() const
{
    const QTextCursor cursor = textCursor();
    if (cursor.anchor() == m_cursorAnchor && cursor.position() == m_cursorPosition
        && document()->revision() == m_revision) {
        return m_selLength;
    }
    return toProgram(cursor.selectionEnd()) - toProgram(cursor.selectionStart());
}

void RichTextBox::setSelStart(int start)
{
    selectProgramRange(start, 0);
}

void RichTextBox::setSelLength(int length)
{
    selectProgramRange(SelStart(), length);
}

void RichTextBox::selectProgramRange(int start, int length)
{
    const int total = textLength();
    start = qBound(0, start, total);
    length = qBound(0, length, total - start);
    const QtPlace from = toQt(start);
    const QtPlace to = toQt(start + length);
    QTextCursor cursor(document());
    cursor.setPosition(from.position);
    cursor.setPosition(to.position, QTextCursor::KeepAnchor);
    showPieceOf(cursor.block());
    setTextCursor(cursor);
    m_selStart = start;
    m_selLength = length;
    m_cursorAnchor = cursor.anchor();
    m_cursorPosition = cursor.position();
    m_revision = document()->revision();
}

QString RichTextBox::SelText() const
{
    const int start = SelStart();
    const int length = SelLength();
    if (length == 0) {
        return QString();
    }
    const QtPlace from = toQt(start);
    const QtPlace to = toQt(start + length);
    // Read whole line ends: a selection may begin with the LF or end with the CR of one.
    const QString text = programText(from.position, to.position + (to.afterCr ? 1 : 0));
    return text.mid(start - toProgram(from.position), length);
}

void RichTextBox::setSelText(const QString &text)
{
    const int start = SelStart();
    const int length = SelLength();
    const QtPlace from = toQt(start);
    const QtPlace to = toQt(start + length);
    QTextCursor cursor(document());
    // The text, the mending of the pieces' marks and the cutting of a line grown long are one step
    // to undo.
    const bool pieced = joins().count(document()) > 0 || text.size() > PieceLength
        || (!text.isEmpty()
            && document()->findBlock(from.position).length() + text.size() > 2 * PieceLength);
    if (pieced) {
        cursor.beginEditBlock();
    }
    if (!from.afterCr && !to.afterCr) {
        cursor.setPosition(from.position);
        cursor.setPosition(to.position, QTextCursor::KeepAnchor);
        if (pieced) {
            replaceAcrossJoins(cursor, toQtText(text));
        } else {
            insertWithReservedChars(cursor, toQtText(text));
        }
    } else {
        // Half a line end is involved: splice in program text over the whole breaks it touches and
        // let the line ends be made CR LF again.
        const int qtFrom = from.position;
        const int qtTo = to.position + (to.afterCr ? 1 : 0);
        const int programFrom = toProgram(qtFrom);
        const QString old = programText(qtFrom, qtTo);
        const QString before = old.left(start - programFrom);
        const QString after = old.mid(start + length - programFrom);
        const QString head = toQtText(before + text);
        cursor.setPosition(qtFrom);
        cursor.setPosition(qtTo, QTextCursor::KeepAnchor);
        const QString qtText = toQtText(before + text + after);
        if (pieced) {
            replaceAcrossJoins(cursor, qtText);
        } else {
            insertWithReservedChars(cursor, qtText);
        }
        cursor.setPosition(qtFrom + head.size());
    }
    if (pieced) {
        cursor.endEditBlock();
    }
    showPieceOf(cursor.block());
    setTextCursor(cursor);
    // The caret moved while the text went in, before its stand-ins were marked.
    leaveStandInFormat();
    m_cursorAnchor = -1;
}

template<typename FontEdit> void RichTextBox::changeFont(FontEdit edit)
{
    QFont f = font();
    edit(f);
    setFont(f);
}

QString RichTextBox::fontName() const
{
    return font().family();
}

void RichTextBox::setFontName(const QString &name)
{
    changeFont([&](QFont &f) { f.setFamily(name); });
}

double RichTextBox::fontSize() const
{
    return font().pointSizeF();
}

void RichTextBox::setFontSize(double points)
{
    changeFont([&](QFont &f) { f.setPointSizeF(points); });
}

bool RichTextBox::fontBold() const
{
    return font().bold();
}

void RichTextBox::setFontBold(bool bold)
{
    changeFont([&](QFont &f) { f.setBold(bold); });
}

bool RichTextBox::fontItalic() const
{
    return font().italic();
}

void RichTextBox::setFontItalic(bool italic)
{
    changeFont([&](QFont &f) { f.setItalic(italic); });
}

QMimeData *RichTextBox::createMimeDataFromSelection() const
{
    auto *data = new QMimeData;
    data->setText(SelText());
    return data;
}

void RichTextBox::insertFromMimeData(const QMimeData *source)
{
    setSelText(source->text());
}

void RichTextBox::keyPressEvent(QKeyEvent *event)
{
    // Qt would type a reserved character as a line end.
    if (hasReservedChars(event->text())) {
        setSelText(event->text());
        event->accept();
        return;
    }
    if (joins().count(document()) > 0 && moveInPieces(event)) {
        event->accept();
        return;
    }
    if (editsPieces() && editPieces(pieceEditOfKey(textCursor(), *event))) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool RichTextBox::editsPieces() const
{
    return !isReadOnly() && joins().count(document()) > 0;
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

void RichTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QTextCursor cursor = textCursor();
    const QString commit = event->commitString();
    const bool takesInput
        = !commit.isEmpty() || event->preeditString() != cursor.block().layout()->preeditAreaText();
    // Qt takes out the selection for any input, and splits a piece with its mark.
    if (editsPieces() && takesInput && event->replacementLength() == 0
        && (selectionTouchesJoins(cursor)
            || (!commit.isEmpty()
                && (pieceHasGrown(cursor.block())
                    || (splitsJoinedPiece(cursor)
                        && toQtText(commit).contains(QLatin1Char('\n'))))))) {
        setSelText(commit);
        QInputMethodEvent preedit(event->preeditString(), event->attributes());
        QPlainTextEdit::inputMethodEvent(&preedit);
        event->accept();
        return;
    }
    const auto qtInput
        = [this](QInputMethodEvent *shown) { QPlainTextEdit::inputMethodEvent(shown); };
    if (!commitWithReservedChars(this, *event, toQtText(event->commitString()), qtInput)) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    event->accept();
}

void RichTextBox::showPieceUnder(const QPointF &point)
{
    if (joins().count(document()) == 0) {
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
        QTextCursor cursor(document());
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
    if (joins().count(document()) > 0 && cursor.hasSelection()) {
        const auto [start, end]
            = wholeWord(document(), cursor.selectionStart(), cursor.selectionEnd());
        if (start != cursor.selectionStart() || end != cursor.selectionEnd()) {
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            putCaret(cursor);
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
    QTextCursor cursor(document());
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

void RichTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    // The document window pops up its own menu on the right-button press.
    event->accept();
}

void RichTextBox::resizeEvent(QResizeEvent *event)
{
    // A new width would lay every line out again, though unwrapped lines stay as they are; for a
    // big document only the scroll bars are fitted to the new size.
    if (event->oldSize().width() != event->size().width() && keepsLayoutForNewWidth(document())) {
        QAbstractScrollArea::resizeEvent(event);
        if (auto *layout = qobject_cast<EditorLayout *>(document()->documentLayout())) {
            layout->announceSize();
        }
        return;
    }
    QPlainTextEdit::resizeEvent(event);
}

void RichTextBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect viewRect = viewport()->rect();
    QRect clip = event->rect();
    // The right margin stays clear of selections drawn to the end of the line.
    const qreal width = document()->documentLayout()->documentSize().width();
    QPointF offset = contentOffset();
    clip.setRight(qMin(clip.right(),
        int(offset.x() + qMax(qreal(viewRect.width()), width) - document()->documentMargin()
            + cursorWidth())));
    painter.setClipRect(clip);
    const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
    painter.setPen(context.palette.text().color());

    for (QTextBlock block = firstVisibleBlock(); block.isValid() && offset.y() <= viewRect.height();
         block = block.next()) {
        const QRectF bounds = blockBoundingRect(block).translated(offset);
        if (block.isVisible() && bounds.bottom() >= clip.top() && bounds.top() <= clip.bottom()) {
            drawLine(&painter, block, offset, clip, context);
        }
        offset.ry() += bounds.height();
    }
}

void RichTextBox::drawLine(QPainter *painter, const QTextBlock &shown, const QPointF &offset,
    const QRect &clip, const QAbstractTextDocumentLayout::PaintContext &context)
{
    const QTextBlock first = firstPiece(shown);
    const qreal margin = document()->documentMargin();
    const QTextLine shownLine = shown.layout()->lineAt(0);
    // Each piece where it stands in the whole line, on the line's baseline.
    qreal x = 0;
    for (QTextBlock piece = first; piece.isValid() && (piece == first || isJoined(piece));
         piece = piece.next()) {
        QTextLayout *layout = piece.layout();
        if (layout->lineCount() == 0) {
            // Hidden pieces are laid out when asked for their bounds.
            document()->documentLayout()->blockBoundingRect(piece);
        }
        const QTextLine line = layout->lineAt(0);
        if (offset.x() + margin + x > clip.right()) {
            break;
        }
        // With the blanks that end it, which the natural width leaves out.
        const qreal pieceWidth = line.horizontalAdvance();
        if (offset.x() + margin + x + pieceWidth + cursorWidth() >= clip.left()) {
            const QPointF at = offset
                + QPointF(margin + x - line.x(),
                    shownLine.y() + shownLine.ascent() - line.y() - line.ascent());
            const bool endsTheLine = !isJoined(piece.next());
            drawPiece(painter, piece, at, clip, context, endsTheLine);
        }
        x += pieceWidth;
    }
}

void RichTextBox::drawPiece(QPainter *painter, const QTextBlock &block, const QPointF &offset,
    const QRect &clip, const QAbstractTextDocumentLayout::PaintContext &context, bool endsTheLine)
{
    const int start = block.position();
    // A piece followed by a join has no line end to show selected.
    const int end = endsTheLine ? block.length() : block.length() - 1;
    QList<QTextLayout::FormatRange> selections;
    for (const QAbstractTextDocumentLayout::Selection &selection : context.selections) {
        const int from = selection.cursor.selectionStart() - start;
        const int to = qMin(selection.cursor.selectionEnd() - start, end);
        if (from < end && to > 0 && to > from) {
            selections.append({ from, to - from, selection.format });
        }
    }
    const bool showsCursor
        = !isReadOnly() || (textInteractionFlags() & Qt::TextSelectableByKeyboard);
    const bool hasCursor = showsCursor && context.cursorPosition >= start
        && context.cursorPosition < start + block.length();
    const int cursor = hasCursor ? context.cursorPosition - start : -1;
    QTextLayout *layout = block.layout();
    // A piece is drawn as a part of a long line: the whole of it would be drawn for a few glyphs.
    if ((isLongLine(block) || isJoined(block) || isJoined(block.next())) && layout->lineCount() == 1
        && layout->preeditAreaText().isEmpty()) {
        drawShownPart(painter, block, offset, clip, selections, cursor, cursorWidth());
        return;
    }
    layout->draw(painter, offset, selections, clip);
    if (hasCursor) {
        layout->drawCursor(painter, offset, cursor, cursorWidth());
    } else if (!isReadOnly() && context.cursorPosition < -1
        && !layout->preeditAreaText().isEmpty()) {
        // The caret inside an input method's text being composed.
        layout->drawCursor(painter, offset,
            layout->preeditAreaPosition() - (context.cursorPosition + 2), cursorWidth());
    }
}

void RichTextBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    emit GotFocus();
}
