/*
 * Prints booklets from the program's own dialog and checks what the user would notice: the status
 * label, the headers, and what survives a cancel or a closed window. A test opens the frame and
 * the dialog, usually puts a channel held in memory into the shared print state, and then runs the
 * job, through the button or by calling runBookletJob(). The channel's onWrite hook plays the
 * user, since it runs in the middle of the job at a chosen write. The channel must be in place
 * before the job starts, and the shared state is reset after each test.
 */
#include "BookletFrameSupport.h"
#include "JobExpectations.h"
#include "PclTokens.h"
#include "PrintTestSupport.h"
#include "platform/DoEvents.h"
#include "printing/BookletCommands.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

class TestBookletPrintButton : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printButtonPrintsToLpt1File();
    void statusTextsShowInTheDialog();
    void headerBoxesDoWhatTheirCaptionsSay_data();
    void headerBoxesDoWhatTheirCaptionsSay();
    void cancelInTheErrorBoxKeepsTheProgram();
    void cancelOfTheDialogDoesNotStopTheJob();
    void closingTheFrameStopsTheJob();
    void printWhileAJobRunsIsIgnored();

private:
    QString file(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBookletPrintButton::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Here, not in cleanup: no test, the first included, sees a port from elsewhere.
    qunsetenv("TARNWICK_LPT1");
}

void TestBookletPrintButton::cleanup()
{
    // Several tests leave an opener in the shared print state that refers to their own local
    // channel. It must not be called once that test has returned.
    resetPrintState();
}

void TestBookletPrintButton::printButtonPrintsToLpt1File()
{
    FrameFixture f;
    const QString out = file(QStringLiteral("lpt1.pcl"));
    // No opener is replaced in this test, so the job takes the program's normal way to the port,
    // which this variable points at a file. The name is encoded the way Qt encodes file names.
    qputenv("TARNWICK_LPT1", QFile::encodeName(out));
    openBookletDialog(f, QString::fromLatin1(pagedDocument(6)), file(QStringLiteral("book.txt")));
    dialog()->Text1->setText(QStringLiteral("book"));
    f.dialogs.answerMessage(MsgResult::OK);
    // A QPointer turns null when the dialog is destroyed, so the wait below can tell that the job
    // has unloaded it.
    QPointer<BookPrint> shown = dialog();
    shown->SSCommand1->click();
    // The click only queues the job. The wait runs the event loop, and the job and the end of the
    // dialog happen in there.
    QTRY_VERIFY(!shown);
    QVERIFY(!printState().jobRunning);
    const QByteArray stream = testFileBytes(out);
    QCOMPARE(describeStream(stream), expectedWords(6));
    QCOMPARE(headerOfPage(stream, "\x1b&a0r95C"), bookHeader(1).left(80));
    QVERIFY(!holdsOpen(out));
    QVERIFY(!holdsOpen(file(QStringLiteral("book.txt"))));
    // A single box, Waiting, also means that no error was shown.
    QCOMPARE(f.dialogs.messages().size(), 1);
    QCOMPARE(f.dialogs.messages().at(0).title, QStringLiteral("Waiting"));
}

void TestBookletPrintButton::statusTextsShowInTheDialog()
{
    FrameFixture f;
    openBookletDialog(f, QString::fromLatin1(pagedDocument(8)), file(QStringLiteral("book.txt")));
    MemoryChannel channel;
    QStringList seen;
    // Reads the label at each write and keeps a text only when it differs from the one before. The
    // dialog has to stay loaded for the whole job, because the hook uses it without asking.
    channel.onWrite = [&](int) {
        const QString text = dialog()->Label1->text();
        if (seen.isEmpty() || seen.last() != text) {
            seen.append(text);
        }
    };
    printState().openChannel = [&] { return std::make_unique<ForwardingChannel>(channel); };
    f.dialogs.answerMessage(MsgResult::OK);
    runBookletJob();
    // Eight pages make two sides in each pass. The text about the completed first pass is missing
    // because nothing is written while it stands, and a side announced twice counts once.
    QCOMPARE(seen,
        QStringList({ "Printing Page 1 Wait for Instructions",
            "Printing Page  1 Wait for Instructions", "Printing Page  2 Wait for Instructions",
            "Printing Page  1 Wait for Instructions", "Printing Page  2 Wait for Instructions" }));
    QVERIFY(!dialog());
}

