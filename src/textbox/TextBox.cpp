#include "TextBox.h"

#include "ReservedChars.h"
#include "RichTextBox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

TextBox::TextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TextBox::leaveStandInFormat);
}

void TextBox::leaveStandInFormat()
{
    // Typed next to a stand-in, a stand-in character would read back as the one carried.
    if (followsStandIn(textCursor())) {
        setCurrentCharFormat(QTextCharFormat());
    }
}

QString TextBox::text() const
{
    // toPlainText would give blanks for no-break spaces and line breaks for the separators.
    const QString raw = document()->toRawText();
    const QList<ReservedChar> carried = carriedReservedChars(document(), 0, raw);
    QString text;
    text.reserve(raw.size() + raw.count(QChar::ParagraphSeparator));
    auto next = carried.cbegin();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (next != carried.cend() && next->offset == i) {
            text += next->character;
            ++next;
        } else if (raw.at(i) == QChar::ParagraphSeparator) {
            text += QLatin1String("\r\n");
        } else {
            text += raw.at(i);
        }
    }
    return text;
}

void TextBox::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText()) {
        // Data with no format at all (X11's selection while no program owns it) crashes Qt 6.4.2.
        if (!source->formats().isEmpty()) {
            QPlainTextEdit::insertFromMimeData(source);
        }
        return;
    }
    insertText(source->text());
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // Qt would type a reserved character as a line end.
    if (hasReservedChars(event->text())) {
        insertText(event->text());
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    const auto qtInput
        = [this](QInputMethodEvent *shown) { QPlainTextEdit::inputMethodEvent(shown); };
    if (!commitWithReservedChars(
            this, *event, RichTextBox::toQtText(event->commitString()), qtInput)) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    event->accept();
}

void TextBox::insertText(const QString &text)
{
    QTextCursor cursor = textCursor();
    // Each line end one break before the stand-ins are counted, or those after it are missed.
    insertWithReservedChars(cursor, RichTextBox::toQtText(text));
    setTextCursor(cursor);
    // The caret moved before the stand-ins were marked.
    leaveStandInFormat();
    ensureCursorVisible();
}
