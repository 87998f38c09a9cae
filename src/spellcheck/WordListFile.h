#pragma once

#include <QString>
#include <QStringDecoder>

#include <array>
#include <functional>
#include <optional>

class QIODevice;
class WordStore;

// Reads the word list's items from a file as UTF-8. An item ends at a comma, a line end (CR LF, a
// lone CR or a lone LF) or the end of the file. Blanks and tabs before an item are skipped; an
// unquoted item loses its trailing blanks; an item that begins with a double quote runs to the
// next one, without both quotes, and whatever follows the closing quote up to the item's end is
// dropped. An empty line is an empty item. An item longer than MaxItemLength is no word: it is
// passed over as it is read, never held whole.
class WordListReader
{
public:
    // `yield` runs at every chunk read while the reader passes over a run of more than
    // MaxItemLength characters (an over-long item and the blanks before it); when it returns
    // false, reading stops as at a read failure.
    explicit WordListReader(QIODevice &file, std::function<bool()> yield = {});

    // The next item, or nothing at the end of the file or at a read failure (a part-read item is
    // dropped then). Over-long items are skipped.
    std::optional<QString> next();

private:
    // True while a character is left to read, reading more of the file as needed.
    bool more();
    bool failed() const { return m_failed; }
    // Consumes the comma or line end that stands at the read position.
    void takeItemEnd();
    // Where the next comma or line end stands at or after the read position, or the buffer's end.
    qsizetype nextItemEnd();
    // Reads up to the next item end (not consumed), keeping what it passes in `text`.
    void readToItemEnd(QString *text);
    // Reads a quoted item's text up to and past its closing quote, keeping it in `text`.
    void readQuoted(QString *text);
    // Adds part of the item to `text`, or marks the item too long and lets its text go.
    void keep(QString *text, QStringView part);

    QIODevice &m_file;
    std::function<bool()> m_yield;
    QStringDecoder m_decoder;
    QString m_buffer;
    qsizetype m_pos = 0;
    // Where each kind of item end (comma, CR, LF) was last found in the buffer, searched for
    // again only once the read position has passed it; -1 before the first search.
    std::array<qsizetype, 3> m_nextEnds = { -1, -1, -1 };
    // Characters of the buffers read before this one, and where the item being read began, so
    // that a run can be measured across buffers.
    qint64 m_passed = 0;
    qint64 m_itemStart = 0;
    bool m_tooLong = false;
    bool m_atEnd = false;
    bool m_failed = false;
};

// No word is longer; an item of the list that is longer is skipped, and Add refuses to write one.
constexpr int MaxItemLength = 1000;

// Reads the word list at path into the store: at most MaxWordListItems items, each filed with
// FileWord, ending at the end of the file, a read failure or the first item whose bucket is full.
// `yield` runs before items 201, 402, 603 and so on, and while the reader passes over an over-long
// item; when it returns false the load stops at once.
// A file that can't be opened leaves the store as it was. Never shows a message.
void LoadDictionary(WordStore &store, const QString &path, const std::function<bool()> &yield);

constexpr int MaxWordListItems = 50000;
constexpr int ItemsPerYield = 201;

// Adds a word for good: appends the text upper-cased as a new line (CR LF) of the list at path,
// after a CR LF of its own when the file's last line lacks its line end, and files it in the store
// whether or not it was written. The line reads back as that one word and changes how nothing
// else reads: a word with a comma, a line break or blanks the reader would drop goes in double
// quotes; a word holding a double quote, or longer than MaxItemLength, is not written at all.
// Returns the message for the user when the word was not written; the file then stays as it was.
std::optional<QString> AppendWord(WordStore &store, const QString &path, const QString &text);