void TestBookletPrintButton::headerBoxesDoWhatTheirCaptionsSay_data()
{
    QTest::addColumn<bool>("printDate");
    QTest::addColumn<bool>("printPageNumber");
    QTest::addColumn<QByteArray>("header");

    const QByteArray date = QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toLatin1();
    // Despite its name this holds the title alone, and it serves the row "neither". The header is
    // 80 characters wide, and the title, in capitals, starts at offset 37.
    QByteArray both(80, ' ');
    both.replace(37, 4, "BOOK");
    QByteArray dateOnly = both;
    dateOnly.replace(0, 10, date);
    QByteArray pageOnly = both;
    // On a right half the page number sits at the far end, at offsets 73 to 78, which leaves the
    // last column blank. The date takes the first ten.
    pageOnly.replace(73, 6, "Page 1");
    QByteArray all = dateOnly;
    all.replace(73, 6, "Page 1");
    QTest::newRow("Print Date alone shows the date") << true << false << dateOnly;
    QTest::newRow("Print Page Number alone shows the page") << false << true << pageOnly;
    QTest::newRow("both") << true << true << all;
    QTest::newRow("neither") << false << false << both;
}

void TestBookletPrintButton::headerBoxesDoWhatTheirCaptionsSay()
{
    QFETCH(bool, printDate);
    QFETCH(bool, printPageNumber);
    QFETCH(QByteArray, header);
    FrameFixture f;
    openBookletDialog(f, QStringLiteral("text"), file(QStringLiteral("book.txt")));
    dialog()->Text1->setText(QStringLiteral("book"));
    dialog()->SSCheck1->setChecked(printDate);
    dialog()->SSCheck2->setChecked(printPageNumber);
    MemoryChannel channel;
    printState().openChannel = [&] { return std::make_unique<ForwardingChannel>(channel); };
    // Even a booklet of one page runs in two passes, so the Waiting box has to be answered here
    // too.
    f.dialogs.answerMessage(MsgResult::OK);
    runBookletJob();
    QCOMPARE(headerOfPage(channel.bytes_, "\x1b&a0r95C"), header);
}

void TestBookletPrintButton::cancelInTheErrorBoxKeepsTheProgram()
{
    FrameFixture f;
    openBookletDialog(f, QString::fromLatin1(pagedDocument(5)), file(QStringLiteral("book.txt")));
    // A second document with unsaved text is what would be lost if the failed job took the program
    // down with it.
    FrameFixture::choose(f.frame(), "mnuFNew");
    f.active()->Text1->setText(QStringLiteral("unsaved work"));
    frmNotePad *unsaved = f.active();
    // The flag is -1 when the document has changes. It is compared again after the job, which must
    // neither save nor clear anything.
    QCOMPARE(changedOf(f, unsaved), qint16(-1));

    MemoryChannel channel;
    channel.failAt = 30;
    channel.failForever = true;
    printState().openChannel = [&] { return std::make_unique<ForwardingChannel>(channel); };
    f.dialogs.answerMessage(MsgResult::Cancel);
    // Has to be connected before the job runs, or a signal sent during it would be missed.
    QSignalSpy ended(f.frame(), &frmMDI::programEnded);
    runBookletJob();

    QCOMPARE(f.dialogs.messages().size(), 1);
    QCOMPARE(f.dialogs.messages().at(0).title, QStringLiteral("ERROR"));
    QCOMPARE(ended.count(), 0);
    QVERIFY(!isProgramEnding());
    QVERIFY(f.frame()->isVisible());
    QCOMPARE(f.documents().size(), 2);
    QCOMPARE(unsaved->Text1->Text(), QStringLiteral("unsaved work"));
    QCOMPARE(changedOf(f, unsaved), qint16(-1));
    // Cancel ends the job at the failing write, and the channel is closed exactly once.
    QCOMPARE(channel.writes, 30);
    QCOMPARE(channel.closes, 1);
    QVERIFY(!holdsOpen(file(QStringLiteral("book.txt"))));
    QVERIFY(!dialog());
    QVERIFY(!printState().jobRunning);

    // The program goes on: the command works again.
    f.dialogs.answerSave(file(QStringLiteral("second.txt")));
    // The active document has never been saved, so the command first asks for a file name, saves
    // there and only then opens the dialog.
    FrameFixture::choose(f.active(), "PrintBooklet");
    QVERIFY(dialog());
    // Saving adds a line end that the text box does not hold.
    QCOMPARE(testFileBytes(file(QStringLiteral("second.txt"))), QByteArray("unsaved work\r\n"));
}

