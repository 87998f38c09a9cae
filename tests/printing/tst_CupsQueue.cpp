/*
 * Prints booklets to the queues of a private CUPS server and compares the bytes of each queued job
 * with what the same booklet yields in memory or in a file. Each of the two passes must arrive as
 * a job of its own, the first before the user is asked to turn the paper. One server is started
 * for all tests, and its job list keeps growing, so a test finds its own jobs by the number that
 * were there before. The last tests cover queues that take no job and a server that stops in the
 * middle of printing.
 */
#include "JobExpectations.h"
#include "PclTokens.h"
#include "PrintTestSupport.h"
#include "PrivateCupsd.h"
#include "printing/BookletJob.h"
#include "printing/PortChannels.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cups/cups.h>

#include <csignal>

namespace {

// Uses QueuedJob before it is defined, which is allowed because a mere declaration may return an
// incomplete type.
QList<struct QueuedJob> jobsOf(const char *queue);

// Counts the queue's jobs when the "Waiting" prompt shows.
class PromptDialogs : public ScriptedDialogs
{
public:
    MsgResult messageBox(
        const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon) override;
    // Stays -1 if the Waiting box never shows, which differs from a box shown while the queue was
    // empty.
    int jobsAtPrompt = -1;
};

struct QueuedJob
{
    int id;
    // The IPP job state as a plain number, as libcups reports it.
    int state;
};

// The file route: what openPrinterPort writes into a file, each pass's end noted, so that a
// queue's jobs can be laid beside the file pass by pass.
class FileRouteChannel : public PrinterChannel
{
public:
    // Opening can fail here like a direct call to openPrinterPort, and the failure passes on to
    // whoever asked for the channel. The list belongs to the test, since it is read after the job
    // has finished.
    FileRouteChannel(const QString &path, QList<qsizetype> &passEnds)
        : m_file(openPrinterPort(path))
        , m_passEnds(passEnds)
    {
    }
    void write(const QByteArray &bytes) override
    {
        m_file->write(bytes);
        // Grows only once the inner write has returned, so a write that throws is not counted.
        m_written += bytes.size();
    }
    void endPass() override
    {
        m_file->endPass();
        // Notes a position in the whole file, not the length of the pass. With passes of 300 and
        // 200 bytes the list reads 300, 500.
        m_passEnds.append(m_written);
    }
    void close() override { m_file->close(); }

private:
    std::unique_ptr<PrinterChannel> m_file;
    QList<qsizetype> &m_passEnds;
    qsizetype m_written = 0;
};

// n lines, each ended by CR LF.
QByteArray linesDocument(int n)
{
    QByteArray bytes;
    for (int k = 1; k <= n; ++k) {
        bytes += "line " + QByteArray::number(k) + "\r\n";
    }
    return bytes;
}

// The queue's jobs, oldest first.
QList<QueuedJob> jobsOf(const char *queue)
{
    cups_job_t *jobs = nullptr;
    // Asks for the jobs of all users and in all states, so finished jobs stay in the count. A
    // failed call returns -1; the loop then does not run and the caller sees an empty list instead
    // of an error.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
    QList<QueuedJob> found;
    for (int i = 0; i < count; ++i) {
        found.append({ jobs[i].id, int(jobs[i].state) });
    }
    cupsFreeJobs(count, jobs);
    // Ids rise with each new job, so this order is the order of creation. The tests depend on it
    // when they pick jobs by position.
    std::sort(found.begin(), found.end(),
        [](const QueuedJob &a, const QueuedJob &b) { return a.id < b.id; });
    return found;
}

MsgResult PromptDialogs::messageBox(
    const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon)
{
    if (title == QLatin1String("Waiting")) {
        // Asks the server while the job is still waiting for its answer, so no part of the second
        // pass can be in the count.
        jobsAtPrompt = int(jobsOf("booklet").size());
    }
    return ScriptedDialogs::messageBox(text, title, buttons, icon);
}

} // namespace

class TestCupsQueue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void bookletArrivesAsOneJobPerPass_data();
    void bookletArrivesAsOneJobPerPass();
    void jobsHoldWhatTheFileRouteWrites_data();
    void jobsHoldWhatTheFileRouteWrites();
    void queueFailures_data();
    void queueFailures();
    // Last: it stops the server.
    void serverGoneMidJobFailsTheStep();

private:
    std::unique_ptr<PrivateCupsd> m_cupsd;
    QTemporaryDir m_dir;
    int m_jobsSeen = 0;
};

void TestCupsQueue::initTestCase()
{
    // When this function fails, QtTest runs none of the tests, so a machine without the server
    // reports one clear cause.
    QVERIFY2(QFile::exists(QStringLiteral("/usr/sbin/cupsd")), "cupsd (cups-daemon) is missing");
    m_cupsd = std::make_unique<PrivateCupsd>();
    QString failure;
    QVERIFY2(m_cupsd->start(failure), qPrintable(failure));
}

