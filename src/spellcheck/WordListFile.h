#pragma once

#include <QString>
#include <QStringDecoder>

#include <functional>
#include <optional>

class QIODevice;
class WordStore;

// Reads the word list's items from a file as UTF-8. An item ends at a comma, a line end (CR LF, a
// lone CR or a lone LF) or the end of the file. Blanks and tabs before an item are skipped; an
// unquoted item loses its trailing blanks; an item that begins with a double quote runs to the
// next one, without both quotes, and whatever follows the closing quote up to the item's end is
// dropped. An empty line is an empty item.
class WordListReader
{
public:
    explicit WordListReader(QIODevice &file);

    // The next item, or nothing at the end of the file or at a read failure (a part-read item is
    // dropped then).
    std::optional<QString> next();

private:
    // True while a character is left to read, reading more of the file as needed.
    bool more();
    bool failed() const { return m_failed; }
    // Consumes the comma or line end that stands at the read position.
    void takeItemEnd();
    // Reads up to the next item end (not consumed), appending what it passes to `text`.
    void readToItemEnd(QString *text);

    QIODevice &m_file;
    QStringDecoder m_decoder;
    QString m_buffer;
    qsizetype m_pos = 0;
    bool m_atEnd = false;
    bool m_failed = false;
};

// Reads the word list at path into the store: at most MaxWordListItems items, each filed with
// FileWord, ending at the end of the file, a read failure or the first item whose bucket is full.
// `yield` runs before items 201, 402, 603 and so on; when it returns false the load stops at once.
// A file that can't be opened leaves the store as it was. Never shows a message.
void LoadDictionary(WordStore &store, const QString &path, const std::function<bool()> &yield);

constexpr int MaxWordListItems = 50000;
constexpr int ItemsPerYield = 201;

// Adds a word for good: appends the text upper-cased as a new line (CR LF) of the list at path,
// after a CR LF of its own when the file's last line lacks its line end, and files it in the store
// whether or not the write worked. Returns the system's description of a failed write; the file
// then stays as it was.
std::optional<QString> AppendWord(WordStore &store, const QString &path, const QString &text);
