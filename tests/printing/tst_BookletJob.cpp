/*
 * Runs booklet jobs without a printer and checks what comes out: the bytes, the message boxes, the
 * status texts and the files left open. The usual path saves a document, scripts the answers to
 * the boxes, runs the job into a channel held in memory, and then reads the channel, the dialogs
 * and the recording host. Answers have to be scripted before the run, because the job asks for
 * them while it prints. Other tests make the port, the saved file or one chosen write fail, and
 * check that OK repeats the failed step and that Cancel ends the job.
 */
#include "JobExpectations.h"
#include "PclTokens.h"
#include "PrintTestSupport.h"
#include "printing/BookletJob.h"
#include "printing/PortChannels.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Records the order of what the job did: the boxes it showed and the passes it ended.
class LoggingDialogs : public ScriptedDialogs
{
public:
    // The title is on record before the job gets its answer, so a write that follows the box
    // already finds it in the log. firstPassEndsBeforeTheWaitingPrompt relies on that.
    MsgResult messageBox(
        const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon) override
    {
        log.append(QStringLiteral("box ") + title);
        return ScriptedDialogs::messageBox(text, title, buttons, icon);
    }
    QStringList log;
};

const QString ErrorTitle = QStringLiteral("ERROR");

} // namespace

// QtTest runs the private slots as tests, and a slot ending in _data fills the table of rows for
// the test of the same name. One object serves all of them, so what a test changes in the members
// stays until init() replaces it.
class TestBookletJob : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void structure_data();
    void structure();
    void onePageByteForByte();
    void fivePagesByteForByte();
    void pageTextsStopAtTheirFormFeed();
    void statusTexts();
    void firstPassEndsBeforeTheWaitingPrompt();
    void stepRunsAgainAfterOk_data();
    void stepRunsAgainAfterOk();
    void portThatFailsOnceIsOpenedAgain();
    void portFailures_data();
    void portFailures();
    void savedFileFailures_data();
    void savedFileFailures();
    void cancelInTheErrorBoxEndsTheJob();
    void fileChannelGetsTheSameStream();

private:
    QString savedFile(const QByteArray &bytes);
    BookletJob::Outcome runJob(const QString &path, MemoryChannel &channel, int *opens = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingHost m_host;
};

void TestBookletJob::init()
{
    // Replacing the pointer also removes the folder of the test before. QtTest calls init() anew
    // for each row, but only after the test's _data function has run.
    m_dir = std::make_unique<QTemporaryDir>();
    // Ends and statuses add up in the host, so the checks for exactly one end need a fresh one.
    m_host = RecordingHost {};
}

QString TestBookletJob::savedFile(const QByteArray &bytes)
{
    // The name is fixed, so a second call within one test writes to the same path.
    return writeTestFile(m_dir->filePath(QStringLiteral("book.txt")), bytes);
}

BookletJob::Outcome TestBookletJob::runJob(const QString &path, MemoryChannel &channel, int *opens)
{
    // The job owns the channel its opener returns, but the tests read the bytes when the job is
    // already gone. The opener therefore hands out a ForwardingChannel around the caller's
    // MemoryChannel, which must outlive this call.
    BookletJob job(path, m_host, [&channel, opens] {
        if (opens) {
            ++*opens;
        }
        return std::make_unique<ForwardingChannel>(channel);
    });
    return job.run();
}

void TestBookletJob::structure_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("words");

    // Eight pages fill two sheets, and the two halves of a side add up to 9: the first pass prints
    // 1 with 8 and 3 with 6, the second 5 with 4 and 7 with 2. Each side ends with one FF.
    QStringList eight { "INIT", "R1", "L8", "FF", "R3", "L6", "FF" };
    // The INIT from the set-up is still in force here, so each pair starts with RESET, and the
    // tenth pair leaves an INIT standing for the second pass.
    for (int i = 0; i < 10; ++i) {
        eight << "RESET"
              << "INIT";
    }
    eight << "R5"
          << "L4"
          << "FF"
          << "R7"
          << "L2"
          << "FF"
          << "RESET";
    // The second pass has just closed with a RESET, so these pairs run the other way round and the
    // stream ends on a RESET.
    for (int i = 0; i < 10; ++i) {
        eight << "INIT"
              << "RESET";
    }
    QTest::newRow("8 pages, written out word for word") << 8 << eight;
    // These rows take their list from the helper expectedWords. 1, 5 and 13 are not multiples of
    // four, so some halves have no page.
    QTest::newRow("1 page") << 1 << expectedWords(1);
    QTest::newRow("5 pages") << 5 << expectedWords(5);
    QTest::newRow("12 pages") << 12 << expectedWords(12);
    QTest::newRow("13 pages") << 13 << expectedWords(13);
}

