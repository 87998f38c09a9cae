#include "WordListFile.h"

#include "WordStore.h"
#include "platform/UpperCase.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <unistd.h>

namespace {

constexpr qint64 ChunkBytes = 64 * 1024;

const std::array<QChar, 3> ItemEnds = { u',', u'\r', u'\n' };

bool isLeadingSpace(QChar c)
{
    return c == u' ' || c == u'\t';
}

// True when the file is empty or its last byte ends a line, so a new line may follow at once.
bool endsWithLineEnd(const QString &path, qint64 size)
{
    if (size <= 0) {
        return true;
    }
    QFile file(path);
    char last = 0;
    if (!file.open(QIODevice::ReadOnly) || !file.seek(size - 1) || !file.getChar(&last)) {
        // Can't tell; add no line end of our own rather than risk an empty entry.
        return true;
    }
    return last == '\n' || last == '\r';
}

// A short write is tried again, so a failure reports the system's reason.
bool writeAll(QFile &file, const QByteArray &bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            return false;
        }
        done += written;
    }
    return true;
}

// Moves a file's read position past a hole at it, where a sparse file holds no data: a hole reads
// as NUL bytes, none of which ends an item or a quoted item.
void skipHole(QIODevice &device)
{
    auto *file = qobject_cast<QFile *>(&device);
    if (!file || file->handle() < 0) {
        return;
    }
    const qint64 at = file->pos();
    const off_t data = ::lseek(file->handle(), off_t(at), SEEK_DATA);
    if (data >= 0) {
        file->seek(qint64(data));
    } else if (errno == ENXIO) {
        // Nothing but the hole up to the end.
        file->seek(file->size());
    }
}

// The word as an item that reads back as exactly that word: in double quotes when it holds an item
// end or blanks that an unquoted item would lose. The word holds no double quote.
QString itemOf(const QString &word)
{
    const bool quoted = word.contains(u',') || word.contains(u'\r') || word.contains(u'\n')
        || (!word.isEmpty() && (isLeadingSpace(word.front()) || word.back() == u' '));
    return quoted ? u'"' + word + u'"' : word;
}

// Appends the item as the list's last line; the system's reason when that failed, the file then
// as it was.
std::optional<QString> appendLine(const QString &path, const QString &item)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        return QStringLiteral("Not a regular file");
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    const qint64 oldSize = file.size();
    QByteArray bytes;
    if (!endsWithLineEnd(path, oldSize)) {
        bytes += "\r\n";
    }
    bytes += item.toUtf8();
    bytes += "\r\n";
    if (!writeAll(file, bytes)) {
        const QString reason = file.errorString();
        // A part-written line would run into the next word added.
        file.resize(oldSize);
        return reason;
    }
    return std::nullopt;
}

} // namespace

WordListReader::WordListReader(QIODevice &file, std::function<bool()> yield)
    : m_file(file)
    , m_yield(std::move(yield))
    , m_decoder(QStringConverter::Utf8)
{
}

bool WordListReader::more()
{
    while (m_pos >= m_buffer.size()) {
        if (m_atEnd) {
            return false;
        }
        // A run this long may go on for gigabytes; the user is not kept waiting while it passes.
        const qint64 run = m_passed + m_buffer.size() - m_itemStart;
        if (run > MaxItemLength && m_yield && !m_yield()) {
            m_atEnd = true;
            m_failed = true;
            return false;
        }
        m_passed += m_buffer.size();
        if (m_tooLong) {
            skipHole(m_file);
        }
        QByteArray bytes(ChunkBytes, Qt::Uninitialized);
        const qint64 read = m_file.read(bytes.data(), ChunkBytes);
        if (read <= 0) {
            m_atEnd = true;
            m_failed = read < 0;
            return false;
        }
        bytes.truncate(read);
        m_buffer = m_decoder.decode(bytes);
        m_pos = 0;
        m_nextEnds.fill(-1);
    }
    return true;
}

void WordListReader::takeItemEnd()
{
    const QChar end = m_buffer.at(m_pos++);
    if (end == u'\r' && more() && m_buffer.at(m_pos) == u'\n') {
        ++m_pos;
    }
}

