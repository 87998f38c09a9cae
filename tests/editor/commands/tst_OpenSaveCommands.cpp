/*
 * Drives Open, Save and Save As through the frame's and document windows' own menu items and
 * toolbar buttons, with scripted answers standing in for the dialog boxes. A test queues its
 * answers first, triggers the command, then checks the questions asked, the bytes on disk, the
 * captions, the changed flags and the recent-file list. Some tests call LoadDocFile() or
 * WriteActiveDoc() directly to tell the work of the loader and writer from that of the menu
 * commands around them. The test files live in a temporary folder that is replaced before each
 * test or data row.
 */
#include "editor/commands/DocumentCommands.h"
#include "editor/commands/OpenSaveCommands.h"
#include "editor/rules/AppState.h"
#include "editor/rules/DocumentFile.h"
#include "editor/rules/RecentFiles.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "support/FrameFixture.h"
#include "support/TestFiles.h"
#include "textbox/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

namespace {
// Descriptions and patterns alternate between the bars, three pairs in all. The open and save
// boxes must both carry exactly this string; they differ in the index they start on, 1 for Open
// and 2 for Save.
const QString Filter
    = QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Documents (*.html)|*.html");
} // namespace

// Qt Test runs the private slots in the order declared here, calling init() before each test and
// again before each data row. A slot whose name ends in _data is not a test itself: it fills the
// table for the slot of the same name without the ending.
class TestOpenSaveCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void captionRule_data();
    void captionRule();

    void openSizeLimit_data();
    void openSizeLimit();
    void openBoxSetUp();
    void cancelledOpenChangesNothing();
    void openLoadsTheFile();
    void openingAnOpenFileMakesASecondWindow();
    void openOfAFileThatCantBeOpened_data();
    void openOfAFileThatCantBeOpened();
    void openAfterTheLastWindowClosed();
    void unreadableFileMakesNoWindow();
    void loadAppliesNoSizeLimit();

    void saveAddsCrLf_data();
    void saveAddsCrLf();
    void saveWritesToTheRealPath();
    void toolbarSaveWritesTheActiveDocument();
    void fileBoxProposals_data();
    void fileBoxProposals();
    void saveAsRetitlesAndRecords();
    void cancelledSaveAsRecordsNothing();
    void failedWriteKeepsOldFileWhole();
    void failedWriteIntoMissingFolder();
    void windows1252DocumentIsWrittenBack();
    void openAndSaveKeepEveryByte_data();
    void openAndSaveKeepEveryByte();
    void restoresThePointer();

private:
    // Takes relative names only: QTemporaryDir::filePath() warns and returns an empty string for
    // an absolute path. The file doesn't have to exist.
    QString file(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestOpenSaveCommands::init()
{
    // Assigning the new folder deletes the previous one with its contents, so rows can reuse names
    // such as doc.txt and fifo.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestOpenSaveCommands::captionRule_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("noFile");

    // The test is case-sensitive. A document with a file shows its path in upper case, so
    // UNTITLED.TXT has to count as a file, while Untitled with a number or an extension after it
    // does not.
    QTest::newRow("start-up") << "Untitled" << true;
    QTest::newRow("New") << "Untitled:2" << true;
    QTest::newRow("New HTML") << "Untitled.HTML" << true;
    QTest::newRow("upper case") << "UNTITLED.TXT" << false;
    QTest::newRow("lower case") << "untitled" << false;
    QTest::newRow("seven letters") << "Untitle" << false;
    QTest::newRow("a path") << "/HOME/UNTITLED" << false;
    QTest::newRow("a system file") << "C:\\CONFIG.SYS" << false;
}

void TestOpenSaveCommands::captionRule()
{
    QFETCH(QString, caption);
    QFETCH(bool, noFile);

    QCOMPARE(hasNoFile(caption), noFile);
}

void TestOpenSaveCommands::openSizeLimit_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("opens");

    // The limit is inclusive: 3000000 bytes still open, and one byte more is refused.
    QTest::newRow("3000000 bytes") << 3000000 << true;
    QTest::newRow("3000001 bytes") << 3000001 << false;
}

