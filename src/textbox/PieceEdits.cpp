#include "PieceEdits.h"

#include "LineJoins.h"
#include "PieceGeometry.h"
#include "ReservedChars.h"

#include <QKeyEvent>
#include <QStringList>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// The text of neighbouring pieces of one line, as the line holds it, grown piece by piece as far as
// a key needs to look.
class Stretch
{
public:
    explicit Stretch(const QTextBlock &block)
        : m_first(block)
        , m_last(block)
        , m_text(block.text())
    {
    }

    const QString &text() const { return m_text; }
    const QTextBlock &first() const { return m_first; }
    const QTextBlock &last() const { return m_last; }

    // By up to `pieces` pieces; false when the line has none more.
    bool growBack(int pieces = 1)
    {
        if (!isJoined(m_first)) {
            return false;
        }
        QString before;
        for (int grown = 0; grown < pieces && isJoined(m_first); ++grown) {
            m_first = m_first.previous();
            before.prepend(m_first.text());
        }
        m_text.prepend(before);
        return true;
    }

    bool growForward(int pieces = 1)
    {
        if (!isJoined(m_last.next())) {
            return false;
        }
        for (int grown = 0; grown < pieces && isJoined(m_last.next()); ++grown) {
            m_last = m_last.next();
            m_text += m_last.text();
        }
        return true;
    }

    int offsetOf(int qtPosition) const
    {
        int offset = 0;
        for (QTextBlock block = m_first; block != m_last; block = block.next()) {
            if (qtPosition < block.position() + block.length()) {
                break;
            }
            offset += block.length() - 1;
        }
        return offset + qtPosition - m_first.document()->findBlock(qtPosition).position();
    }

    // At a join, the end of the earlier piece.
    int qtPositionOf(int offset) const
    {
        QTextBlock block = m_first;
        for (; block != m_last && offset > block.length() - 1; block = block.next()) {
            offset -= block.length() - 1;
        }
        return block.position() + offset;
    }

private:
    QTextBlock m_first;
    QTextBlock m_last;
    QString m_text;
};

int endOf(const QTextBlock &block)
{
    return block.position() + block.length() - 1;
}

// What takes out the characters from the caret back to `target` in the line, or, when there is
// none before it in the line, the line end before the line.
PieceEdit removalBack(const Stretch &stretch, int caret, int target)
{
    PieceEdit edit { PieceEdit::Remove, caret, caret, {} };
    if (target < stretch.offsetOf(caret)) {
        edit.from = stretch.qtPositionOf(target);
    } else if (stretch.first().previous().isValid()) {
        edit.from = stretch.first().position() - 1;
    }
    return edit;
}

// The same forward, the line end after the line when there is nothing after the caret in it.
PieceEdit removalForward(const Stretch &stretch, int caret, int target)
{
    PieceEdit edit { PieceEdit::Remove, caret, caret, {} };
    if (target > stretch.offsetOf(caret)) {
        edit.to = stretch.qtPositionOf(target);
    } else if (stretch.last().next().isValid()) {
        edit.to = endOf(stretch.last()) + 1;
    }
    return edit;
}

// Backspace: the character before the caret in the line, a surrogate pair whole, as Qt takes one.
PieceEdit previousCharacter(const QTextBlock &block, int caret)
{
    Stretch stretch(block);
    while (stretch.offsetOf(caret) == 0 && stretch.growBack()) { }
    int target = stretch.offsetOf(caret);
    if (target > 0) {
        --target;
        const QString &text = stretch.text();
        if (target > 0 && text.at(target).isLowSurrogate()
            && text.at(target - 1).isHighSurrogate()) {
            --target;
        }
    }
    return removalBack(stretch, caret, target);
}

// Delete: the character after the caret as the user sees it.
PieceEdit nextCharacter(const QTextBlock &block, int caret)
{
    Stretch stretch(block);
    while (stretch.offsetOf(caret) == stretch.text().size() && stretch.growForward()) { }
    // A mark that combines with the last character may stand in the piece after.
    stretch.growForward();
    const int offset = stretch.offsetOf(caret);
    int target = offset;
    if (offset < stretch.text().size()) {
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, stretch.text());
        graphemes.setPosition(offset);
        target = int(graphemes.toNextBoundary());
    }
    return removalForward(stretch, caret, target);
}

