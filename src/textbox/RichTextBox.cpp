#include "RichTextBox.h"

#include "EdgeScrolling.h"
#include "EditorLayout.h"
#include "LineJoins.h"
#include "LongLines.h"
#include "PieceEdits.h"
#include "ReservedChars.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

const QChar ParagraphBreak = QChar::ParagraphSeparator;
const QString CrLf = QStringLiteral("\r\n");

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
        if (joins().count() > 0) {
            viewport()->update();
        }
    });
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
    return doc->characterCount() - 1 + doc->blockCount() - 1 - 2 * joins().count();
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
    return block.position() + number - 2 * joins().joinsBefore(number);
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
        = joins().joinsBefore(firstBlock + int(breaks)) - joins().joinsBefore(firstBlock);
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
        if (joins().joinsBefore(block) == joins().joinsBefore(block - 1)) {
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
    setShownCursor(cursor);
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
    const bool pieced = joins().count() > 0 || text.size() > PieceLength
        || (!text.isEmpty()
            && document()->findBlock(from.position).length() + text.size() > 2 * PieceLength);
    if (!from.afterCr && !to.afterCr) {
        cursor.setPosition(from.position);
        cursor.setPosition(to.position, QTextCursor::KeepAnchor);
        // Here, not before: undo puts the caret where the cursor stood as the step began.
        if (pieced) {
            cursor.beginEditBlock();
        }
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
        if (pieced) {
            cursor.beginEditBlock();
        }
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
    setShownCursor(cursor);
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
    if (joins().count() > 0 && moveInPieces(event)) {
        event->accept();
        return;
    }
    if (editsPieces() && editPieces(pieceEditOfKey(textCursor(), *event))) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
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

void RichTextBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    emit GotFocus();
}