void TestOpenSaveCommands::openSizeLimit()
{
    QFETCH(int, size);
    QFETCH(bool, opens);
    FrameFixture f;
    const QString path = writeTestFile(file("big.txt"), QByteArray(size, 'x'));

    f.dialogs.answerOpen(path);
    // Only the refused row brings up a message, so only that row queues an answer for one.
    if (!opens) {
        f.dialogs.answerMessage(MsgResult::OK);
    }
    FrameFixture::choose(f.frame()->activeDocument(), "mnuFOpen");

    // The fixture starts with one untitled window, so a successful open makes two. A file refused
    // for its size is also kept out of the recent list, unlike one that can't be opened, which is
    // recorded.
    QCOMPARE(f.documents().size(), opens ? 2 : 1);
    QCOMPARE(recentFileEntries(), opens ? QStringList { path } : QStringList());
    if (opens) {
        QCOMPARE(f.active()->Text1->textLength(), size);
        QVERIFY(f.dialogs.messages().isEmpty());
    } else {
        QCOMPARE(f.dialogs.messages().size(), 1);
        const ScriptedDialogs::Question message = f.dialogs.messages().constFirst();
        QCOMPARE(message.text, QStringLiteral("The file is too large to open."));
        QCOMPARE(message.buttons, MsgButtons::OK);
        QCOMPARE(message.icon, MsgIcon::None);
        QCOMPARE(message.title, QStringLiteral("Tarnwick"));
    }
}

void TestOpenSaveCommands::openBoxSetUp()
{
    FrameFixture f;
    // Open has to reset the name and the filter index itself. These stale values would show up in
    // the boxes below if it relied on what an earlier command left in the frame's dialog object.
    f.frame()->CMDialog1.FileName = QStringLiteral("left over");
    f.frame()->CMDialog1.FilterIndex = 2;
    // One cancel for the menu item and one for the toolbar button, which must both set up the box
    // the same way.
    f.dialogs.cancelOpen();
    f.dialogs.cancelOpen();

    FrameFixture::choose(f.active(), "mnuFOpen");
    f.frame()->SSCommand1->click();

    const QList<ScriptedDialogs::Question> boxes = f.dialogs.askedOf(ScriptedDialogs::Kind::Open);
    QCOMPARE(boxes.size(), 2);
    for (const ScriptedDialogs::Question &box : boxes) {
        QCOMPARE(box.file.fileName, QString());
        QCOMPARE(box.file.filter, Filter);
        QCOMPARE(box.file.filterIndex, 1);
    }
}

void TestOpenSaveCommands::cancelledOpenChangesNothing()
{
    FrameFixture f;
    // With its last document gone the frame is left with its own File menu, which is why the
    // command is triggered on the frame here.
    f.active()->close();
    f.dialogs.cancelOpen();

    f.frame()->mnuFOpen->trigger();

    QVERIFY(f.documents().isEmpty());
    QVERIFY(f.dialogs.messages().isEmpty());
    QVERIFY(recentFileEntries().isEmpty());
    // The flag is -1 for true and 0 for false, so a cancelled open must leave it saying that no
    // document is open.
    QCOMPARE(appState().AllDocsClosed, qint16(-1));
    QVERIFY(!f.documentButtonsShown());
}

void TestOpenSaveCommands::openLoadsTheFile()
{
    FrameFixture f;
    // The second line ends in a lone LF, which the text box must show as CR LF. The name mixes
    // upper and lower case so that the caption and the real path differ.
    const QString path = writeTestFile(file("Notes Äx.txt"), "first\r\nsecond\nthird\r\n");
    f.dialogs.answerOpen(path);

    FrameFixture::choose(f.active(), "mnuFOpen");

    frmNotePad *doc = f.active();
    QCOMPARE(f.documents().size(), 2);
    QCOMPARE(doc->slot(), 2);
    QCOMPARE(doc->Caption(), path.toUpper());
    // The caption is upper-cased for show, while the document keeps the path as given, which is
    // what a later save needs.
    QCOMPARE(doc->document().path(), path);
    QCOMPARE(doc->Text1->Text(), QStringLiteral("first\r\nsecond\r\nthird\r\n"));
    QCOMPARE(changedOf(f, doc), qint16(0));
    QVERIFY(f.documentButtonsShown());
    QCOMPARE(appState().AllDocsClosed, qint16(0));
}

