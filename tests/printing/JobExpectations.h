#pragma once

#include "PclTokens.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>

// What the booklet stream must hold, written from the rules: the set-up, each side's halves in
// booklet order, the resets between and after the passes.
inline QStringList expectedWords(int realPages)
{
    const int pages = (realPages + 3) / 4 * 4;
    QStringList words { QStringLiteral("INIT") };
    int low = 1;
    int high = pages;
    const auto side = [&] {
        if (low <= realPages) {
            words.append(QStringLiteral("R%1").arg(low));
        }
        if (high <= realPages) {
            words.append(QStringLiteral("L%1").arg(high));
        }
        words.append(QStringLiteral("FF"));
        low += 2;
        high -= 2;
    };
    for (int s = 0; s < pages / 4; ++s) {
        side();
    }
    for (int i = 0; i < 10; ++i) {
        words << QStringLiteral("RESET") << QStringLiteral("INIT");
    }
    for (int s = 0; s < pages / 4; ++s) {
        side();
    }
    words.append(QStringLiteral("RESET"));
    for (int i = 0; i < 10; ++i) {
        words << QStringLiteral("INIT") << QStringLiteral("RESET");
    }
    return words;
}

// The set-up as the printer reads it: its commands one after another.
inline const QByteArray SetupBytes = setupCommands().join();

// The header of a page titled BOOK with both items: odd pages date | title | page item, even pages
// page item | title | date.
inline QByteArray bookHeader(int page, const QDate &date = QDate::currentDate())
{
    QByteArray line(80, ' ');
    const QByteArray item = "Page " + QByteArray::number(page);
    const QByteArray day = date.toString(QStringLiteral("MM-dd-yyyy")).toLatin1();
    line.replace(37, 4, "BOOK");
    if (page % 2 != 0) {
        line.replace(0, 10, day);
        line.replace(79 - item.size(), item.size(), item);
    } else {
        line.replace(0, item.size(), item);
        line.replace(69, 10, day);
    }
    return line + "\r\n\r\n";
}

inline QByteArray rightHalf(int page, const QByteArray &text)
{
    return "\x1b&f2y2X\x1b&a0r95C" + bookHeader(page) + text;
}

inline QByteArray leftHalf(int page, const QByteArray &text)
{
    return "\x1b&f1y2X\x1b&a0r0C" + bookHeader(page) + text;
}

inline QByteArray betweenPasses()
{
    return (QByteArray("\x1b"
                       "E")
        + SetupBytes)
        .repeated(10);
}

inline QByteArray afterPasses()
{
    return "\x1b"
           "E"
        + (SetupBytes
            + "\x1b"
              "E")
              .repeated(10);
}

// A document of n pages split by form feeds, page k reading "page k" on two lines.
inline QByteArray pagedDocument(int n)
{
    QByteArray bytes;
    for (int k = 1; k <= n; ++k) {
        bytes += "page " + QByteArray::number(k) + "\r\nline two\r\n";
        if (k < n) {
            bytes += '\f';
        }
    }
    return bytes;
}