void TestBookletJob::structure()
{
    QFETCH(int, pages);
    QFETCH(QStringList, words);
    LoggingDialogs dialogs;
    dialogs.answerMessage(MsgResult::OK);
    MemoryChannel channel;
    QCOMPARE(runJob(savedFile(pagedDocument(pages)), channel), BookletJob::Outcome::Completed);
    QCOMPARE(describeStream(channel.bytes_), words);
    QCOMPARE(dialogs.log, QStringList { "box Waiting" });
    QCOMPARE(m_host.ended, 1);
    QCOMPARE(channel.closes, 1);
    // An answer left over would mean that the job asked less often than the script expects.
    QVERIFY(dialogs.allAnswered());

    // Holds the helper's list itself against a literal, so that a mistake made by both
    // expectedWords and the job still shows. Each pair adds up to 13, three sides to a pass.
    if (pages == 12) {
        // Twelve pages, side after side as printed: the right half, the left half, a form feed.
        QStringList sides;
        for (const QString &word : words) {
            if (word != QLatin1String("INIT") && word != QLatin1String("RESET")) {
                sides.append(word);
            }
        }
        QCOMPARE(sides.join(' '),
            QStringLiteral("R1 L12 FF R3 L10 FF R5 L8 FF R7 L6 FF R9 L4 FF R11 L2 FF"));
    }
}

void TestBookletJob::onePageByteForByte()
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgResult::OK);
    MemoryChannel channel;
    runJob(savedFile("Hello\r\n"), channel);
    // One page leaves three of the sheet's four halves without a page. The second side prints
    // nothing at all, yet its form feed is still sent.
    const QByteArray expected
        = SetupBytes + rightHalf(1, "Hello\r\n") + "\f" + betweenPasses() + "\f" + afterPasses();
    QCOMPARE(channel.bytes_, expected);
}

void TestBookletJob::fivePagesByteForByte()
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgResult::OK);
    MemoryChannel channel;
    runJob(savedFile("one\ftwo\fthree\ffour\ffive"), channel);
    // Five pages take two sheets with room for eight. Pages 6, 7 and 8 do not exist and write
    // nothing, not even a header, so 1 and 3 stand alone on their sides, and so does 2 on the last
    // one.
    const QByteArray expected = SetupBytes + rightHalf(1, "one") + "\f" + rightHalf(3, "three")
        + "\f" + betweenPasses() + rightHalf(5, "five") + leftHalf(4, "four") + "\f"
        + leftHalf(2, "two") + "\f" + afterPasses();
    QCOMPARE(channel.bytes_, expected);
}

void TestBookletJob::pageTextsStopAtTheirFormFeed()
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgResult::OK);
    MemoryChannel channel;
    // Page 2 is empty: a form feed right after the 66th line feed of page 1.
    QByteArray text = QByteArray("x\r\n").repeated(66) + "\fend";
    runJob(savedFile(text), channel);
    // A page ends after 66 lines or at a form feed. Page 1 is already over when the form feed
    // comes, so that form feed ends page 2 and "end" becomes page 3. The empty page 2 still gets
    // its left half, while page 4, which does not exist, gets nothing.
    const QByteArray expected = SetupBytes + rightHalf(1, QByteArray("x\r\n").repeated(66)) + "\f"
        + betweenPasses() + rightHalf(3, "end") + leftHalf(2, "") + "\f" + afterPasses();
    QCOMPARE(channel.bytes_, expected);
}