// Ctrl+Backspace: back to the word's start as Qt finds it in the whole line.
PieceEdit previousWord(const QTextBlock &block, int caret)
{
    Stretch stretch(block);
    // Whether the caret stands at a word's start depends on the character after it.
    stretch.growForward();
    stretch.growBack();
    int target = 0;
    // A word may run over many pieces: the stretch doubles, so a long one is read a few times only.
    for (int pieces = 2;; pieces *= 2) {
        const QTextLayout line(stretch.text());
        target = line.previousCursorPosition(stretch.offsetOf(caret), QTextLayout::SkipWords);
        if (target > 0 || !stretch.growBack(pieces)) {
            break;
        }
    }
    return removalBack(stretch, caret, target);
}

// Ctrl+Delete: on to the next word's start as Qt finds it in the whole line.
PieceEdit nextWord(const QTextBlock &block, int caret)
{
    Stretch stretch(block);
    stretch.growBack();
    stretch.growForward();
    int target = 0;
    for (int pieces = 2;; pieces *= 2) {
        const QTextLayout line(stretch.text());
        target = line.nextCursorPosition(stretch.offsetOf(caret), QTextLayout::SkipWords);
        if (target < stretch.text().size() || !stretch.growForward(pieces)) {
            break;
        }
    }
    return removalForward(stretch, caret, target);
}

// The key that deletes to the end of the line: to the end of the last piece.
PieceEdit restOfLine(const QTextBlock &block, int caret)
{
    QTextBlock last = block;
    while (isJoined(last.next())) {
        last = last.next();
    }
    return PieceEdit { PieceEdit::Remove, caret, endOf(last), {} };
}

// Typed text that Qt would put in, as its own editor decides.
bool isTypedText(const QKeyEvent &key)
{
    const QString text = key.text();
    if (text.isEmpty()) {
        return false;
    }
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format) {
        return true;
    }
    // Ctrl and Ctrl+Shift type nothing; AltGr (Ctrl+Alt) does.
    if (key.modifiers() == Qt::ControlModifier
        || key.modifiers() == (Qt::ShiftModifier | Qt::ControlModifier)) {
        return false;
    }
    return c.isPrint() || c.category() == QChar::Other_PrivateUse
        || (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate())
        || c == QLatin1Char('\t');
}

PieceEdit replacement(const QString &text)
{
    return PieceEdit { PieceEdit::Replace, 0, 0, text };
}

bool holdsLongLine(const QString &qtText)
{
    if (qtText.size() <= PieceLength) {
        return false;
    }
    qsizetype start = 0;
    for (qsizetype end = qtText.indexOf(QLatin1Char('\n')); end >= 0;
         end = qtText.indexOf(QLatin1Char('\n'), start)) {
        if (end - start > PieceLength) {
            return true;
        }
        start = end + 1;
    }
    return qtText.size() - start > PieceLength;
}

} // namespace

bool pieceHasGrown(const QTextBlock &block)
{
    return block.length() - 1 >= 2 * PieceLength && isPiece(block);
}

bool splitsJoinedPiece(const QTextCursor &cursor)
{
    return isJoined(cursor.document()->findBlock(cursor.selectionStart()));
}

bool selectionTouchesJoins(const QTextCursor &cursor)
{
    if (!cursor.hasSelection()) {
        return false;
    }
    const QTextDocument *document = cursor.document();
    const QTextBlock first = document->findBlock(cursor.selectionStart());
    if (isJoined(first) && cursor.selectionStart() == first.position()) {
        return true;
    }
    for (QTextBlock block = first.next();
         block.isValid() && block.position() <= cursor.selectionEnd(); block = block.next()) {
        if (isJoined(block)) {
            return true;
        }
    }
    return false;
}

