#include "RichTextBox.h"

#include "EdgeScrolling.h"
#include "EditorLayout.h"
#include "LongLines.h"
#include "ReservedChars.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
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
    // One pass into a string of the final size: replace() would move the tail at every break.
    QString text(raw.size() + raw.count(ParagraphBreak), Qt::Uninitialized);
    QChar *out = text.data();
    const QStringView rest(raw);
    qsizetype from = 0;
    for (qsizetype at = rest.indexOf(ParagraphBreak); at >= 0;
         at = rest.indexOf(ParagraphBreak, from)) {
        out = std::copy(raw.constData() + from, raw.constData() + at, out);
        *out++ = QLatin1Char('\r');
        *out++ = QLatin1Char('\n');
        from = at + 1;
    }
    std::copy(raw.constData() + from, raw.constData() + raw.size(), out);
    for (const ReservedChar &reserved : carriedReservedChars(document(), 0, raw)) {
        text[toProgram(reserved.offset)] = reserved.character;
    }
    return text;
}

void RichTextBox::setText(const QString &text)
{
    QString qtText = toQtText(text);
    const QList<ReservedChar> hidden = hideReservedChars(qtText);
    setPlainText(qtText);
    if (!hidden.isEmpty()) {
        // Marking the stand-ins is part of loading the text, not a step to undo.
        document()->setUndoRedoEnabled(false);
        markReservedChars(document(), 0, hidden);
        document()->setUndoRedoEnabled(true);
    }
}

int RichTextBox::textLength() const
{
    const QTextDocument *doc = document();
    // characterCount() counts the final paragraph break; every other break is CR LF, one more.
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

RichTextBox::QtPlace RichTextBox::toQt(int programPos) const
{
    const QTextDocument *doc = document();
    programPos = qBound(0, programPos, textLength());
    // The block b holding the position is the last one whose program start (Qt start + b) is at or
    // before it.
    int low = 0;
    int high = doc->blockCount() - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (doc->findBlockByNumber(middle).position() + middle <= programPos) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    const QTextBlock block = doc->findBlockByNumber(low);
    const int offset = programPos - (block.position() + low);
    const int lineLength = block.length() - 1;
    if (offset > lineLength) {
        return QtPlace { block.position() + lineLength, true };
    }
    return QtPlace { block.position() + offset, false };
}

int RichTextBox::toProgram(int qtPos) const
{
    return qtPos + document()->findBlock(qtPos).blockNumber();
}

QString RichTextBox::programText(int from, int to) const
{
    if (to <= from) {
        return QString();
    }
    QTextCursor cursor(document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    const QString qtText = cursor.selectedText();
    QString text = qtText;
    text.replace(ParagraphBreak, CrLf);
    const int programFrom = toProgram(from);
    for (const ReservedChar &reserved : carriedReservedChars(document(), from, qtText)) {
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
    if (!from.afterCr && !to.afterCr) {
        cursor.setPosition(from.position);
        cursor.setPosition(to.position, QTextCursor::KeepAnchor);
        insertWithReservedChars(cursor, toQtText(text));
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
        insertWithReservedChars(cursor, toQtText(before + text + after));
        cursor.setPosition(qtFrom + head.size());
    }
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
    QPlainTextEdit::keyPressEvent(event);
}

void RichTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    const auto qtInput
        = [this](QInputMethodEvent *shown) { QPlainTextEdit::inputMethodEvent(shown); };
    if (!commitWithReservedChars(this, *event, toQtText(event->commitString()), qtInput)) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    event->accept();
}

void RichTextBox::mousePressEvent(QMouseEvent *event)
{
    // A right-button press leaves the caret and the selection alone; the window pops up its menu.
    if (event->button() != Qt::RightButton) {
        QPlainTextEdit::mousePressEvent(event);
    }
    emit MouseDown(
        buttonNumber(event->button()), event->modifiers(), event->globalPosition().toPoint());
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
            const int start = block.position();
            QList<QTextLayout::FormatRange> selections;
            for (const QAbstractTextDocumentLayout::Selection &selection : context.selections) {
                const int from = selection.cursor.selectionStart() - start;
                const int to = selection.cursor.selectionEnd() - start;
                if (from < block.length() && to > 0 && to > from) {
                    selections.append({ from, to - from, selection.format });
                }
            }
            const bool showsCursor
                = !isReadOnly() || (textInteractionFlags() & Qt::TextSelectableByKeyboard);
            const bool hasCursor = showsCursor && context.cursorPosition >= start
                && context.cursorPosition < start + block.length();
            const int cursor = hasCursor ? context.cursorPosition - start : -1;
            QTextLayout *layout = block.layout();
            if (isLongLine(block) && layout->lineCount() == 1
                && layout->preeditAreaText().isEmpty()) {
                drawShownPart(&painter, block, offset, clip, selections, cursor, cursorWidth());
            } else {
                layout->draw(&painter, offset, selections, clip);
                if (hasCursor) {
                    layout->drawCursor(&painter, offset, cursor, cursorWidth());
                } else if (!isReadOnly() && context.cursorPosition < -1
                    && !layout->preeditAreaText().isEmpty()) {
                    // The caret inside an input method's text being composed.
                    layout->drawCursor(&painter, offset,
                        layout->preeditAreaPosition() - (context.cursorPosition + 2),
                        cursorWidth());
                }
            }
        }
        offset.ry() += bounds.height();
    }
}

void RichTextBox::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    emit GotFocus();
}