void TestBookletJob::statusTexts()
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgResult::OK);
    MemoryChannel channel;
    runJob(savedFile(pagedDocument(12)), channel);
    // The numbers count printed sides, not pages: twelve pages make three sides in each pass. The
    // very first text, with a single space, comes before any side, and the second pass announces
    // its side 1 twice.
    QCOMPARE(m_host.statuses,
        QStringList({ "Printing Page 1 Wait for Instructions",
            "Printing Page  1 Wait for Instructions", "Printing Page  2 Wait for Instructions",
            "Printing Page  3 Wait for Instructions", "First Pass has been Completed.",
            "Printing Page  1 Wait for Instructions", "Printing Page  1 Wait for Instructions",
            "Printing Page  2 Wait for Instructions", "Printing Page  3 Wait for Instructions" }));
}

void TestBookletJob::firstPassEndsBeforeTheWaitingPrompt()
{
    LoggingDialogs dialogs;
    dialogs.answerMessage(MsgResult::OK);
    MemoryChannel channel;
    int passEndsAtPrompt = -1;
    // Looks at the channel on the first write after the Waiting box and keeps the number of passes
    // ended by then. The value stays -1 if no write follows the box, which fails the comparison
    // below.
    channel.onWrite = [&](int) {
        if (passEndsAtPrompt < 0 && dialogs.log.contains(QStringLiteral("box Waiting"))) {
            passEndsAtPrompt = channel.passEnds;
        }
    };
    runJob(savedFile(pagedDocument(5)), channel);
    QCOMPARE(passEndsAtPrompt, 1);
    QCOMPARE(channel.passEnds, 2);
    // Every end of a pass opens a new entry, so two ends give three entries. The last one has to
    // be empty, because nothing may be sent after the second end.
    QCOMPARE(channel.passes.size(), 3);
    QCOMPARE(channel.passes.at(0) + channel.passes.at(1), channel.bytes_);
    // The resets between the passes still belong to the first pass, which thus closes with a
    // complete set-up. The second pass can then open directly with the right half of page 5.
    QVERIFY(channel.passes.at(0).endsWith(SetupBytes));
    QVERIFY(channel.passes.at(1).startsWith("\x1b&f2y2X\x1b&a0r95C" + bookHeader(5)));
    QCOMPARE(channel.passes.at(2), QByteArray());
    const ScriptedDialogs::Question waiting = dialogs.messages().constFirst();
    QCOMPARE(waiting.title, QStringLiteral("Waiting"));
    QCOMPARE(waiting.text,
        QStringLiteral("First Pass has been Completed.\r\nInsert paper back in tray and Click OK"));
    QCOMPARE(waiting.buttons, MsgButtons::OK);
    QCOMPARE(waiting.icon, MsgIcon::None);
}

void TestBookletJob::stepRunsAgainAfterOk_data()
{
    // The number of the write that fails, counted from 1 over the whole job.
    QTest::addColumn<int>("failAt");
    // A step that had sent part of its output sends it again: the set-up starts over.
    QTest::addColumn<QByteArray>("sentTwice");
    QTest::newRow("the first set-up command") << 1 << QByteArray();
    // The first eight writes got through before the ninth failed, so everything ahead of this
    // command appears twice in the stream. In the rows with an empty value the failing write was
    // the first of its step, and the retry doubles nothing.
    QTest::newRow("a macro in the set-up")
        << 9 << SetupBytes.left(SetupBytes.indexOf("\x1b&a0l80M"));
    QTest::newRow("the first header") << 20 << QByteArray();
    QTest::newRow("the first page's text") << 21 << QByteArray();
    QTest::newRow("a form feed") << 22 << QByteArray();
    QTest::newRow("a reset between the passes") << 46 << QByteArray();
    QTest::newRow("in the second pass") << 210 << QByteArray();
    QTest::newRow("the very last reset") << 402 << QByteArray();
}