void TestOpenSaveCommands::openingAnOpenFileMakesASecondWindow()
{
    FrameFixture f;
    const QString path = writeTestFile(file("a.txt"), "a");
    f.dialogs.answerOpen(path);
    f.dialogs.answerOpen(path);

    FrameFixture::choose(f.active(), "mnuFOpen");
    FrameFixture::choose(f.active(), "mnuFOpen");

    QCOMPARE(f.documents().size(), 3);
    QCOMPARE(f.documents().at(1)->Caption(), path.toUpper());
    QCOMPARE(f.documents().at(2)->Caption(), path.toUpper());
    // Two windows on one file still make a single entry in the recent list.
    QCOMPARE(recentFileEntries(), QStringList { path });
}

void TestOpenSaveCommands::openOfAFileThatCantBeOpened_data()
{
    QTest::addColumn<QString>("name");

    // None of these is a regular file with an end. Opening a FIFO for reading normally waits for a
    // writer, and the two devices would supply bytes without end, so the command must refuse them
    // before it tries to read them through.
    QTest::newRow("missing") << "missing.txt";
    QTest::newRow("a fifo") << "fifo";
    QTest::newRow("a device") << "/dev/zero";
    QTest::newRow("a link to a device") << "urandom";
}

void TestOpenSaveCommands::openOfAFileThatCantBeOpened()
{
    QFETCH(QString, name);
    // The FIFO and the link are made for every row, since init() hands each row an empty folder.
    QCOMPARE(mkfifo(QFile::encodeName(file("fifo")).constData(), 0600), 0);
    QVERIFY(QFile::link("/dev/urandom", file("urandom")));
    FrameFixture f;
    f.active()->close();
    // The device row is an absolute path, which file() can't take.
    const QString path = name.startsWith('/') ? name : file(name);
    f.dialogs.answerOpen(path);
    f.dialogs.answerMessage(MsgResult::OK);

    f.frame()->mnuFOpen->trigger();

    QVERIFY(f.documents().isEmpty());
    QCOMPARE(f.dialogs.messages().constFirst().text, QStringLiteral("Can't open file: ") + path);
    QCOMPARE(f.dialogs.messages().constFirst().icon, MsgIcon::None);
    // Open records the path although nothing was loaded, and the frame's menu shows it at once.
    QCOMPARE(recentFileEntries(), QStringList { path });
    QCOMPARE(f.frame()->mnuRecentFile.at(0)->text(), path);
    QVERIFY(f.frame()->mnuRecentFile.at(0)->isVisible());
    QCOMPARE(appState().AllDocsClosed, qint16(-1));
    QVERIFY(!f.documentButtonsShown());
}

void TestOpenSaveCommands::openAfterTheLastWindowClosed()
{
    FrameFixture f;
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // check at the end needs the frame active first.
    QVERIFY(QTest::qWaitForWindowActive(f.frame()));
    f.active()->close();
    // Puts the focus on the Open button, so that finding it on SSCommand2 afterwards shows that
    // the command moved it.
    f.frame()->SSCommand1->setFocus();
    f.dialogs.answerOpen(writeTestFile(file("a.txt"), "a"));

    f.frame()->SSCommand1->click();

    QCOMPARE(f.documents().size(), 1);
    QVERIFY(f.documentButtonsShown());
    QCOMPARE(appState().AllDocsClosed, qint16(0));
    // The focus may arrive only after further events have run, so this check retries instead of
    // looking once.
    QTRY_COMPARE(QApplication::focusWidget(), f.frame()->SSCommand2);
}

