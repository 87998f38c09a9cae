#include "JobExpectations.h"
#include "PclTokens.h"
#include "PrintTestSupport.h"
#include "editor/frmMDI.h"
#include "editor/frmNotePad.h"
#include "platform/DoEvents.h"
#include "platform/Geometry.h"
#include "platform/RichTextBox.h"
#include "printing/BookPrint.h"
#include "printing/BookletCommands.h"
#include "printing/PrintState.h"
#include "support/FrameFixture.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

BookPrint *dialog()
{
    BookPrint *loaded = printState().dialog;
    return loaded && !loaded->unloaded() ? loaded : nullptr;
}

qint16 changedOf(const FrameFixture &f, const frmNotePad *doc)
{
    return f.frame()->tables().slot(doc->slot()).Changed;
}

// The header line of the first half of the stream that carries page.
QByteArray headerOfPage(const QByteArray &stream, const QByteArray &cursor)
{
    const qsizetype at = stream.indexOf(cursor);
    return at < 0 ? QByteArray() : stream.mid(at + cursor.size(), 80);
}

} // namespace

class tst_BookletCommand : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void untitledDocumentAsksForAName();
    void cancelledSaveAsStillOpensTheDialog();
    void documentWithAFileIsWrittenAgain();
    void failedWriteStillSetsThePath();
    void dialogLayout();
    void laterCommandKeepsTheTitle();
    void cancelAndCloseBoxUnload_data();
    void cancelAndCloseBoxUnload();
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
    // A frame whose active document holds text and was printed as a booklet to path.
    void openDialogOn(FrameFixture &f, const QString &text, const QString &path);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_BookletCommand::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qunsetenv("TARNWICK_LPT1");
}

void tst_BookletCommand::cleanup()
{
    PrintState &state = printState();
    delete state.dialog.data();
    state.BookletPath.clear();
    state.openChannel = {};
    state.jobRunning = false;
    qunsetenv("TARNWICK_LPT1");
}

void tst_BookletCommand::openDialogOn(FrameFixture &f, const QString &text, const QString &path)
{
    f.active()->Text1->setText(text);
    f.dialogs.answerSave(path);
    FrameFixture::choose(f.active(), "PrintBooklet");
    QVERIFY(dialog());
}

void tst_BookletCommand::untitledDocumentAsksForAName()
{
    FrameFixture f;
    f.active()->Text1->setText(QStringLiteral("first\r\nsecond"));
    f.dialogs.answerSave(file(QStringLiteral("book.txt")));
    FrameFixture::choose(f.active(), "PrintBooklet");

    const QList<ScriptedDialogs::Question> saves = f.dialogs.askedOf(ScriptedDialogs::Kind::Save);
    QCOMPARE(saves.size(), 1);
    QCOMPARE(saves.at(0).file.fileName, QString());
    QCOMPARE(printState().BookletPath, file(QStringLiteral("book.txt")));
    QCOMPARE(testFileBytes(file(QStringLiteral("book.txt"))), QByteArray("first\r\nsecond\r\n"));
    QVERIFY(dialog());
    QVERIFY(dialog()->isVisible());
    QCOMPARE(dialog()->Text1->text(), file(QStringLiteral("book.txt")));
    QCOMPARE(f.active()->Caption(), file(QStringLiteral("book.txt")).toUpper());
    QCOMPARE(changedOf(f, f.active()), qint16(0));
}