void TestBookletPrintButton::cancelOfTheDialogDoesNotStopTheJob()
{
    FrameFixture f;
    const QString path = file(QStringLiteral("book.txt"));
    openBookletDialog(f, QString::fromLatin1(pagedDocument(8)), path);
    dialog()->Text1->setText(QStringLiteral("changed title"));
    MemoryChannel channel;
    QStringList headers;
    channel.onWrite = [&](int write) {
        // The user cancels the dialog while the first side prints.
        if (write == 24 && dialog()) {
            dialog()->SSCommand2->click();
        }
    };
    printState().openChannel = [&] { return std::make_unique<ForwardingChannel>(channel); };
    f.dialogs.answerMessage(MsgResult::OK);
    runBookletJob();

    QVERIFY(!dialog());
    // The dialog is gone, but all eight pages still arrive in full.
    QCOMPARE(describeStream(channel.bytes_), expectedWords(8));
    QCOMPARE(f.dialogs.messages().size(), 1);
    QCOMPARE(f.dialogs.messages().at(0).title, QStringLiteral("Waiting"));
    // The first header still took the dialog's title; the later ones a fresh dialog's settings.
    const QByteArray first = headerOfPage(channel.bytes_, "\x1b&a0r95C");
    QVERIFY(first.contains("CHANGED TITLE"));
    // The last header in the stream belongs to page 2, the left half of the final side. The
    // position command is 7 bytes long, so the 80 characters after it are the header.
    const QByteArray last = channel.bytes_.mid(channel.bytes_.lastIndexOf("\x1b&a0r0C") + 7, 80);
    // Without the typed title the header falls back to the path in capitals, of which the last 40
    // characters are looked for.
    QVERIFY(last.contains(path.toUpper().toLatin1().right(40)));
    // On a left half the page number comes first, the mirror image of a right half.
    QVERIFY(last.startsWith("Page 2"));
    QCOMPARE(channel.closes, 1);
}

void TestBookletPrintButton::closingTheFrameStopsTheJob()
{
    FrameFixture f;
    const QString path = file(QStringLiteral("book.txt"));
    openBookletDialog(f, QString::fromLatin1(pagedDocument(8)), path);
    // Opening the dialog had saved the document. Only a change made after that brings up the save
    // prompt when the frame closes.
    f.active()->Text1->setText(QStringLiteral("changed after saving"));
    MemoryChannel channel;
    channel.onWrite = [&](int write) {
        if (write == 40) {
            f.frame()->close();
        }
    };
    printState().openChannel = [&] { return std::make_unique<ForwardingChannel>(channel); };
    // No answer is scripted for Waiting, because the job has to stop before it gets that far.
    f.dialogs.answerMessage(MsgResult::No); // the frame's save prompt
    runBookletJob();

    QCOMPARE(f.dialogs.messages().size(), 1);
    QVERIFY(f.dialogs.messages().at(0).text.startsWith(QStringLiteral("The text in [")));
    QVERIFY(isProgramEnding());
    // The job notices the closing at the very write during which it happened: no 41st write
    // follows, and the pass is not ended.
    QCOMPARE(channel.writes, 40);
    QCOMPARE(channel.closes, 1);
    QCOMPARE(channel.passEnds, 0);
    QVERIFY(!holdsOpen(path));
    QVERIFY(!printState().jobRunning);
}

void TestBookletPrintButton::printWhileAJobRunsIsIgnored()
{
    FrameFixture f;
    openBookletDialog(f, QString::fromLatin1(pagedDocument(4)), file(QStringLiteral("book.txt")));
    MemoryChannel channel;
    int opens = 0;
    // Tries both ways to start a second job from inside the first. The direct call has to return
    // at once, while the click waits in the event queue.
    channel.onWrite = [&](int write) {
        if (write == 30) {
            dialog()->SSCommand1->click();
            runBookletJob();
        }
    };
    printState().openChannel = [&] {
        ++opens;
        return std::make_unique<ForwardingChannel>(channel);
    };
    f.dialogs.answerMessage(MsgResult::OK);
    runBookletJob();
    // A second job would have asked for a port of its own, so the number of openings shows whether
    // one was started.
    QCOMPARE(opens, 1);
    QCOMPARE(describeStream(channel.bytes_), expectedWords(4));
    // The click queued during the job finds the job over and its dialog unloaded.
    QTest::qWait(0);
    QCOMPARE(opens, 1);
}

QTEST_MAIN(TestBookletPrintButton)
#include "tst_BookletPrintButton.moc"
