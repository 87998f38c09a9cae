/*
 * Checks how printer ports are resolved, opened and written, and how failures reach the user. Real
 * files and named pipes stand in for the device: a pipe with no reader acts as an unavailable
 * port, and one whose reader has closed acts as a failing one. A failed open or write throws
 * PrintFailure, whose code the tests copy into an int that starts at 0, so a missing throw shows
 * up as a mismatch. The table tests then follow the same route in pieces, from errno to code and
 * from code to message text.
 */
#include "JobExpectations.h"
#include "PrintTestSupport.h"
#include "TestFifo.h"
#include "platform/SettingsStore.h"
#include "printing/BookletJob.h"
#include "printing/PortChannels.h"
#include "printing/PrintErrors.h"
#include "support/ScriptedDialogs.h"
#include "support/TempSettings.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

class TestPortChannels : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void lpt1Mapping_data();
    void lpt1Mapping();
    void fileIsCreatedOrEmptied();
    void missingDeviceIsNeverMadeAsAFile();
    void readerGoneFailsTheWrite();
    void portWithoutReaderFailsAtOnce();
    void jobRetriesAPortUntilItsReaderComes();
    void openFailures_data();
    void openFailures();
    void writeFailures_data();
    void writeFailures();
    void errorTexts_data();
    void errorTexts();
};

// Qt Test runs this after every test function and every data row, even one that failed early, so a
// value set by one mapping row can't decide the next.
void TestPortChannels::cleanup()
{
    qunsetenv("TARNWICK_LPT1");
}

// An empty environment or setting column means lpt1Mapping leaves that source unset, rather than
// setting it to an empty string. The third row sets both, which is what proves the order of
// precedence.
void TestPortChannels::lpt1Mapping_data()
{
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("destination");
    QTest::newRow("nothing set: the first parallel port") << ""
                                                          << ""
                                                          << "/dev/lp0";
    QTest::newRow("the settings key") << ""
                                      << "cups:laser"
                                      << "cups:laser";
    QTest::newRow("the environment first") << "/dev/usb/lp0"
                                           << "cups:laser"
                                           << "/dev/usb/lp0";
    QTest::newRow("the environment alone") << "/tmp/x.pcl"
                                           << ""
                                           << "/tmp/x.pcl";
}

void TestPortChannels::lpt1Mapping()
{
    QFETCH(QString, environment);
    QFETCH(QString, setting);
    QFETCH(QString, destination);
    TempSettings settings;
    if (!environment.isEmpty()) {
        qputenv("TARNWICK_LPT1", environment.toUtf8());
    }
    if (!setting.isEmpty()) {
        saveSetting(
            QStringLiteral("Tarnwick"), QStringLiteral("Ports"), QStringLiteral("LPT1"), setting);
    }
    QCOMPARE(lpt1Destination(), destination);
}

void TestPortChannels::fileIsCreatedOrEmptied()
{
    QTemporaryDir dir;
    // The old content is 11 bytes and the new stream only 6, so a file that was overwritten
    // without being emptied would keep a visible tail.
    const QString path = writeTestFile(dir.filePath(QStringLiteral("out.pcl")), "old content");
    {
        auto channel = openPrinterPort(path);
        // The literal is split because a hex escape takes every hex digit after it: unsplit, the E
        // would become part of the escape.
        channel->write("\x1b"
                       "E");
        channel->write("text");
        // Checked on both sides of close() while the channel object is still alive, so it is
        // close() itself that must release the file, not the destructor.
        QVERIFY(holdsOpen(path));
        channel->close();
        QVERIFY(!holdsOpen(path));
    }
    QCOMPARE(testFileBytes(path),
        QByteArray("\x1b"
                   "Etext"));
    const QString fresh = dir.filePath(QStringLiteral("fresh.pcl"));
    // The channel is a temporary that dies at the end of this statement. With no close() call, its
    // destruction alone must leave the byte written and the file released.
    openPrinterPort(fresh)->write("x");
    QCOMPARE(testFileBytes(fresh), QByteArray("x"));
    QVERIFY(!holdsOpen(fresh));
}

void TestPortChannels::missingDeviceIsNeverMadeAsAFile()
{
    const QString device = QStringLiteral("/dev/tarnwick-no-printer");
    int code = 0;
    try {
        openPrinterPort(device);
    } catch (const PrintFailure &failure) {
        code = failure.code;
    }
    QCOMPARE(code, PrintError::DeviceUnavailable);
    // A process allowed to write in /dev would leave an ordinary file there if the open used a
    // creating mode, and later prints would vanish into it.
    QVERIFY(!QFile::exists(device));
}