void TestOpenSaveCommands::unreadableFileMakesNoWindow()
{
    // Opens for anyone, but reading it fails.
    const QString unreadable = QStringLiteral("/proc/self/mem");
    // Where the system gives another result for this path, such as having no /proc at all, the
    // case can't be set up and the test is skipped rather than failed.
    if (readDocumentFile(unreadable).status != DocumentText::Status::CantRead) {
        QSKIP("no unreadable file here");
    }
    FrameFixture f;
    f.dialogs.answerOpen(unreadable);
    f.dialogs.answerMessage(MsgResult::OK);

    FrameFixture::choose(f.active(), "mnuFOpen");

    QCOMPARE(f.documents().size(), 1);
    QCOMPARE(
        f.dialogs.messages().constFirst().text, QStringLiteral("Can't open file: /proc/self/mem"));
    // The failure comes after the file was opened, so this checks that no slot stays taken for a
    // window that was never made. The one slot is that of the untitled start-up document.
    QCOMPARE(f.frame()->tables().slotCount(), 1);
    QVERIFY(!QApplication::overrideCursor());
}

void TestOpenSaveCommands::loadAppliesNoSizeLimit()
{
    FrameFixture f;
    // One byte more than Open accepts. LoadDocFile() must take it without a question, because the
    // limit belongs to the Open command and not to the loader; recent files are reopened past that
    // limit too.
    const QString path = writeTestFile(file("big.txt"), QByteArray(MaxOpenFileBytes + 1, 'x'));

    frmNotePad *doc = LoadDocFile(path);

    QVERIFY(doc);
    QCOMPARE(doc->Text1->textLength(), int(MaxOpenFileBytes + 1));
    // Recording the path is likewise left to the caller.
    QVERIFY(recentFileEntries().isEmpty());
    QVERIFY(f.dialogs.asked().isEmpty());
}

void TestOpenSaveCommands::saveAddsCrLf_data()
{
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("CR LF lines") << QByteArray("one\r\ntwo\r\n");
    QTest::newRow("no line end at the end") << QByteArray("one\r\ntwo");
    QTest::newRow("empty file") << QByteArray();
    // The letter e is written as \x65 because a hex escape takes in all the hex digits that
    // follow: \x9fe would be read as one number.
    QTest::newRow("UTF-8") << QByteArray("gr\xc3\xb6\xc3\x9f\x65r\r\n");
}

void TestOpenSaveCommands::saveAddsCrLf()
{
    QFETCH(QByteArray, content);
    FrameFixture f;
    const QString path = writeTestFile(file("doc.txt"), content);
    frmNotePad *doc = LoadDocFile(path);
    QVERIFY(doc);

    FrameFixture::choose(doc, "mnuFSave");
    // Save puts CR LF after the text whether or not the text already ends in one.
    QCOMPARE(testFileBytes(path), content + "\r\n");
    FrameFixture::choose(doc, "mnuFSave");

    // The added CR LF goes to the file and not into the window, so repeated saves don't pile them
    // up. "one\r\ntwo" is 8 bytes, and the file is 10 bytes after the first save and after the
    // second.
    QCOMPARE(testFileBytes(path).size(), content.size() + 2);
    QVERIFY(f.dialogs.asked().isEmpty());
}

void TestOpenSaveCommands::saveWritesToTheRealPath()
{
    FrameFixture f;
    const QString path = writeTestFile(file("Mixed/Case.txt"), "old");
    frmNotePad *doc = LoadDocFile(path);
    doc->Text1->setText(QStringLiteral("new"));
    // Setting the text marks the document as changed (-1); the save below must bring that back to
    // 0.
    QCOMPARE(changedOf(f, doc), qint16(-1));

    FrameFixture::choose(doc, "mnuFSave");

    QCOMPARE(testFileBytes(path), QByteArray("new\r\n"));
    // The caption is in upper case and can't serve as the path to write to. The folder must still
    // hold one file, under its mixed-case name.
    QCOMPARE(QDir(file("Mixed")).entryList(QDir::Files), QStringList { "Case.txt" });
    QCOMPARE(doc->Caption(), path.toUpper());
    QCOMPARE(changedOf(f, doc), qint16(0));
}