void TestCupsQueue::cleanupTestCase()
{
    m_cupsd.reset();
    // libcups finds its server through this variable. Once the private server is gone, the
    // variable would point at nothing.
    qunsetenv("CUPS_SERVER");
}

void TestCupsQueue::bookletArrivesAsOneJobPerPass_data()
{
    QTest::addColumn<int>("pages");
    QTest::newRow("1 page") << 1;
    QTest::newRow("5 pages") << 5;
    QTest::newRow("12 pages") << 12;
}

void TestCupsQueue::bookletArrivesAsOneJobPerPass()
{
    QFETCH(int, pages);
    const QString saved
        = writeTestFile(m_dir.filePath(QStringLiteral("book.txt")), pagedDocument(pages));
    RecordingHost host;
    // A first run into memory supplies the bytes to compare with. Its passes are split at the same
    // calls that end a job on the queue.
    MemoryChannel memory;
    {
        ScriptedDialogs dialogs;
        dialogs.answerMessage(MsgResult::OK);
        BookletJob(saved, host, [&] { return std::make_unique<ForwardingChannel>(memory); }).run();
    }
    PromptDialogs dialogs;
    dialogs.answerMessage(MsgResult::OK);
    BookletJob job(saved, host, [&] { return openPrinterPort(QStringLiteral("cups:booklet")); });
    QCOMPARE(job.run(), BookletJob::Outcome::Completed);
    QCOMPARE(dialogs.messages().size(), 1);
    // The first pass was a finished job before the user was asked to turn the paper.
    QCOMPARE(dialogs.jobsAtPrompt, m_jobsSeen + 1);

    QList<QueuedJob> jobs;
    // The list is fetched again at every try, so the last successful try leaves it filled for the
    // lines below.
    QTRY_VERIFY_WITH_TIMEOUT((jobs = jobsOf("booklet")).size() == m_jobsSeen + 2, 20000);
    const QueuedJob first = jobs.at(m_jobsSeen);
    const QueuedJob second = jobs.at(m_jobsSeen + 1);
    // Raised before the comparisons, because a failed one leaves the function at once and the next
    // row would then count from the wrong place.
    m_jobsSeen += 2;
    QCOMPARE(m_cupsd->jobBytes(first.id), memory.passes.at(0));
    QCOMPARE(m_cupsd->jobBytes(second.id), memory.passes.at(1));
    // Both jobs together make up the whole stream, so no byte was sent outside the two passes.
    QCOMPARE(m_cupsd->jobBytes(first.id) + m_cupsd->jobBytes(second.id), memory.bytes_);
    QCOMPARE(describeStream(memory.bytes_), expectedWords(pages));
    // Turns an id into a position, which holds while the queue's ids have no gaps: with ids 1 to
    // 4, job 4 is at position 3. Completed is the highest of the IPP job states, above cancelled
    // and aborted, so only a job that went through passes.
    QTRY_VERIFY_WITH_TIMEOUT(
        jobsOf("booklet").at(second.id - jobs.first().id).state >= IPP_JSTATE_COMPLETED, 20000);
}

void TestCupsQueue::jobsHoldWhatTheFileRouteWrites_data()
{
    QTest::addColumn<QByteArray>("document");
    // Pages that exist but hold no bytes.
    QTest::newRow("a leading form feed") << "\f" + pagedDocument(3);
    QTest::newRow("two form feeds in a row") << QByteArray("page 1\r\n\f\fpage 3\r\n");
    QTest::newRow("exactly 66 lines: an empty last page") << linesDocument(66);
    QTest::newRow("an empty file") << QByteArray();
    QTest::newRow("form feeds alone") << QByteArray("\f\f\f\f\f");
    // The last page of each is empty too.
    for (const int pages : { 8, 20, 100, 300, 500 }) {
        QTest::addRow("%d pages of 66 lines", pages) << linesDocument(66 * pages);
    }
    QTest::newRow("500 pages split by form feeds") << pagedDocument(500);
}