void TestPortChannels::readerGoneFailsTheWrite()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("port"));
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // O_NONBLOCK lets the read end open before there is a writer. It has to come first, since a
    // port without a reader refuses to open.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    auto channel = openPrinterPort(fifo);
    channel->write("sent");
    ::close(reader);
    int code = 0;
    try {
        // The only reader is closed by now, so the write gets EPIPE and raises SIGPIPE, whose
        // default action ends the process.
        channel->write("lost");
    } catch (const PrintFailure &failure) {
        code = failure.code;
    }
    // Still here: the write failed instead of the program ending.
    QCOMPARE(code, PrintError::DeviceIO);
    // A SIGPIPE that was blocked during the write and never consumed would still be pending here,
    // ready to strike once unblocked.
    sigset_t pending;
    sigpending(&pending);
    QVERIFY(!sigismember(&pending, SIGPIPE));
}

void TestPortChannels::portWithoutReaderFailsAtOnce()
{
    QTemporaryDir dir;
    TestFifo fifo(dir.filePath(QStringLiteral("port")));
    QVERIFY(fifo.made());
    int code = 0;
    try {
        openPrinterPort(fifo.path());
    } catch (const PrintFailure &failure) {
        code = failure.code;
    }
    // A plain blocking open of a pipe for writing waits until a reader comes, so this is checked
    // before the code to name that cause first.
    QVERIFY2(!fifo.rescued(), "the open waited for a reader");
    QCOMPARE(code, PrintError::DeviceUnavailable);

    // With a reader the port opens, and its writes wait for room as a printer's would.
    fifo.openReader();
    auto channel = openPrinterPort(fifo.path());
    // The reader needs its own thread: 1 << 20 is 1,048,576 bytes, far more than a pipe holds by
    // default, so the write below can only finish while someone drains it.
    auto received = std::async(std::launch::async, [&fifo] { return fifo.readToEnd(); });
    const QByteArray stream(1 << 20, 'x');
    channel->write(stream);
    // Reading to the end finishes only when the last writer has closed, so without this the get()
    // below would wait forever.
    channel->close();
    QCOMPARE(received.get().size(), stream.size());
}

// Prints the same document twice: first to a file, for reference bytes, then to a pipe that gains
// its reader only while the error box is up. OK on that box makes the job call its opener again,
// and the retried output must match the file byte for byte.
void TestPortChannels::jobRetriesAPortUntilItsReaderComes()
{
    QTemporaryDir dir;
    TestFifo fifo(dir.filePath(QStringLiteral("port")));
    QVERIFY(fifo.made());
    const QString saved = writeTestFile(dir.filePath(QStringLiteral("book.txt")), pagedDocument(3));
    const QString file = dir.filePath(QStringLiteral("booklet.pcl"));
    RecordingHost host;
    {
        ScriptedDialogs dialogs;
        dialogs.answerMessage(MsgResult::OK);
        BookletJob(saved, host, [&] { return openPrinterPort(file); }).run();
    }

    // A reader comes while the error box is up.
    class ReaderComesDialogs : public ScriptedDialogs
    {
    public:
        explicit ReaderComesDialogs(TestFifo &fifo)
            : m_fifo(fifo)
        {
        }
        MsgResult messageBox(
            const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon) override
        {
            // The reader is opened before the answer is returned, so it is already in place when
            // the job tries again.
            if (title == QLatin1String("ERROR")) {
                m_fifo.openReader();
            }
            return ScriptedDialogs::messageBox(text, title, buttons, icon);
        }

    private:
        TestFifo &m_fifo;
    };
    ReaderComesDialogs dialogs(fifo);
    dialogs.answerMessage(MsgResult::OK); // the error box: the reader is there now
    dialogs.answerMessage(MsgResult::OK); // Waiting
    BookletJob job(saved, host, [&] { return openPrinterPort(fifo.path()); });
    QCOMPARE(job.run(), BookletJob::Outcome::Completed);
    QVERIFY2(!fifo.rescued(), "the open waited for a reader");
    QCOMPARE(dialogs.messages().size(), 2);
    QCOMPARE(
        dialogs.messages().at(0).text, QStringLiteral("*** Error ***\r\nDevice is unavailable."));
    QCOMPARE(dialogs.messages().at(0).buttons, MsgButtons::OKCancel);
    QCOMPARE(dialogs.messages().at(0).icon, MsgIcon::Critical);
    QCOMPARE(dialogs.messages().at(1).title, QStringLiteral("Waiting"));
    // The whole stream, as the file route writes it.
    QCOMPARE(fifo.readToEnd(), testFileBytes(file));
}

