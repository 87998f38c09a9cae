/*
 * Decides how far a scan's piece of text reaches and which part of it is the word to look up. A
 * piece is first grown to a blank or line feed, then trimmed of its line end and closing mark, and
 * last stripped of blanks for showing.
 */
#include "ScanText.h"

namespace {

bool isTrailingMark(QChar c)
{
    return c == u'.' || c == u'!' || c == u':' || c == u',' || c == u';';
}

bool endsInMark(QStringView text)
{
    const QStringView word = shownWord(text);
    return !word.isEmpty() && isTrailingMark(word.back());
}

} // namespace

qsizetype grownLength(QStringView rest)
{
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (rest[i] == u' ' || rest[i] == u'\n') {
            return i + 1;
        }
    }
    return rest.size();
}

qsizetype trimmedLength(QStringView grown)
{
    qsizetype length = grown.size();
    if (length == 0) {
        return 0;
    }
    if (grown.back() == u'\n') {
        if (length > 1) {
            // Drops the CR with the LF: "word." and CR LF make 7 characters, cut to 5 here and to
            // 4 by the mark test below. A lone line feed is kept.
            length -= 2;
        }
    } else if (grown.back() == u' ' && endsInMark(grown)) {
        // "word, " goes from 6 to 4, while "word " has no mark and keeps its blank.
        length -= 2;
    }
    if (endsInMark(grown.first(length))) {
        length -= 1;
    }
    return length;
}

QStringView shownWord(QStringView trimmed)
{
    qsizetype length = trimmed.size();
    while (length > 0 && trimmed[length - 1] == u' ') {
        --length;
    }
    return trimmed.first(length);
}

bool isSkipped(QStringView trimmed)
{
    // A piece ends at its first blank, so one that begins with a blank is that blank alone.
    return trimmed.isEmpty() || trimmed.front() == u' ';
}

bool isKnownWithoutLookup(QStringView word)
{
    if (word.isEmpty()) {
        return false;
    }
    const QChar first = word.front();
    return first == u'\n' || first == u'\r' || first == u'\t' || first == u' ';
}