void TestOpenSaveCommands::toolbarSaveWritesTheActiveDocument()
{
    FrameFixture f;
    const QString first = writeTestFile(file("first.txt"), "1");
    const QString second = writeTestFile(file("second.txt"), "2");
    // Both documents are changed but the second was loaded last and is the active one, so the
    // toolbar button must leave first.txt as it was on disk.
    LoadDocFile(first)->Text1->setText(QStringLiteral("one"));
    LoadDocFile(second)->Text1->setText(QStringLiteral("two"));

    f.frame()->SSCommand7->click();

    QCOMPARE(testFileBytes(first), QByteArray("1"));
    QCOMPARE(testFileBytes(second), QByteArray("two\r\n"));

    // An untitled document: an empty document saved is CR LF alone.
    CreateUntitledDoc();
    const QString untitled = file("new.txt");
    // An untitled document has no path yet, so this Save asks for one.
    f.dialogs.answerSave(untitled);
    f.frame()->SSCommand7->click();
    QCOMPARE(testFileBytes(untitled), QByteArray("\r\n"));
    QCOMPARE(f.active()->Caption(), untitled.toUpper());
}

void TestOpenSaveCommands::fileBoxProposals_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<QString>("proposal"); // "-": no box, written at once

    // The three ways to save propose different names for an untitled document: Save none, Save As
    // "Untitled.txt" and the prompt on closing "untitled.txt". With a file, Save and the prompt
    // write without a box, and Save As proposes the current path.
    QTest::newRow("Save, no file") << "save" << false << "";
    QTest::newRow("Save, with a file") << "save" << true << "-";
    QTest::newRow("Save As, no file") << "saveAs" << false << "Untitled.txt";
    QTest::newRow("Save As, with a file") << "saveAs" << true << "path";
    QTest::newRow("prompt, no file") << "prompt" << false << "untitled.txt";
    QTest::newRow("prompt, with a file") << "prompt" << true << "-";
}

void TestOpenSaveCommands::fileBoxProposals()
{
    QFETCH(QString, command);
    QFETCH(bool, hasFile);
    QFETCH(QString, proposal);
    FrameFixture f;
    // Written for the rows without a file as well, so that the check for unchanged bytes at the
    // end works for all the cancelled rows.
    const QString path = writeTestFile(file("Notes.txt"), "old");
    if (hasFile) {
        LoadDocFile(path);
    } else {
        CreateUntitledDoc();
    }
    frmNotePad *doc = f.active();
    doc->Text1->setText(QStringLiteral("new"));

    // Closing a changed document first asks whether to save it; Yes leads on to the save.
    if (command == QLatin1String("prompt")) {
        f.dialogs.answerMessage(MsgResult::Yes);
    }
    if (proposal != QLatin1String("-")) {
        f.dialogs.cancelSave();
    }
    if (command == QLatin1String("save")) {
        FrameFixture::choose(doc, "mnuFSave");
    } else if (command == QLatin1String("saveAs")) {
        FrameFixture::choose(doc, "mnuFSaveAs");
    } else {
        doc->close();
    }

    const QList<ScriptedDialogs::Question> boxes = f.dialogs.askedOf(ScriptedDialogs::Kind::Save);
    if (proposal == QLatin1String("-")) {
        QVERIFY(boxes.isEmpty());
        QCOMPARE(testFileBytes(path), QByteArray("new\r\n"));
        return;
    }
    QCOMPARE(boxes.size(), 1);
    // The full path is known only once the temporary folder exists, so the table has the word
    // "path" in its place.
    QCOMPARE(boxes.constFirst().file.fileName, proposal == QLatin1String("path") ? path : proposal);
    QCOMPARE(boxes.constFirst().file.filter, Filter);
    QCOMPARE(boxes.constFirst().file.filterIndex, 2);
    // Cancelled: nothing written, the document still changed.
    QCOMPARE(testFileBytes(path), QByteArray("old"));
    // In the prompt row this also relies on a cancelled box stopping the close, as the window is
    // still used after close().
    QCOMPARE(changedOf(f, doc), qint16(-1));
    QVERIFY(recentFileEntries().isEmpty());
}