// The errno is handed in, not provoked. ENOENT alone leads to three codes, depending on the path:
// 53 when the folder exists, 76 when it doesn't, and 68 under /dev. An errno without a mapping is
// kept as 1000 plus its value.
void TestPortChannels::openFailures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("code");
    QTest::newRow("missing file") << "/tmp" << ENOENT << 53;
    QTest::newRow("missing folder") << "/tmp/tarnwick-none/x" << ENOENT << 76;
    QTest::newRow("missing device") << "/dev/usb/lp0" << ENOENT << 68;
    QTest::newRow("not a folder on the way") << "/etc/passwd/x" << ENOTDIR << 76;
    QTest::newRow("no device behind the node") << "/dev/lp0" << ENXIO << 68;
    QTest::newRow("no driver") << "/dev/lp0" << ENODEV << 68;
    QTest::newRow("no permission") << "/root/x" << EACCES << 75;
    QTest::newRow("read-only") << "/x" << EROFS << 75;
    QTest::newRow("name too long") << "/x" << ENAMETOOLONG << 52;
    QTest::newRow("another failure keeps a code of its own") << "/x" << ELOOP << 1000 + ELOOP;
}

void TestPortChannels::openFailures()
{
    QFETCH(QString, path);
    QFETCH(int, error);
    QFETCH(int, code);
    // Swaps in a name directly inside /tmp, so that the folder exists and the file doesn't, which
    // is the case that separates 53 from 76.
    if (path == QLatin1String("/tmp")) {
        path = QStringLiteral("/tmp/tarnwick-surely-missing-file");
    }
    QCOMPARE(openFailureCode(path, error), code);
}

// Writes are mapped without a path, so ENODEV gives 68 wherever it happens. EAGAIN has no code of
// its own and, being 11 on Linux, comes out as 1011.
void TestPortChannels::writeFailures_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("code");
    QTest::newRow("I/O error") << EIO << 57;
    QTest::newRow("disk full") << ENOSPC << 61;
    QTest::newRow("file too large") << EFBIG << 61;
    QTest::newRow("device gone") << ENODEV << 68;
    QTest::newRow("other") << EAGAIN << 1000 + EAGAIN;
}

void TestPortChannels::writeFailures()
{
    QFETCH(int, error);
    QFETCH(int, code);
    QCOMPARE(ioFailureCode(error), code);
}

void TestPortChannels::errorTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("52") << 52 << "That filename is illegal.";
    QTest::newRow("54") << 54 << "Can't open your file for that type of access.";
    QTest::newRow("55") << 55 << "This file is already open.";
    QTest::newRow("57") << 57 << "Device Input/Output Error (Check Printer!).";
    QTest::newRow("61") << 61 << "Disk is full.";
    QTest::newRow("62") << 62
                        << "This file has a nonstandard end-of-file marker\r\nor an attempt was "
                           "made to read beyond the end-\r\nof-file marker.";
    QTest::newRow("64") << 64 << "That filename is illegal.";
    QTest::newRow("68") << 68 << "Device is unavailable.";
    QTest::newRow("71") << 71 << "Insert a disk in the drive and close the door.";
    QTest::newRow("76") << 76 << "That path doesn't exist.";
    QTest::newRow("482") << 482 << "Printer error.";
    // Codes without a text of their own fall back to the number, after two spaces. 53 is among
    // them although a missing file produces it, and 1005 shows the range above 1000 doing the
    // same.
    QTest::newRow("53") << 53 << "Error number  53";
    QTest::newRow("1005") << 1005 << "Error number  1005";
}

void TestPortChannels::errorTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    // Code 68, for instance, gives "*** Error ***\r\nDevice is unavailable.", the very text the
    // retry test finds in its error box.
    QCOMPARE(errorBoxText(code), QStringLiteral("*** Error ***\r\n") + text);
}

QTEST_MAIN(TestPortChannels)
#include "tst_PortChannels.moc"