void TestBookletJob::stepRunsAgainAfterOk()
{
    QFETCH(int, failAt);
    QFETCH(QByteArray, sentTwice);
    MemoryChannel clean;
    {
        // The dialogs are not passed to the job, so they must exist while it runs. The block ends
        // this set before the next one is made for the failing run.
        ScriptedDialogs dialogs;
        dialogs.answerMessage(MsgResult::OK);
        runJob(savedFile(pagedDocument(5)), clean);
    }
    QCOMPARE(clean.writes, 402);

    ScriptedDialogs dialogs;
    MemoryChannel channel;
    channel.failAt = failAt;
    QList<int> failingWrites;
    // Answers are used up in the order they were added. The rows 210 and 402 meet the Waiting box
    // before the error box, the others after it.
    const bool waitingFirst = failAt > 207;
    if (waitingFirst) {
        dialogs.answerMessage(MsgResult::OK);
    }
    dialogs.answerMessage(MsgResult::OK);
    if (!waitingFirst) {
        dialogs.answerMessage(MsgResult::OK);
    }
    QCOMPARE(runJob(savedFile(pagedDocument(5)), channel), BookletJob::Outcome::Completed);
    // The stream is the undisturbed one, preceded by whatever the broken step had already sent.
    // Only the set-up row has such a part, and it lies at the very start.
    QCOMPARE(channel.bytes_, sentTwice + clean.bytes_);
    // The failed write counts as well. With nothing sent twice that makes 402 + 1 = 403 writes;
    // the set-up row adds one for each command it repeats.
    QCOMPARE(channel.writes, clean.writes + 1 + int(pclTokens(sentTwice).size()));
    // The Waiting box is in the same list, before or after the error depending on the row, so the
    // error is found by its title.
    const QList<ScriptedDialogs::Question> errors = [&] {
        QList<ScriptedDialogs::Question> found;
        for (const ScriptedDialogs::Question &box : dialogs.messages()) {
            if (box.title == ErrorTitle) {
                found.append(box);
            }
        }
        return found;
    }();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).text,
        QStringLiteral("*** Error ***\r\nDevice Input/Output Error (Check Printer!)."));
    QCOMPARE(errors.at(0).buttons, MsgButtons::OKCancel);
    QCOMPARE(errors.at(0).icon, MsgIcon::Critical);
    QVERIFY(dialogs.allAnswered());
}

void TestBookletJob::portThatFailsOnceIsOpenedAgain()
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgResult::OK); // the error box
    dialogs.answerMessage(MsgResult::OK); // Waiting
    MemoryChannel channel;
    int opens = 0;
    // Opening the port is a step like the others: the throw leads to the error box, and OK calls
    // the opener again. The count must therefore end at 2, with nothing lost from the stream.
    BookletJob job(savedFile(pagedDocument(2)), m_host, [&]() -> std::unique_ptr<PrinterChannel> {
        if (++opens == 1) {
            throw PrintFailure { PrintError::DeviceUnavailable };
        }
        return std::make_unique<ForwardingChannel>(channel);
    });
    QCOMPARE(job.run(), BookletJob::Outcome::Completed);
    QCOMPARE(opens, 2);
    QCOMPARE(
        dialogs.messages().at(0).text, QStringLiteral("*** Error ***\r\nDevice is unavailable."));
    QCOMPARE(describeStream(channel.bytes_), expectedWords(2));
}

void TestBookletJob::portFailures_data()
{
    // An @ stands for the test's folder. The path cannot be written here, because init() makes a
    // new folder for each row after this table is built.
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("text");

    QTest::newRow("no such folder: 76") << "@/no/such/folder/out.prn"
                                        << "*** Error ***\r\nThat path doesn't exist.";
    // On Linux this device can be opened, but writing to it fails for lack of space, so the error
    // comes from a write and not from the opening.
    QTest::newRow("a full device: 61") << "/dev/full"
                                       << "*** Error ***\r\nDisk is full.";
    QTest::newRow("a missing device: 68") << "/dev/tarnwick-no-such-printer"
                                          << "*** Error ***\r\nDevice is unavailable.";
    QTest::newRow("an empty name: 52") << ""
                                       << "*** Error ***\r\nThat filename is illegal.";
    // A number without a text of its own is shown as the bare number, after two spaces.
    QTest::newRow("a folder: 75") << "@"
                                  << "*** Error ***\r\nError number  75";
    QTest::newRow("a queue with no name: 52") << "cups:"
                                              << "*** Error ***\r\nThat filename is illegal.";
}