void TestOpenSaveCommands::saveAsRetitlesAndRecords()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->Text1->setText(QStringLiteral("text"));
    const QString path = file("notes/a.txt");
    // The folder has to be there beforehand, since saving doesn't create it: a missing one ends in
    // an error message.
    QDir().mkpath(file("notes"));
    f.dialogs.answerSave(path);

    FrameFixture::choose(doc, "mnuFSaveAs");

    QCOMPARE(testFileBytes(path), QByteArray("text\r\n"));
    QCOMPARE(doc->Caption(), path.toUpper());
    QCOMPARE(changedOf(f, doc), qint16(0));
    QCOMPARE(recentFileEntries(), QStringList { path });
    // In a document window item 0 is the separator, so the newest entry is item 1.
    QCOMPARE(doc->mnuRecentFile.at(1)->text(), path);

    // The next Save writes there without a box.
    doc->Text1->setText(QStringLiteral("more"));
    FrameFixture::choose(doc, "mnuFSave");
    QCOMPARE(testFileBytes(path), QByteArray("more\r\n"));
    // The count runs over the whole test, so 1 means that the second save asked nothing.
    QCOMPARE(f.dialogs.askedOf(ScriptedDialogs::Kind::Save).size(), 1);
}

void TestOpenSaveCommands::cancelledSaveAsRecordsNothing()
{
    FrameFixture f;
    f.active()->Text1->setText(QStringLiteral("text"));
    f.dialogs.cancelSave();

    FrameFixture::choose(f.active(), "mnuFSaveAs");

    QCOMPARE(f.active()->Caption(), QStringLiteral("Untitled"));
    // Cancelling must not clear the changed flag, or the text could be lost on closing without a
    // question.
    QCOMPARE(changedOf(f, f.active()), qint16(-1));
    QVERIFY(recentFileEntries().isEmpty());
    QVERIFY(f.dialogs.messages().isEmpty());
}

void TestOpenSaveCommands::failedWriteKeepsOldFileWhole()
{
    FrameFixture f;
    const QByteArray old("old content\r\n");
    const QString path = writeTestFile(file("doc.txt"), old);
    frmNotePad *doc = LoadDocFile(path);
    // With the closing CR LF this is 10002 bytes, well past the limit of 4096 set below, so the
    // write can't complete.
    doc->Text1->setText(QString(10000, QLatin1Char('n')));
    f.dialogs.answerMessage(MsgResult::OK);

    {
        // The braces end the limit straight after the save, before the checks run.
        const FileSizeLimit limit(4096);
        FrameFixture::choose(doc, "mnuFSave");
    }

    QCOMPARE(testFileBytes(path), old);
    // Hidden files are listed too, so a half-written temporary file left beside the document would
    // fail the test.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList { "doc.txt" });
    const ScriptedDialogs::Question message = f.dialogs.messages().constFirst();
    QCOMPARE(message.text, qt_error_string(EFBIG));
    QCOMPARE(message.icon, MsgIcon::Exclamation);
    QCOMPARE(message.buttons, MsgButtons::OK);
    QCOMPARE(message.title, QStringLiteral("Tarnwick"));
    // The text is not on disk, so the document must stay marked as changed and keep its caption.
    QCOMPARE(changedOf(f, doc), qint16(-1));
    QCOMPARE(doc->Caption(), path.toUpper());
}

void TestOpenSaveCommands::failedWriteIntoMissingFolder()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->Text1->setText(QStringLiteral("text"));
    const QString path = file("missing/a.txt");
    f.dialogs.answerSave(path);
    f.dialogs.answerMessage(MsgResult::OK);

    FrameFixture::choose(doc, "mnuFSaveAs");

    QCOMPARE(f.dialogs.messages().constFirst().text, qt_error_string(ENOENT));
    QCOMPARE(f.dialogs.messages().constFirst().icon, MsgIcon::Exclamation);
    QCOMPARE(doc->Caption(), QStringLiteral("Untitled"));
    QCOMPARE(changedOf(f, doc), qint16(-1));
    // Save As records the path even when the write failed.
    QCOMPARE(recentFileEntries(), QStringList { path });

    // The window is still changed: closing it asks again.
    f.dialogs.answerMessage(MsgResult::No);
    doc->close();
    // The failed write gave the first message and the question on closing the second. Answering No
    // closes the window without a further try.
    QCOMPARE(f.dialogs.messages().size(), 2);
    QVERIFY(f.documents().isEmpty());
}

