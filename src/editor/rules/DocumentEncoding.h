#pragma once

#include <QByteArray>
#include <QString>

// How a document's bytes map to its text. A file that begins with a UTF-16 byte-order mark is
// UTF-16 of that order (the mark is not part of the text and is written back); a file that is
// valid UTF-8 is UTF-8; any other file is read byte for byte as Windows-1252 and written back so
// while every character fits, so that no byte is lost.
enum class DocumentEncoding { Utf8, Windows1252, Utf16LE, Utf16BE };

struct DecodedText
{
    QString text;
    DocumentEncoding encoding = DocumentEncoding::Utf8;
};

DecodedText decodeDocument(const QByteArray &bytes);

// The encoding a text is written in: Windows-1252 for such a document while every character
// fits, UTF-16 for a UTF-16 document, else UTF-8.
DocumentEncoding encodingForWrite(const QString &text, DocumentEncoding documentEncoding);

// The text in the encoding encodingForWrite gives, a UTF-16 mark first.
QByteArray encodeDocument(const QString &text, DocumentEncoding documentEncoding);

// The text in the ANSI code page, Windows-1252 as a document is written in it; each character that
// has no byte there becomes one "?".
QByteArray toAnsiCodePage(const QString &text);
