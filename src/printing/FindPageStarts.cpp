/*
 * Builds the page table in one pass over the file, chunk by chunk. scan() looks for the byte that
 * ends each page and beginPage() records the position after it. The line count and chunkStart
 * outlive a chunk, so a page may span several.
 */
#include "FindPageStarts.h"

#include "PrintErrors.h"
#include "SavedFile.h"

#include "platform/Dialogs.h"

#include <QIODevice>

#include <cstring>

bool PageTable::exists(int page) const
{
    // The range is tested first, which keeps page + 1 within the array's 514 entries.
    return page >= 1 && page <= MaxPages && PageStarts[page + 1] != 0;
}

FindPageStarts::FindPageStarts(PageTable &table)
    : m_table(table)
{
}

bool FindPageStarts::beginPage(qint32 s)
{
    if (m_table.PageCount == PageTable::MaxPages) {
        msgBox(QStringLiteral("Too may pages - printing only 512."), MsgButtons::OK, MsgIcon::None,
            QStringLiteral("Notice"));
        // The 513th page's start serves as the end marker, giving page 512 its length.
        m_table.PageStarts[PageTable::MaxPages + 1] = s;
        return false;
    }
    ++m_table.PageCount;
    m_table.PageStarts[m_table.PageCount] = s;
    return true;
}

void FindPageStarts::scan(QIODevice &file)
{
    jobYield();
    // Clearing the table lets a retried scan start afresh. Page 1 is there from the outset, so an
    // empty file has one page of length 0.
    m_table.PageStarts.fill(0);
    m_table.PageCount = 1;
    m_table.PageStarts[1] = 1;
    int lines = 0;
    qint32 chunkStart = 1;
    char chunk[ChunkSize];
    for (;;) {
        jobYield();
        const qint64 got = file.read(chunk, ChunkSize);
        if (got < 0) {
            throw PrintFailure { PrintError::DeviceIO };
        }
        if (got == 0) {
            break;
        }
        const char *const end = chunk + got;
        // The next form feed is looked up again only once the scan has passed it, so a chunk
        // without one is searched once, not once per line.
        const char *p = chunk;
        const char *formFeed = nullptr;
        bool formFeedKnown = false;
        while (p < end) {
            jobYield();
            if (!formFeedKnown || (formFeed && formFeed < p)) {
                formFeed = static_cast<const char *>(std::memchr(p, '\f', size_t(end - p)));
                formFeedKnown = true;
            }
            // The search stops at the form feed, so line feeds beyond it are not counted towards
            // this page.
            const char *lineFeed = static_cast<const char *>(
                std::memchr(p, '\n', size_t((formFeed ? formFeed : end) - p)));
            const char *ending = nullptr;
            if (formFeed && !lineFeed) {
                lines = 0;
                ending = formFeed;
            } else if (!lineFeed) {
                // The chunk's rest is an unfinished line; its line feed is counted when a later
                // chunk brings it.
                break;
            } else if (++lines == LinesPerPage) {
                lines = 0;
                ending = lineFeed;
            }
            const char *next = (ending ? ending : lineFeed) + 1;
            if (ending) {
                jobYield();
                // Positions count from 1: a form feed at index 9 of the first chunk makes next -
                // chunk 10, and the new page starts at 11.
                if (!beginPage(chunkStart + qint32(next - chunk))) {
                    jobYield();
                    return;
                }
            }
            p = next;
        }
        chunkStart += qint32(got);
    }
    m_table.PageStarts[m_table.PageCount + 1] = chunkStart;
    jobYield();
}

void paginateFile(const QString &path, PageTable &table)
{
    SavedFile file(path);
    FindPageStarts(table).scan(file.device());
}