PieceEdit pieceEditOfKey(const QTextCursor &cursor, const QKeyEvent &key)
{
    const QTextBlock block = cursor.block();
    const int caret = cursor.position();
    const bool touches = selectionTouchesJoins(cursor);
    const bool selected = cursor.hasSelection();
    // In the order Qt's editor tries them.
    if (key.matches(QKeySequence::Cut)) {
        return touches ? PieceEdit { PieceEdit::Cut, 0, 0, {} } : PieceEdit {};
    }
    if (key.key() == Qt::Key_Backspace && !(key.modifiers() & ~Qt::ShiftModifier)) {
        if (selected) {
            return touches ? replacement(QString()) : PieceEdit {};
        }
        return isJoined(block) && caret == block.position() ? previousCharacter(block, caret)
                                                            : PieceEdit {};
    }
    if (key.matches(QKeySequence::InsertParagraphSeparator)) {
        // Qt would give the new line the mark of the piece it splits.
        return touches || splitsJoinedPiece(cursor) ? replacement(QStringLiteral("\n"))
                                                    : PieceEdit {};
    }
    if (key.matches(QKeySequence::InsertLineSeparator)) {
        return touches ? replacement(QString(QChar::LineSeparator)) : PieceEdit {};
    }
    const bool deletes = key.matches(QKeySequence::Delete)
        || key.matches(QKeySequence::DeleteEndOfWord)
        || key.matches(QKeySequence::DeleteStartOfWord)
        || key.matches(QKeySequence::DeleteEndOfLine);
    if (deletes && selected) {
        return touches ? replacement(QString()) : PieceEdit {};
    }
    PieceEdit edit;
    if (key.matches(QKeySequence::Delete)) {
        if (caret == endOf(block) && isJoined(block.next())) {
            edit = nextCharacter(block, caret);
        }
    } else if (key.matches(QKeySequence::DeleteEndOfWord)) {
        if (isPiece(block)) {
            edit = nextWord(block, caret);
        }
    } else if (key.matches(QKeySequence::DeleteStartOfWord)) {
        if (isPiece(block)) {
            edit = previousWord(block, caret);
        }
    } else if (key.matches(QKeySequence::DeleteEndOfLine)) {
        if (isJoined(block.next())) {
            edit = restOfLine(block, caret);
        }
    } else if (isTypedText(key) && (touches || (!selected && pieceHasGrown(block)))) {
        edit = replacement(key.text());
    }
    // What stays inside the caret's piece Qt takes out as the whole line would. Where the line has
    // nothing to take out, Qt would take out a join.
    if (edit.kind == PieceEdit::Remove && edit.from < edit.to && edit.from >= block.position()
        && edit.to <= endOf(block)) {
        return PieceEdit {};
    }
    return edit;
}

void removeAcrossJoins(QTextCursor &cursor, int from, int to)
{
    if (from >= to) {
        return;
    }
    const bool wasJoined = isJoined(cursor.document()->findBlock(from));
    cursor.beginEditBlock();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    mendJoins(cursor, from, from, wasJoined);
    cursor.endEditBlock();
}

void replaceAcrossJoins(QTextCursor &cursor, const QString &qtText)
{
    const int from = cursor.selectionStart();
    const bool wasJoined = isJoined(cursor.document()->findBlock(from));
    cursor.beginEditBlock();
    // Each line end goes in as a block that has no join mark: Qt would give the new block the mark
    // of the one it splits, and mending it afterwards as the step's last change would make redo
    // put the caret at the end of that block.
    const QStringList lines = qtText.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            cursor.insertBlock(lineEndFormat(cursor.blockFormat()), QTextCharFormat());
        }
        insertWithReservedChars(cursor, lines.at(i));
    }
    mendJoins(cursor, from, cursor.position(), wasJoined);
    cutGrownPieces(cursor.document(), from, cursor.position(), qtText);
    cursor.endEditBlock();
}

void cutGrownPieces(QTextDocument *document, int from, int to, const QString &qtText)
{
    const bool longLineIn = holdsLongLine(qtText);
    QList<QTextBlock> grown;
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        // Typing into a whole line that long stays Qt's: it is cut at the next text put in.
        const int length = block.length() - 1;
        if (length > 2 * PieceLength || (longLineIn && length > PieceLength)) {
            grown.append(block);
        }
    }
    QTextCursor cursor(document);
    cutIntoPieces(cursor, grown);
}
