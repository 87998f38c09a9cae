#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A small PCL 5 reader for the tests: splits a stream into escape sequences, text and form feeds.
struct PclToken
{
    enum Kind { Escape, Text, FormFeed };
    Kind kind;
    QByteArray bytes; // the whole sequence, ESC included, or the text
};

inline QList<PclToken> pclTokens(const QByteArray &stream)
{
    QList<PclToken> tokens;
    qsizetype i = 0;
    const auto at = [&](qsizetype k) { return k < stream.size() ? uchar(stream[k]) : 0; };
    while (i < stream.size()) {
        const uchar c = at(i);
        if (c == 0x1b) {
            qsizetype end = i + 1;
            const uchar first = at(end);
            if (first >= 33 && first <= 47) {
                // Parameterised: a group character, then values each closed by a parameter
                // character; an upper-case one ends the sequence.
                end += 2;
                for (;;) {
                    while (end < stream.size()
                        && (std::isdigit(at(end)) || at(end) == '.' || at(end) == '+'
                            || at(end) == '-')) {
                        ++end;
                    }
                    const uchar parameter = at(end++);
                    if (parameter < 'a' || parameter > 'z') {
                        break;
                    }
                }
            } else {
                end += 1;
            }
            tokens.append({ PclToken::Escape, stream.mid(i, end - i) });
            i = end;
        } else if (c == '\f') {
            tokens.append({ PclToken::FormFeed, "\f" });
            ++i;
        } else {
            qsizetype end = i;
            while (end < stream.size() && at(end) != 0x1b && at(end) != '\f') {
                ++end;
            }
            tokens.append({ PclToken::Text, stream.mid(i, end - i) });
            i = end;
        }
    }
    return tokens;
}

// The seventeen commands of the printer set-up, as the printer reads them.
inline QList<QByteArray> setupCommands()
{
    return { "\x1b"
             "E",
        "\x1b&l1o5.45C", "\x1b(s0p16.66H", "\x1b&l0L", "\x1b&l2E", "\x1b&f1Y", "\x1b&f0X",
        "\x1b"
        "9",
        "\x1b&a0l80M", "\x1b&f1y1X", "\x1b&f1y9X", "\x1b&f2Y", "\x1b&f0X",
        "\x1b"
        "9",
        "\x1b&a95l175M", "\x1b&f2y1X", "\x1b&f2y9X" };
}

// A stream told as words: INIT for the seventeen set-up commands, RESET for a lone ESC "E",
// R<n> / L<n> for a right / left half carrying page n (macro, cursor move and a header naming the
// page), FF for a form feed. Anything else shows as its bytes, so a mismatch is easy to read.
inline QStringList describeStream(const QByteArray &stream)
{
    const QList<PclToken> tokens = pclTokens(stream);
    const QList<QByteArray> setup = setupCommands();
    QStringList words;
    qsizetype i = 0;
    const auto matchesSetup = [&](qsizetype from) {
        if (from + setup.size() > tokens.size()) {
            return false;
        }
        for (qsizetype k = 0; k < setup.size(); ++k) {
            if (tokens[from + k].bytes != setup[k]) {
                return false;
            }
        }
        return true;
    };
    while (i < tokens.size()) {
        const PclToken &token = tokens[i];
        if (matchesSetup(i)) {
            words.append(QStringLiteral("INIT"));
            i += setup.size();
        } else if (token.bytes
            == "\x1b"
               "E") {
            words.append(QStringLiteral("RESET"));
            ++i;
        } else if (token.kind == PclToken::FormFeed) {
            words.append(QStringLiteral("FF"));
            ++i;
        } else if ((token.bytes == "\x1b&f2y2X" || token.bytes == "\x1b&f1y2X")
            && i + 2 < tokens.size() && tokens[i + 2].kind == PclToken::Text) {
            const bool right = token.bytes == "\x1b&f2y2X";
            const QByteArray cursor = right ? "\x1b&a0r95C" : "\x1b&a0r0C";
            const QByteArray header = tokens[i + 2].bytes.left(80);
            const qsizetype at = header.indexOf("Page ");
            if (tokens[i + 1].bytes != cursor || at < 0) {
                words.append(QString::fromLatin1(token.bytes.toPercentEncoding()));
                ++i;
                continue;
            }
            const int page = header.mid(at + 5).split(' ').constFirst().toInt();
            words.append(QStringLiteral("%1%2").arg(right ? 'R' : 'L').arg(page));
            i += 3;
        } else {
            words.append(QString::fromLatin1(token.bytes.toPercentEncoding()));
            ++i;
        }
    }
    return words;
}
