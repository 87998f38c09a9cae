#include "ReservedChars.h"

#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {
const QChar StandIn = QChar::ReplacementCharacter;
constexpr int CarriedCharacter = QTextFormat::UserProperty + 1;

bool isReserved(QChar c)
{
    return c == QChar::ParagraphSeparator || c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1;
}
} // namespace

bool hasReservedChars(QStringView text)
{
    return std::any_of(text.cbegin(), text.cend(), isReserved);
}

QList<ReservedChar> hideReservedChars(QString &text)
{
    QList<ReservedChar> hidden;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isReserved(text.at(i))) {
            // The offsets come out ascending; movePastCuts in RichTextBox.cpp relies on that
            // order.
            hidden.append({ int(i), text.at(i) });
            text[i] = StandIn;
        }
    }
    return hidden;
}

void insertWithReservedChars(QTextCursor &cursor, const QString &qtText)
{
    QString shown = qtText;
    const QList<ReservedChar> hidden = hideReservedChars(shown);
    if (hidden.isEmpty()) {
        cursor.insertText(shown, QTextCharFormat());
        return;
    }
    // Read before the insertion, which removes the selection and leaves the cursor after the new
    // text.
    const int from = cursor.selectionStart();
    cursor.beginEditBlock();
    cursor.insertText(shown, QTextCharFormat());
    markReservedChars(cursor.document(), from, hidden);
    cursor.endEditBlock();
}

bool followsStandIn(const QTextCursor &cursor)
{
    return !cursor.hasSelection() && cursor.charFormat().hasProperty(CarriedCharacter);
}

bool commitWithReservedChars(QPlainTextEdit *box, const QInputMethodEvent &event, QString qtCommit,
    const std::function<void(QInputMethodEvent *)> &qtInput)
{
    const QList<ReservedChar> hidden = hideReservedChars(qtCommit);
    if (hidden.isEmpty()) {
        return false;
    }
    QInputMethodEvent shown(event.preeditString(), event.attributes());
    shown.setCommitString(qtCommit, event.replacementStart(), event.replacementLength());
    // At the caret: undo puts the caret back where the cursor stands at the step's beginning.
    QTextCursor step = box->textCursor();
    step.beginEditBlock();
    qtInput(&shown);
    // Counts back from the caret, taken to stand right after the commit: with 3 characters
    // committed and the caret at 13, the text starts at 10.
    markReservedChars(box->document(), box->textCursor().position() - int(qtCommit.size()), hidden);
    step.endEditBlock();
    return true;
}

void markReservedChars(QTextDocument *document, int from, const QList<ReservedChar> &hidden)
{
    QTextCursor cursor(document);
    // One change: each would lay the line out again.
    cursor.beginEditBlock();
    for (const ReservedChar &reserved : hidden) {
        QTextCharFormat format;
        format.setProperty(CarriedCharacter, int(reserved.character.unicode()));
        cursor.setPosition(from + reserved.offset);
        cursor.setPosition(from + reserved.offset + 1, QTextCursor::KeepAnchor);
        // Merging adds the property and leaves the rest of the character's format alone.
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

QList<ReservedChar> carriedReservedChars(
    const QTextDocument *document, int from, QStringView qtText)
{
    QList<ReservedChar> carried;
    QTextCursor cursor(const_cast<QTextDocument *>(document));
    for (qsizetype at = qtText.indexOf(StandIn); at >= 0; at = qtText.indexOf(StandIn, at + 1)) {
        // The format of the character before the cursor: the stand-in's own.
        cursor.setPosition(from + int(at) + 1);
        // A U+FFFD without the property gives an invalid value and is left out, so it reads back
        // as itself.
        const QVariant character = cursor.charFormat().property(CarriedCharacter);
        if (character.isValid()) {
            carried.append({ int(at), QChar(char16_t(character.toInt())) });
        }
    }
    return carried;
}