void TestBookletJob::portFailures()
{
    QFETCH(QString, destination);
    QFETCH(QString, text);
    destination.replace(QLatin1Char('@'), m_dir->path());
    LoggingDialogs dialogs;
    dialogs.answerMessage(MsgResult::OK); // retry: it fails the same way
    dialogs.answerMessage(MsgResult::Cancel);
    const QString path = savedFile(pagedDocument(3));
    // Taken once the document is saved and before the job exists, so that a difference afterwards
    // can only come from the job.
    const int filesBefore = openFileCount();
    BookletJob job(path, m_host, [&] { return openPrinterPort(destination); });
    QCOMPARE(job.run(), BookletJob::Outcome::Cancelled);
    QCOMPARE(dialogs.log, QStringList({ "box ERROR", "box ERROR" }));
    QCOMPARE(dialogs.messages().at(0).text, text);
    QCOMPARE(dialogs.messages().at(1).text, text);
    QCOMPARE(m_host.ended, 1);
    // The job object still exists at this point, so run() itself must have closed the files,
    // without help from a destructor.
    QCOMPARE(openFileCount(), filesBefore);
    QVERIFY(!holdsOpen(path));
}

void TestBookletJob::savedFileFailures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    // An empty path and a missing file are told apart: the first is an illegal name, the second
    // shows its number.
    QTest::newRow("empty BookletPath") << ""
                                       << "*** Error ***\r\nThat filename is illegal.";
    QTest::newRow("the saved file is gone") << "@/gone.txt"
                                            << "*** Error ***\r\nError number  53";
}

void TestBookletJob::savedFileFailures()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    path.replace(QLatin1Char('@'), m_dir->path());
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgResult::OK);
    dialogs.answerMessage(MsgResult::OK);
    dialogs.answerMessage(MsgResult::Cancel);
    MemoryChannel channel;
    int opens = 0;
    // Two OKs and a Cancel make three attempts, all failing at the saved file. The opener is never
    // called, because the document is read before the port is opened.
    QCOMPARE(runJob(path, channel, &opens), BookletJob::Outcome::Cancelled);
    QCOMPARE(dialogs.messages().size(), 3);
    for (const ScriptedDialogs::Question &box : dialogs.messages()) {
        QCOMPARE(box.text, text);
        QCOMPARE(box.title, ErrorTitle);
    }
    QCOMPARE(opens, 0);
    QCOMPARE(channel.bytes_, QByteArray());
    // The opening status is shown once, ahead of the attempts, and is not repeated by a retry.
    QCOMPARE(m_host.statuses, QStringList { "Printing Page 1 Wait for Instructions" });
}

void TestBookletJob::cancelInTheErrorBoxEndsTheJob()
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgResult::Cancel);
    MemoryChannel channel;
    channel.failAt = 25;
    channel.failForever = true;
    const QString path = savedFile(pagedDocument(5));
    QCOMPARE(runJob(path, channel), BookletJob::Outcome::Cancelled);
    // The failing write is the last one: after Cancel nothing more is sent, not even a reset. The
    // port is still closed, but the pass is not ended.
    QCOMPARE(channel.writes, 25);
    // 24 writes succeeded, yet they read back as 23 tokens, so writes and tokens must not be taken
    // as equal in number here.
    QCOMPARE(pclTokens(channel.bytes_).size(), 23);
    QCOMPARE(channel.closes, 1);
    QCOMPARE(channel.passEnds, 0);
    QCOMPARE(m_host.ended, 1);
    QVERIFY(!holdsOpen(path));
    QVERIFY(dialogs.allAnswered());
}

void TestBookletJob::fileChannelGetsTheSameStream()
{
    MemoryChannel memory;
    {
        ScriptedDialogs dialogs;
        dialogs.answerMessage(MsgResult::OK);
        runJob(savedFile(pagedDocument(7)), memory);
    }
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgResult::OK);
    const QString out = m_dir->filePath(QStringLiteral("out.prn"));
    // The file starts out with other content, so a port that appended to it would fail the
    // comparison below.
    writeTestFile(out, "old bytes that the job replaces, longer than nothing");
    BookletJob job(savedFile(pagedDocument(7)), m_host, [&] { return openPrinterPort(out); });
    QCOMPARE(job.run(), BookletJob::Outcome::Completed);
    QCOMPARE(testFileBytes(out), memory.bytes_);
    QVERIFY(!holdsOpen(out));
}

QTEST_MAIN(TestBookletJob)
#include "tst_BookletJob.moc"
