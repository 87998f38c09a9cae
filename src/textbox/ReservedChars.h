#pragma once

#include <QList>
#include <QString>

#include <functional>

class QInputMethodEvent;
class QPlainTextEdit;
class QTextCursor;
class QTextDocument;

// Qt's text document takes U+2029 (paragraph separator), U+FDD0 and U+FDD1 (frame marks) as its
// own structure and turns them into line ends. The editor holds each as one stand-in character
// whose character format carries the real one, so it reads back unchanged at the same position.
struct ReservedChar
{
    int offset; // in the text it was found in
    QChar character;
};

// True when the text holds a character the document would take as its own.
bool hasReservedChars(QStringView text);

// Puts a stand-in in place of each reserved character of `text`; returns what was replaced.
QList<ReservedChar> hideReservedChars(QString &text);

// Inserts `qtText` (line ends as '\n') at the cursor, replacing its selection, with its reserved
// characters carried by stand-ins. Nothing of the format around the cursor is taken over.
void insertWithReservedChars(QTextCursor &cursor, const QString &qtText);

// True when the character before the cursor is a stand-in: text typed there must not take over
// its format, or a typed stand-in character would read back as the carried one.
bool followsStandIn(const QTextCursor &cursor);

// An input method's commit, `qtCommit` being its text with line ends as '\n', given to Qt through
// `qtInput` (the box's own QPlainTextEdit::inputMethodEvent) with its reserved characters carried
// by stand-ins; the commit and their marks are one step to undo. False, and nothing done, when the
// commit holds no reserved character: Qt then takes the event as it is.
bool commitWithReservedChars(QPlainTextEdit *box, const QInputMethodEvent &event, QString qtCommit,
    const std::function<void(QInputMethodEvent *)> &qtInput);

// Marks the stand-ins of `hidden` in a document that holds that text from Qt position `from`.
void markReservedChars(QTextDocument *document, int from, const QList<ReservedChar> &hidden);

// The reserved characters carried in the document's text from Qt position `from`, given that text
// as the document holds it, with offsets into it.
QList<ReservedChar> carriedReservedChars(
    const QTextDocument *document, int from, QStringView qtText);
