/*
 * Converts file names between system bytes and QString without losing bytes that are not UTF-8.
 * Valid names take Qt's decoder alone; the others are walked sequence by sequence, and each stray
 * byte becomes a lone low surrogate. The way back cuts the name at those surrogates and encodes
 * the text between them as UTF-8, so both directions must agree on EscapeBase.
 */
#include "SystemNames.h"

#include <QFile>
#include <QStringDecoder>

namespace {
constexpr char16_t EscapeBase = 0xDC00;

// A low surrogate with no high one before it stands for a byte; one that ends a pair is a
// character.
bool isEscapedByte(QStringView name, qsizetype at)
{
    const char16_t c = name.at(at).unicode();
    return c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF
        && (at == 0 || !name.at(at - 1).isHighSurrogate());
}

bool isContinuation(uchar byte)
{
    return (byte & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence starting at `at`, or 0 when none starts there.
int sequenceLength(const QByteArray &bytes, qsizetype at)
{
    const uchar lead = uchar(bytes.at(at));
    int length = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size()) {
        return 0;
    }
    // The shifted mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const uchar byte = uchar(bytes.at(at + i));
        if (!isContinuation(byte)) {
            return 0;
        }
        code = (code << 6) | (byte & 0x3F);
    }
    // ED B3 A9 would decode to U+DCE9, the same unit that stands for the single byte E9, so
    // encoded surrogates must be refused.
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // The lower bound refuses overlong forms: C0 AF gives 0x2F, below 0x80.
    return code < lowest || code > 0x10FFFF || surrogate ? 0 : length;
}
} // namespace

QString fromSystemName(const QByteArray &bytes)
{
    QStringDecoder check(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = check.decode(bytes);
    if (!check.hasError()) {
        return decoded;
    }
    QString name;
    for (qsizetype at = 0; at < bytes.size();) {
        const int length = sequenceLength(bytes, at);
        if (length == 0) {
            name += QChar(char16_t(EscapeBase + uchar(bytes.at(at))));
            ++at;
        } else {
            name += QString::fromUtf8(bytes.constData() + at, length);
            at += length;
        }
    }
    return name;
}

QByteArray toSystemName(const QString &name)
{
    QByteArray bytes;
    qsizetype from = 0;
    for (qsizetype at = 0; at < name.size(); ++at) {
        if (isEscapedByte(name, at)) {
            bytes += QStringView(name).mid(from, at - from).toUtf8();
            bytes += char(name.at(at).unicode() - EscapeBase);
            from = at + 1;
        }
    }
    // After an escaped byte `from` is at least 1, so 0 means there was none.
    if (from == 0) {
        return QFile::encodeName(name);
    }
    return bytes + QStringView(name).mid(from).toUtf8();
}