void tst_BookletCommand::cancelledSaveAsStillOpensTheDialog()
{
    FrameFixture f;
    printState().BookletPath = QStringLiteral("/some/earlier.txt");
    f.dialogs.cancelSave();
    FrameFixture::choose(f.active(), "PrintBooklet");
    QCOMPARE(printState().BookletPath, QString());
    QVERIFY(dialog());
    QCOMPARE(dialog()->Text1->text(), QString());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

void tst_BookletCommand::documentWithAFileIsWrittenAgain()
{
    const QString path = writeTestFile(file(QStringLiteral("Notes.txt")), "old");
    FrameFixture f(path);
    f.active()->Text1->setText(QStringLiteral("new text"));
    FrameFixture::choose(f.active(), "PrintBooklet");
    QVERIFY(f.dialogs.askedOf(ScriptedDialogs::Kind::Save).isEmpty());
    QCOMPARE(testFileBytes(path), QByteArray("new text\r\n"));
    QCOMPARE(printState().BookletPath, path);

    // Unchanged, it is written all the same.
    QFile::remove(path);
    FrameFixture::choose(f.active(), "PrintBooklet");
    QCOMPARE(testFileBytes(path), QByteArray("new text\r\n"));
}

void tst_BookletCommand::failedWriteStillSetsThePath()
{
    FrameFixture f;
    const QString path = file(QStringLiteral("no/such/folder/book.txt"));
    f.dialogs.answerSave(path);
    f.dialogs.answerMessage(MsgResult::OK);
    FrameFixture::choose(f.active(), "PrintBooklet");
    QCOMPARE(f.dialogs.messages().size(), 1);
    QCOMPARE(printState().BookletPath, path);
    QVERIFY(dialog());
    QCOMPARE(dialog()->Text1->text(), path);
}

void tst_BookletCommand::dialogLayout()
{
    FrameFixture f;
    openDialogOn(f, QStringLiteral("x"), file(QStringLiteral("a.txt")));
    BookPrint *d = dialog();
    QCOMPARE(d->windowTitle(), QStringLiteral("Print Booklet"));
    QCOMPARE(d->size(), QSize(446, 128));
    QCOMPARE(d->minimumSize(), d->maximumSize());
    QVERIFY(d->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!d->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!d->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!isTopmost(d));
    QVERIFY(!d->isModal());

    struct Place
    {
        QWidget *control;
        QRect twips;
        QString caption;
    };
    const QList<Place> places {
        { d->SSFrame1, { 120, 120, 6495, 1215 }, QStringLiteral("Page Header") },
        { d->Text1, { 240, 360, 6015, 285 }, QString() },
        { d->SSCheck1, { 240, 840, 1335, 255 }, QStringLiteral("Print Date") },
        { d->SSCheck2, { 1560, 840, 1935, 255 }, QStringLiteral("Print Page Number") },
        { d->Label1, { 120, 1440, 3255, 255 },
            QStringLiteral("This only works on Laser Printers") },
        { d->SSCommand2, { 3480, 1440, 1455, 375 }, QStringLiteral("Cancel") },
        { d->SSCommand1, { 5160, 1440, 1455, 375 }, QStringLiteral("Print") },
    };
    for (const Place &place : places) {
        QCOMPARE(place.control->geometry(),
            twipsRect(place.twips.x(), place.twips.y(), place.twips.width(), place.twips.height()));
        if (place.control != d->Text1) {
            QCOMPARE(place.control->font().family(), QStringLiteral("Arial"));
            QCOMPARE(place.control->font().pointSizeF(), 8.25);
            QVERIFY(place.control->font().bold());
        }
    }
    QCOMPARE(d->SSFrame1->title(), places[0].caption);
    QCOMPARE(d->SSCheck1->text(), places[2].caption);
    QCOMPARE(d->SSCheck2->text(), places[3].caption);
    QCOMPARE(d->Label1->text(), places[4].caption);
    QVERIFY(d->Label1->alignment().testFlag(Qt::AlignHCenter));
    QCOMPARE(d->SSCommand2->text(), places[5].caption);
    QCOMPARE(d->SSCommand1->text(), places[6].caption);
    QVERIFY(!d->Text1->font().bold());
    QCOMPARE(d->Text1->parentWidget(), d->SSFrame1);
}

void tst_BookletCommand::laterCommandKeepsTheTitle()
{
    FrameFixture f;
    openDialogOn(f, QStringLiteral("one"), file(QStringLiteral("one.txt")));
    BookPrint *first = dialog();
    first->Text1->setText(QStringLiteral("My Title"));

    FrameFixture::choose(f.frame(), "mnuFNew");
    f.active()->Text1->setText(QStringLiteral("two"));
    f.dialogs.answerSave(file(QStringLiteral("two.txt")));
    FrameFixture::choose(f.active(), "PrintBooklet");
    QCOMPARE(dialog(), first);
    QCOMPARE(first->Text1->text(), QStringLiteral("My Title"));
    QCOMPARE(printState().BookletPath, file(QStringLiteral("two.txt")));
    QCOMPARE(testFileBytes(file(QStringLiteral("two.txt"))), QByteArray("two\r\n"));
}

void tst_BookletCommand::cancelAndCloseBoxUnload_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

void tst_BookletCommand::cancelAndCloseBoxUnload()
{
    QFETCH(bool, closeBox);
    FrameFixture f;
    openDialogOn(f, QStringLiteral("one"), file(QStringLiteral("one.txt")));
    QPointer<BookPrint> first = dialog();
    first->Text1->setText(QStringLiteral("edited"));
    if (closeBox) {
        first->close();
    } else {
        first->SSCommand2->click();
    }
    QVERIFY(!dialog());
    QTRY_VERIFY(!first);

    FrameFixture::choose(f.active(), "PrintBooklet");
    QVERIFY(dialog());
    QCOMPARE(dialog()->Text1->text(), file(QStringLiteral("one.txt")));
}

void tst_BookletCommand::printButtonPrintsToLpt1File()
{
    FrameFixture f;
    const QString out = file(QStringLiteral("lpt1.pcl"));
    qputenv("TARNWICK_LPT1", QFile::encodeName(out));
    openDialogOn(f, QString::fromLatin1(pagedDocument(6)), file(QStringLiteral("book.txt")));
    dialog()->Text1->setText(QStringLiteral("book"));
    f.dialogs.answerMessage(MsgResult::OK);
    QPointer<BookPrint> shown = dialog();
    shown->SSCommand1->click();
    QTRY_VERIFY(!shown);
    QVERIFY(!printState().jobRunning);
    const QByteArray stream = testFileBytes(out);
    QCOMPARE(describeStream(stream), expectedWords(6));
    QCOMPARE(headerOfPage(stream, "\x1b&a0r95C"), bookHeader(1).left(80));
    QVERIFY(!holdsOpen(out));
    QVERIFY(!holdsOpen(file(QStringLiteral("book.txt"))));
    QCOMPARE(f.dialogs.messages().size(), 1);
    QCOMPARE(f.dialogs.messages().at(0).title, QStringLiteral("Waiting"));
}

void tst_BookletCommand::statusTextsShowInTheDialog()
{
    FrameFixture f;
    openDialogOn(f, QString::fromLatin1(pagedDocument(8)), file(QStringLiteral("book.txt")));
    MemoryChannel channel;
    QStringList seen;
    channel.onWrite = [&](int) {
        const QString text = dialog()->Label1->text();
        if (seen.isEmpty() || seen.last() != text) {
            seen.append(text);
        }
    };
    printState().openChannel = [&] { return std::make_unique<ForwardingChannel>(channel); };
    f.dialogs.answerMessage(MsgResult::OK);
    runBookletJob();
    QCOMPARE(seen,
        QStringList({ "Printing Page 1 Wait for Instructions",
            "Printing Page  1 Wait for Instructions", "Printing Page  2 Wait for Instructions",
            "Printing Page  1 Wait for Instructions", "Printing Page  2 Wait for Instructions" }));
    QVERIFY(!dialog());
}

void tst_BookletCommand::headerBoxesDoWhatTheirCaptionsSay_data()
{
    QTest::addColumn<bool>("printDate");
    QTest::addColumn<bool>("printPageNumber");
    QTest::addColumn<QByteArray>("header");

    const QByteArray date = QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toLatin1();
    QByteArray both(80, ' ');
    both.replace(37, 4, "BOOK");
    QByteArray dateOnly = both;
    dateOnly.replace(0, 10, date);
    QByteArray pageOnly = both;
    pageOnly.replace(73, 6, "Page 1");
    QByteArray all = dateOnly;
    all.replace(73, 6, "Page 1");
    QTest::newRow("Print Date alone shows the date") << true << false << dateOnly;
    QTest::newRow("Print Page Number alone shows the page") << false << true << pageOnly;
    QTest::newRow("both") << true << true << all;
    QTest::newRow("neither") << false << false << both;
}

void tst_BookletCommand::headerBoxesDoWhatTheirCaptionsSay()
{
    QFETCH(bool, printDate);
    QFETCH(bool, printPageNumber);
    QFETCH(QByteArray, header);
    FrameFixture f;
    openDialogOn(f, QStringLiteral("text"), file(QStringLiteral("book.txt")));
    dialog()->Text1->setText(QStringLiteral("book"));
    dialog()->SSCheck1->setChecked(printDate);
    dialog()->SSCheck2->setChecked(printPageNumber);
    MemoryChannel channel;
    printState().openChannel = [&] { return std::make_unique<ForwardingChannel>(channel); };
    f.dialogs.answerMessage(MsgResult::OK);
    runBookletJob();
    QCOMPARE(headerOfPage(channel.bytes_, "\x1b&a0r95C"), header);
}

void tst_BookletCommand::cancelInTheErrorBoxKeepsTheProgram()
{
    FrameFixture f;
    openDialogOn(f, QString::fromLatin1(pagedDocument(5)), file(QStringLiteral("book.txt")));
    FrameFixture::choose(f.frame(), "mnuFNew");
    f.active()->Text1->setText(QStringLiteral("unsaved work"));
    frmNotePad *unsaved = f.active();
    QCOMPARE(changedOf(f, unsaved), qint16(-1));

    MemoryChannel channel;
    channel.failAt = 30;
    channel.failForever = true;
    printState().openChannel = [&] { return std::make_unique<ForwardingChannel>(channel); };
    f.dialogs.answerMessage(MsgResult::Cancel);
    QSignalSpy ended(f.frame(), &frmMDI::programEnded);
    runBookletJob();

    QCOMPARE(f.dialogs.messages().size(), 1);
    QCOMPARE(f.dialogs.messages().at(0).title, QStringLiteral("ERROR"));
    QCOMPARE(ended.count(), 0);
    QVERIFY(!ProgramEnding());
    QVERIFY(f.frame()->isVisible());
    QCOMPARE(f.documents().size(), 2);
    QCOMPARE(unsaved->Text1->Text(), QStringLiteral("unsaved work"));
    QCOMPARE(changedOf(f, unsaved), qint16(-1));
    QCOMPARE(channel.writes, 30);
    QCOMPARE(channel.closes, 1);
    QVERIFY(!holdsOpen(file(QStringLiteral("book.txt"))));
    QVERIFY(!dialog());
    QVERIFY(!printState().jobRunning);

    // The program goes on: the command works again.
    f.dialogs.answerSave(file(QStringLiteral("second.txt")));
    FrameFixture::choose(f.active(), "PrintBooklet");
    QVERIFY(dialog());
    QCOMPARE(testFileBytes(file(QStringLiteral("second.txt"))), QByteArray("unsaved work\r\n"));
}

void tst_BookletCommand::cancelOfTheDialogDoesNotStopTheJob()
{
    FrameFixture f;
    const QString path = file(QStringLiteral("book.txt"));
    openDialogOn(f, QString::fromLatin1(pagedDocument(8)), path);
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
    QCOMPARE(describeStream(channel.bytes_), expectedWords(8));
    QCOMPARE(f.dialogs.messages().size(), 1);
    QCOMPARE(f.dialogs.messages().at(0).title, QStringLiteral("Waiting"));
    // The first header still took the dialog's title; the later ones a fresh dialog's settings.
    const QByteArray first = headerOfPage(channel.bytes_, "\x1b&a0r95C");
    QVERIFY(first.contains("CHANGED TITLE"));
    const QByteArray last = channel.bytes_.mid(channel.bytes_.lastIndexOf("\x1b&a0r0C") + 7, 80);
    QVERIFY(last.contains(path.toUpper().toLatin1().right(40)));
    QVERIFY(last.startsWith("Page 2"));
    QCOMPARE(channel.closes, 1);
}

void tst_BookletCommand::closingTheFrameStopsTheJob()
{
    FrameFixture f;
    const QString path = file(QStringLiteral("book.txt"));
    openDialogOn(f, QString::fromLatin1(pagedDocument(8)), path);
    f.active()->Text1->setText(QStringLiteral("changed after saving"));
    MemoryChannel channel;
    channel.onWrite = [&](int write) {
        if (write == 40) {
            f.frame()->close();
        }
    };
    printState().openChannel = [&] { return std::make_unique<ForwardingChannel>(channel); };
    f.dialogs.answerMessage(MsgResult::No); // the frame's save prompt
    runBookletJob();

    QCOMPARE(f.dialogs.messages().size(), 1);
    QVERIFY(f.dialogs.messages().at(0).text.startsWith(QStringLiteral("The text in [")));
    QVERIFY(ProgramEnding());
    QCOMPARE(channel.writes, 40);
    QCOMPARE(channel.closes, 1);
    QCOMPARE(channel.passEnds, 0);
    QVERIFY(!holdsOpen(path));
    QVERIFY(!printState().jobRunning);
}

void tst_BookletCommand::printWhileAJobRunsIsIgnored()
{
    FrameFixture f;
    openDialogOn(f, QString::fromLatin1(pagedDocument(4)), file(QStringLiteral("book.txt")));
    MemoryChannel channel;
    int opens = 0;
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
    QCOMPARE(opens, 1);
    QCOMPARE(describeStream(channel.bytes_), expectedWords(4));
    // The click queued during the job finds the job over and its dialog unloaded.
    QTest::qWait(0);
    QCOMPARE(opens, 1);
}

QTEST_MAIN(tst_BookletCommand)
#include "tst_BookletCommand.moc"