void WordListReader::keep(QString *text, QStringView part)
{
    if (m_tooLong || part.isEmpty()) {
        return;
    }
    if (text->size() + part.size() > MaxItemLength) {
        m_tooLong = true;
        *text = QString();
        return;
    }
    // Most items lie whole in the buffer: one exact allocation each.
    if (text->isEmpty()) {
        *text = part.toString();
    } else {
        text->append(part);
    }
}

qsizetype WordListReader::nextItemEnd()
{
    qsizetype end = m_buffer.size();
    for (size_t i = 0; i < ItemEnds.size(); ++i) {
        qsizetype &at = m_nextEnds[i];
        if (at < m_pos) {
            const qsizetype found = m_buffer.indexOf(ItemEnds[i], m_pos);
            at = found < 0 ? m_buffer.size() : found;
        }
        end = qMin(end, at);
    }
    return end;
}

void WordListReader::readToItemEnd(QString *text)
{
    while (more()) {
        const qsizetype from = m_pos;
        const qsizetype size = m_buffer.size();
        m_pos = nextItemEnd();
        if (text) {
            keep(text, QStringView(m_buffer).sliced(from, m_pos - from));
        }
        if (m_pos < size) {
            return;
        }
    }
}

void WordListReader::readQuoted(QString *text)
{
    ++m_pos;
    bool closed = false;
    while (!closed && more()) {
        const qsizetype quote = m_buffer.indexOf(u'"', m_pos);
        const qsizetype to = quote < 0 ? m_buffer.size() : quote;
        keep(text, QStringView(m_buffer).sliced(m_pos, to - m_pos));
        m_pos = quote < 0 ? to : quote + 1;
        closed = quote >= 0;
    }
}

std::optional<QString> WordListReader::next()
{
    for (;;) {
        m_itemStart = m_passed + m_pos;
        for (;; ++m_pos) {
            if (!more()) {
                return std::nullopt;
            }
            if (!isLeadingSpace(m_buffer.at(m_pos))) {
                break;
            }
        }

        QString item;
        if (m_buffer.at(m_pos) == u'"') {
            readQuoted(&item);
            readToItemEnd(nullptr);
        } else {
            readToItemEnd(&item);
            while (item.endsWith(u' ')) {
                item.chop(1);
            }
        }
        if (failed()) {
            return std::nullopt;
        }
        // What follows the item's end, a hole too, belongs to the next item.
        const bool tooLong = m_tooLong;
        m_tooLong = false;
        if (m_pos < m_buffer.size()) {
            takeItemEnd();
        }
        if (!tooLong) {
            return item;
        }
    }
}

void LoadDictionary(WordStore &store, const QString &path, const std::function<bool()> &yield)
{
    // Only a regular file is a word list; a FIFO would block start-up.
    if (!QFileInfo(path).isFile()) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    WordListReader reader(file, yield);
    for (int item = 1; item <= MaxWordListItems; ++item) {
        if (item % ItemsPerYield == 0 && !yield()) {
            return;
        }
        const std::optional<QString> text = reader.next();
        if (!text || !store.FileWord(*text)) {
            return;
        }
    }
}

std::optional<QString> AppendWord(WordStore &store, const QString &path, const QString &text)
{
    const QString word = ansiUpper(text);
    std::optional<QString> message;
    const QString nothingWritten
        = QStringLiteral(", which the word list can't keep, so nothing was written to the word "
                         "list file %1.")
              .arg(path);
    if (word.contains(u'"')) {
        // No item holds one whole: a quote in front opens a quoted item that would run on into
        // the words after it, and a quoted item ends at the next one.
        message = QStringLiteral("The word holds a double quote") + nothingWritten;
    } else if (word.size() > MaxItemLength) {
        message = QStringLiteral("The word is longer than %1 characters").arg(MaxItemLength)
            + nothingWritten;
    } else if (const std::optional<QString> reason = appendLine(path, itemOf(word))) {
        message
            = QStringLiteral("The word list file %1 could not be written: %2.").arg(path, *reason);
    }
    if (store.FileWord(word) && message) {
        *message += QStringLiteral("\n\nThe word is known for this run only.");
    }
    return message;
}
