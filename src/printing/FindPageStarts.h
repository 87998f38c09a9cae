#pragma once

#include <QtGlobal>

#include <array>

class QIODevice;
class QString;

// The page-start table of one booklet job. Entry k (1 to PageCount) is the position of page k's
// first byte, the file's first byte being position 1; entry PageCount + 1 is the end marker, one
// past the last page's last byte; every other entry is 0.
struct PageTable
{
    static constexpr int MaxPages = 512;

    std::array<qint32, MaxPages + 2> PageStarts {};
    qint16 PageCount = 0;

    // Page k exists when the entry after it is set: its bytes are [PageStarts(k), PageStarts(k+1)).
    bool exists(int page) const;
    qint32 length(int page) const { return PageStarts[page + 1] - PageStarts[page]; }
};

// Divides a file into pages: a page ends after its 66th line feed or at a form feed, whichever
// comes first, and the byte that ends it belongs to it. Reads one chunk of 16384 bytes at a time
// and yields to the message loop between the steps of its scan. A 513th page shows the "Notice"
// box and the first 512 pages are kept.
class FindPageStarts
{
public:
    static constexpr int ChunkSize = 16384;
    static constexpr int LinesPerPage = 66;

    explicit FindPageStarts(PageTable &table);

    // Scans a device open for reading from its current position. A failed read throws
    // PrintFailure.
    void scan(QIODevice &file);

private:
    // A new page begins at position s; false once the table is full.
    bool beginPage(qint32 s);

    PageTable &m_table;
};

// The pagination of the file at path: opened, scanned and closed on every way out. A file that
// can't be opened or read throws PrintFailure with its code.
void paginateFile(const QString &path, PageTable &table);
