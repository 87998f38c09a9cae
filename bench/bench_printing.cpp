#include "BenchTiming.h"
#include "benches.h"

#include "printing/BookletJob.h"
#include "printing/FindPageStarts.h"
#include "printing/PortChannels.h"
#include "printing/PrintTestSupport.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

constexpr int Runs = 9;

// Lines of `width` characters and CR LF, until `bytes` bytes.
QByteArray linesFile(int width, qsizetype bytes)
{
    QByteArray line(width, 'x');
    line += "\r\n";
    QByteArray all;
    all.reserve(bytes);
    while (all.size() + line.size() <= bytes) {
        all += line;
    }
    all += QByteArray(bytes - all.size(), 'y');
    return all;
}

} // namespace

// The pagination of a 3,000,000-byte file beside a bare loop reading it in the same chunks and
// finding its line feeds with memchr (goal: within 2 times); the whole booklet job of a 512-page
// file into a file beside reading and writing its bytes once (goal: under 1 s, within 10 times).
class PrintingBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void paginationFloor();
    void pagination();
    void jobFloor();
    void job();
    void goals();

private:
    QTemporaryDir m_dir;
    QString m_large;
    QString m_book;
    QString m_out;
    double m_paginationFloor = 0;
    double m_pagination = 0;
    double m_jobFloor = 0;
    double m_job = 0;
};

void PrintingBench::initTestCase()
{
    m_large = m_dir.filePath(QStringLiteral("large.txt"));
    m_book = m_dir.filePath(QStringLiteral("book.txt"));
    m_out = m_dir.filePath(QStringLiteral("out.pcl"));
    // About 494 pages: under the 512-page limit, so the whole file is scanned. The book is 512
    // pages, its last line without a line end so that no 513th page begins.
    for (const auto &[path, bytes] : { std::pair { m_large, linesFile(90, 3000000) },
             std::pair { m_book, linesFile(80, 82 * 66 * 512 - 2) } }) {
        QCOMPARE(QFileInfo(writeTestFile(path, bytes)).size(), qint64(bytes.size()));
    }
}

void PrintingBench::paginationFloor()
{
    qint64 lineFeeds = 0;
    m_paginationFloor = medianMs(Runs, [&] {
        QFile file(m_large);
        file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        char chunk[FindPageStarts::ChunkSize];
        lineFeeds = 0;
        for (qint64 got; (got = file.read(chunk, sizeof chunk)) > 0;) {
            const char *p = chunk;
            const char *const end = chunk + got;
            while ((p = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p))))) {
                ++lineFeeds;
                ++p;
            }
        }
    });
    QCOMPARE(lineFeeds, qint64(3000000 / 92));
    QTest::setBenchmarkResult(m_paginationFloor, QTest::WalltimeMilliseconds);
}

void PrintingBench::pagination()
{
    PageTable table;
    m_pagination = medianMs(Runs, [&] { paginateFile(m_large, table); });
    QCOMPARE(table.PageCount, qint16((3000000 / 92 + 65) / 66));
    QTest::setBenchmarkResult(m_pagination, QTest::WalltimeMilliseconds);
}

void PrintingBench::jobFloor()
{
    m_jobFloor = medianMs(Runs, [&] {
        QFile in(m_book);
        in.open(QIODevice::ReadOnly);
        QFile out(m_out);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(in.readAll());
    });
    QTest::setBenchmarkResult(m_jobFloor, QTest::WalltimeMilliseconds);
}

void PrintingBench::job()
{
    RecordingHost host;
    m_job = medianMs(Runs, [&] {
        ScriptedDialogs dialogs;
        dialogs.answerMessage(MsgResult::OK);
        BookletJob job(m_book, host, [&] { return openPrinterPort(m_out); });
        QCOMPARE(job.run(), BookletJob::Outcome::Completed);
    });
    QVERIFY(QFileInfo(m_out).size() > QFileInfo(m_book).size());
    QTest::setBenchmarkResult(m_job, QTest::WalltimeMilliseconds);
}

void PrintingBench::goals()
{
    qInfo("pagination %.1f ms, floor %.1f ms: %.2f times (goal 2)", m_pagination, m_paginationFloor,
        m_pagination / m_paginationFloor);
    qInfo("512-page job %.1f ms, floor %.1f ms: %.2f times (goal 10, under 1000 ms)", m_job,
        m_jobFloor, m_job / m_jobFloor);
}

QObject *createPrintingBench()
{
    return new PrintingBench;
}

#include "bench_printing.moc"