void TestCupsQueue::jobsHoldWhatTheFileRouteWrites()
{
    QFETCH(QByteArray, document);
    const QString saved = writeTestFile(m_dir.filePath(QStringLiteral("book.txt")), document);
    RecordingHost host;
    const QString file = m_dir.filePath(QStringLiteral("booklet.pcl"));
    QList<qsizetype> passEnds;
    {
        ScriptedDialogs dialogs;
        dialogs.answerMessage(MsgResult::OK);
        BookletJob job(
            saved, host, [&] { return std::make_unique<FileRouteChannel>(file, passEnds); });
        QCOMPARE(job.run(), BookletJob::Outcome::Completed);
    }
    const QByteArray written = testFileBytes(file);
    QCOMPARE(passEnds.size(), 2);
    // The second pass has to end at the end of the file. Otherwise the split below would count
    // later bytes as part of it.
    QCOMPARE(passEnds.at(1), written.size());
    const QByteArray firstPass = written.left(passEnds.at(0));
    const QByteArray secondPass = written.mid(passEnds.at(0));

    // Counted afresh here, so the test does not depend on how far earlier rows got.
    const qsizetype before = jobsOf("booklet").size();
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgResult::OK);
    BookletJob job(saved, host, [&] { return openPrinterPort(QStringLiteral("cups:booklet")); });
    QCOMPARE(job.run(), BookletJob::Outcome::Completed);
    // The "Waiting" prompt alone: no failure was shown.
    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(dialogs.messages().at(0).title, QStringLiteral("Waiting"));

    QList<QueuedJob> jobs;
    QTRY_VERIFY_WITH_TIMEOUT((jobs = jobsOf("booklet")).size() == before + 2, 20000);
    // Keeps the shared count in step with the queue for any test that still relies on it.
    m_jobsSeen = int(jobs.size());
    const QByteArray firstJob = m_cupsd->jobBytes(jobs.at(before).id);
    const QByteArray secondJob = m_cupsd->jobBytes(jobs.at(before + 1).id);
    // Sizes come first, so a missing tail shows as two numbers. The contents are then compared as
    // a plain yes or no, without printing long streams.
    QCOMPARE(firstJob.size(), firstPass.size());
    QCOMPARE(secondJob.size(), secondPass.size());
    QVERIFY(firstJob == firstPass);
    QVERIFY(secondJob == secondPass);
}

void TestCupsQueue::queueFailures_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("text");
    // The two failures stay distinct for the user: a queue that does not exist is an unavailable
    // device, one that turns jobs away is a printer error.
    QTest::newRow("unknown queue: 68") << "cups:no-such-queue"
                                       << "*** Error ***\r\nDevice is unavailable.";
    QTest::newRow("a queue that refuses jobs: 482") << "cups:refusing"
                                                    << "*** Error ***\r\nPrinter error.";
}

void TestCupsQueue::queueFailures()
{
    QFETCH(QString, destination);
    QFETCH(QString, text);
    const QString saved
        = writeTestFile(m_dir.filePath(QStringLiteral("book.txt")), pagedDocument(3));
    RecordingHost host;
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgResult::Cancel);
    BookletJob job(saved, host, [&] { return openPrinterPort(destination); });
    QCOMPARE(job.run(), BookletJob::Outcome::Cancelled);
    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(dialogs.messages().at(0).text, text);
    QCOMPARE(dialogs.messages().at(0).title, QStringLiteral("ERROR"));
    // A refused booklet must not leave an empty or half-filled job behind.
    QVERIFY(jobsOf("refusing").isEmpty());
}

void TestCupsQueue::serverGoneMidJobFailsTheStep()
{
    const QString saved
        = writeTestFile(m_dir.filePath(QStringLiteral("book.txt")), pagedDocument(8));
    RecordingHost host;
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgResult::Cancel);
    // Writes pass to the queue; the server ends before the 30th.
    class StoppingChannel : public PrinterChannel
    {
    public:
        StoppingChannel(std::unique_ptr<PrinterChannel> queue, PrivateCupsd &server)
            : m_queue(std::move(queue))
            , m_server(server)
        {
        }
        void write(const QByteArray &bytes) override
        {
            // The count goes up before the bytes are passed on, so 29 writes reach a running
            // server and the 30th finds it stopped.
            if (++m_writes == 30) {
                m_server.stop();
            }
            m_queue->write(bytes);
        }
        void endPass() override { m_queue->endPass(); }
        void close() override { m_queue->close(); }

    private:
        std::unique_ptr<PrinterChannel> m_queue;
        PrivateCupsd &m_server;
        int m_writes = 0;
    };
    BookletJob job(saved, host, [&] {
        return std::make_unique<StoppingChannel>(
            openPrinterPort(QStringLiteral("cups:booklet")), *m_cupsd);
    });
    QCOMPARE(job.run(), BookletJob::Outcome::Cancelled);
    // Shows that the 30th write was really reached. Without it a failure for some other reason
    // could pass as the one meant here.
    QVERIFY(!m_cupsd->running());
    QCOMPARE(dialogs.messages().size(), 1);
    // libcups buffers what is written: the loss shows at a write (57) or when the pass's job is
    // finished (482).
    const QStringList texts { QStringLiteral(
                                  "*** Error ***\r\nDevice Input/Output Error (Check Printer!)."),
        QStringLiteral("*** Error ***\r\nPrinter error.") };
    QVERIFY2(
        texts.contains(dialogs.messages().at(0).text), qPrintable(dialogs.messages().at(0).text));
    // Writing to a connection whose other end is gone raises SIGPIPE. A signal that was blocked at
    // that moment stays pending and would by default end the process once unblocked, so none may
    // be left here.
    sigset_t pending;
    sigpending(&pending);
    QVERIFY(!sigismember(&pending, SIGPIPE));
}

QTEST_MAIN(TestCupsQueue)
#include "tst_CupsQueue.moc"