void TestOpenSaveCommands::windows1252DocumentIsWrittenBack()
{
    FrameFixture f;
    // The byte e9 followed by a space is not valid UTF-8, so the file has to be read as
    // windows-1252. The last literal shows the curly quotes and the euro sign that the other bytes
    // must become.
    const QByteArray cp1252("caf\xe9 \x93\x80\x94\r\n");
    const QString path = writeTestFile(file("cp1252.txt"), cp1252);
    frmNotePad *doc = LoadDocFile(path);
    QCOMPARE(doc->Text1->Text(), QStringLiteral("caf\u00e9 \u201c\u20ac\u201d\r\n"));

    FrameFixture::choose(doc, "mnuFSave");
    QCOMPARE(testFileBytes(path), cp1252 + "\r\n");

    // A character beyond the code page makes it UTF-8 from then on.
    doc->Text1->setText(QStringLiteral("\u0100"));
    FrameFixture::choose(doc, "mnuFSave");
    // This letter would fit windows-1252 again as the single byte e9. The two bytes c3 a9 expected
    // below show that the document doesn't switch back.
    doc->Text1->setText(QStringLiteral("\u00e9"));
    FrameFixture::choose(doc, "mnuFSave");
    QCOMPARE(testFileBytes(path), QByteArray("\xc3\xa9\r\n"));
}

void TestOpenSaveCommands::openAndSaveKeepEveryByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("lineEnd");

    const QByteArray crLf("\r\n");
    // These bytes are U+2029, which Qt's text classes use as their own paragraph mark, so it could
    // easily come back as a line end. The literal is split because the b would otherwise be read
    // as part of the hex escape.
    QTest::newRow("paragraph separator") << QByteArray("a\xe2\x80\xa9"
                                                       "b")
                                         << crLf;
    QTest::newRow("U+FDD0 and U+FDD1 among line ends")
        << QByteArray("\xef\xb7\x90\r\nx\xef\xb7\x91\r\n\xe2\x80\xa9") << crLf;
    // The bytes 81, 8d, 8f, 90 and 9d have no character assigned in windows-1252, yet they must
    // survive the round trip as well.
    QTest::newRow("windows-1252") << QByteArray("\x93"
                                                "caf\xe9\x94 \x80\x81\x8d\x8f\x90\x9d")
                                  << crLf;
    // The lengths are given because a QByteArray made from a plain literal stops at the first zero
    // byte. Here 12 is the two-byte mark and five two-byte units. The line end added on saving has
    // to be in the file's own encoding, so it takes 4 bytes.
    QTest::newRow("utf-16 le") << QByteArray("\xff\xfe"
                                             "a\0\r\0\n\0\xac\x20\x29\x20",
        12) << QByteArray("\r\0\n\0", 4);
    QTest::newRow("utf-16 be") << QByteArray("\xfe\xff\0a\0\r\0\n\x20\xac", 10)
                               << QByteArray("\0\r\0\n", 4);
}

void TestOpenSaveCommands::openAndSaveKeepEveryByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, lineEnd);
    FrameFixture f;
    const QString path = writeTestFile(file("doc.txt"), bytes);
    frmNotePad *doc = LoadDocFile(path);
    QVERIFY(doc);

    FrameFixture::choose(doc, "mnuFSave");

    QVERIFY(f.dialogs.messages().isEmpty());
    // The text is saved unedited, so the added line end is the one difference allowed.
    QCOMPARE(testFileBytes(path), bytes + lineEnd);
}

void TestOpenSaveCommands::restoresThePointer()
{
    FrameFixture f;
    const QString path = writeTestFile(file("a.txt"), "a");
    // The two answers are for the two failures below, the missing file and the missing folder.
    f.dialogs.answerMessage(MsgResult::OK);
    f.dialogs.answerMessage(MsgResult::OK);

    frmNotePad *doc = LoadDocFile(path);
    // A null override cursor means that each one set was taken off again. The check follows a load
    // and a save that work and a load and a write that fail, because an early return on failure
    // could leave the wait pointer up.
    QVERIFY(!QApplication::overrideCursor());
    FrameFixture::choose(doc, "mnuFSave");
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!LoadDocFile(file("missing.txt")));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!WriteActiveDoc(file("missing/a.txt"), doc));
    QVERIFY(!QApplication::overrideCursor());
}

// Supplies main() with a QApplication, which the windows need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestOpenSaveCommands)
#include "tst_OpenSaveCommands.moc"
