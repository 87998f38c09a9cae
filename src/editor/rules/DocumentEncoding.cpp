#include "editor/rules/DocumentEncoding.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {
// Bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> HighControls
    = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
          0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
          0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

constexpr char MarkLE[] = "\xff\xfe";
constexpr char MarkBE[] = "\xfe\xff";

// -1 when the character has no byte.
int windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return c;
    }
    const auto found = std::find(HighControls.cbegin(), HighControls.cend(), c);
    return found == HighControls.cend() ? -1 : int(0x80 + (found - HighControls.cbegin()));
}

QString fromUtf16(const QByteArray &bytes, bool littleEndian)
{
    QString text(bytes.size() / 2 - 1, Qt::Uninitialized);
    const auto *from = reinterpret_cast<const uchar *>(bytes.constData()) + 2;
    for (qsizetype i = 0; i < text.size(); ++i, from += 2) {
        text[i] = QChar(
            littleEndian ? char16_t(from[0] | from[1] << 8) : char16_t(from[0] << 8 | from[1]));
    }
    return text;
}

QByteArray toUtf16(const QString &text, bool littleEndian)
{
    QByteArray bytes(littleEndian ? MarkLE : MarkBE, 2);
    bytes.resize(2 + text.size() * 2);
    char *to = bytes.data() + 2;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        *to++ = char(littleEndian ? unit & 0xFF : unit >> 8);
        *to++ = char(littleEndian ? unit >> 8 : unit & 0xFF);
    }
    return bytes;
}

// Windows-1252 with its five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) as the C1 controls of
// the same value, so that every byte maps both ways.
QString fromWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *to = text.data();
    for (const char byte : bytes) {
        const uchar b = uchar(byte);
        *to++ = QChar(b >= 0x80 && b < 0xA0 ? HighControls[b - 0x80] : char16_t(b));
    }
    return text;
}

bool fitsWindows1252(const QString &text)
{
    return std::all_of(
        text.cbegin(), text.cend(), [](QChar c) { return windows1252Byte(c.unicode()) >= 0; });
}
} // namespace

DecodedText decodeDocument(const QByteArray &bytes)
{
    // An odd byte left over isn't UTF-16; the code page keeps it.
    if (bytes.size() % 2 == 0 && bytes.startsWith(MarkLE)) {
        return { fromUtf16(bytes, true), DocumentEncoding::Utf16LE };
    }
    if (bytes.size() % 2 == 0 && bytes.startsWith(MarkBE)) {
        return { fromUtf16(bytes, false), DocumentEncoding::Utf16BE };
    }
    // Stateless, so that a sequence cut off at the end counts as an error. A UTF-8 byte order mark
    // is part of the file's text and is written back with it.
    QStringDecoder utf8(QStringConverter::Utf8,
        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        return { fromWindows1252(bytes), DocumentEncoding::Windows1252 };
    }
    return { text, DocumentEncoding::Utf8 };
}

DocumentEncoding encodingForWrite(const QString &text, DocumentEncoding documentEncoding)
{
    if (documentEncoding == DocumentEncoding::Windows1252 && !fitsWindows1252(text)) {
        return DocumentEncoding::Utf8;
    }
    return documentEncoding;
}

QByteArray encodeDocument(const QString &text, DocumentEncoding documentEncoding)
{
    switch (encodingForWrite(text, documentEncoding)) {
    case DocumentEncoding::Windows1252:
        return toAnsiCodePage(text);
    case DocumentEncoding::Utf16LE:
        return toUtf16(text, true);
    case DocumentEncoding::Utf16BE:
        return toUtf16(text, false);
    case DocumentEncoding::Utf8:
        break;
    }
    return text.toUtf8();
}

QByteArray toAnsiCodePage(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size()
            && text.at(i + 1).isLowSurrogate()) {
            ++i;
        }
        const int byte = windows1252Byte(unit);
        bytes += byte < 0 ? '?' : char(byte);
    }
    return bytes;
}
