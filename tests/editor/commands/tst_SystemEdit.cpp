/*
 * Tests the menu command that opens five system files at once, started from the frame's menu or
 * from a document window's. The environment variable TARNWICK_DRIVE_C maps drive C: to a temporary
 * folder, where makeFiles() puts files whose letter case differs from the captions, so they are
 * found only if case is ignored. The windows must open in the order of the list, and opening stops
 * at the first file that can't be opened. Saving must go back into the same file on disk.
 */
#include "editor/rules/AppState.h"
#include "editor/rules/RecentFiles.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "support/FrameFixture.h"
#include "support/TestFiles.h"
#include "textbox/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <sys/stat.h>

namespace {
// The order is the order of opening. Index i here, in OnDisk and in the text "file i" all mean the
// same file.
const QStringList Captions { "C:\\AUTOEXEC.BAT", "C:\\CONFIG.SYS", "C:\\WINDOWS\\WIN.INI",
    "C:\\WINDOWS\\SYSTEM.INI", "C:\\WINDOWS\\PROTOCOL.INI" };
// The files on disk, named in other letter cases than the paths.
const QStringList OnDisk { "autoexec.bat", "Config.Sys", "windows/win.ini", "windows/SYSTEM.INI",
    "windows/Protocol.ini" };

QStringList captionsOf(const QList<frmNotePad *> &docs)
{
    QStringList captions;
    for (const frmNotePad *doc : docs) {
        captions << doc->Caption();
    }
    return captions;
}

} // namespace

class TestSystemEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAllFive_data();
    void opensAllFive();
    void stopsAtAMissingFile_data();
    void stopsAtAMissingFile();
    void twiceOpensTen();
    void saveWritesTheSystemFileBack();

private:
    // Makes the five files but the ones left out (by index).
    void makeFiles(const QList<int> &leftOut = {});
    std::unique_ptr<QTemporaryDir> m_drive;
};

void TestSystemEdit::init()
{
    m_drive = std::make_unique<QTemporaryDir>();
    QVERIFY(m_drive->isValid());
    // Has to be set before a test runs the command, as the C: paths are looked up through it.
    qputenv("TARNWICK_DRIVE_C", QFile::encodeName(m_drive->path()));
}

void TestSystemEdit::cleanup()
{
    // The variable belongs to the whole process and would otherwise still name this test's folder.
    qunsetenv("TARNWICK_DRIVE_C");
}

void TestSystemEdit::makeFiles(const QList<int> &leftOut)
{
    for (int i = 0; i < OnDisk.size(); ++i) {
        if (!leftOut.contains(i)) {
            // The number in the text shows which file a window really loaded: "windows/win.ini",
            // index 2, holds "file 2\r\n".
            writeTestFile(
                m_drive->filePath(OnDisk.at(i)), "file " + QByteArray::number(i) + "\r\n");
        }
    }
}

void TestSystemEdit::opensAllFive_data()
{
    QTest::addColumn<bool>("fromFrame");

    QTest::newRow("frame's menu") << true;
    QTest::newRow("Tools menu") << false;
}

void TestSystemEdit::opensAllFive()
{
    QFETCH(bool, fromFrame);
    makeFiles();
    FrameFixture f;
    // The focus check further down can only succeed once the frame is the active window.
    QVERIFY(QTest::qWaitForWindowActive(f.frame()));
    if (fromFrame) {
        // Closing the starting window tests the frame's own menu with no document open.
        f.active()->close();
        f.frame()->SystemEditMenu->trigger();
    } else {
        FrameFixture::choose(f.active(), "SystemEditMenu");
    }

    // From a document's menu the starting window stays at index 0 and is skipped, leaving the five
    // new ones in both cases.
    const QList<frmNotePad *> docs = f.documents().mid(fromFrame ? 0 : 1);
    QCOMPARE(captionsOf(docs), Captions);
    for (int i = 0; i < docs.size(); ++i) {
        QCOMPARE(docs.at(i)->Text1->Text(), QStringLiteral("file %1\r\n").arg(i));
        QCOMPARE(f.frame()->tables().slot(docs.at(i)->slot()).Changed, qint16(0));
    }
    QCOMPARE(f.active(), docs.constLast());
    QVERIFY(f.documentButtonsShown());
    // Retries for a while, since focus may settle only after more events have run.
    QTRY_COMPARE(QApplication::focusWidget(), f.frame()->SSCommand2);
    // A leftover override cursor would stay on show over the whole application.
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(recentFileEntries().isEmpty());
    QCOMPARE(appState().AllDocsClosed, qint16(fromFrame ? -1 : 0));
    QVERIFY(f.dialogs.asked().isEmpty());
}

void TestSystemEdit::stopsAtAMissingFile_data()
{
    QTest::addColumn<int>("missing");
    QTest::addColumn<bool>("fifo"); // a FIFO stands where the file would

    QTest::newRow("first missing") << 0 << false;
    QTest::newRow("fifth missing") << 4 << false;
    QTest::newRow("first a fifo") << 0 << true;
    QTest::newRow("fifth a fifo") << 4 << true;
}

void TestSystemEdit::stopsAtAMissingFile()
{
    QFETCH(int, missing);
    QFETCH(bool, fifo);
    makeFiles({ missing });
    if (fifo) {
        const QString path = m_drive->filePath(OnDisk.at(missing));
        // mkpath also succeeds when the folder is already there.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // Plainly opening a FIFO for reading waits until something opens it for writing, so a
        // command that did this would hang instead of showing the message.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    FrameFixture f;
    f.active()->close();
    f.dialogs.answerMessage(MsgResult::OK);

    f.frame()->SystemEditMenu->trigger();

    QCOMPARE(f.dialogs.messages().size(), 1);
    const ScriptedDialogs::Question message = f.dialogs.messages().constFirst();
    QCOMPARE(message.text, QStringLiteral("Can't open file: ") + Captions.at(missing));
    QCOMPARE(message.icon, MsgIcon::None);
    QCOMPARE(message.title, QStringLiteral("Tarnwick"));
    // The files before the failing one stay open: with index 4 missing there are four windows,
    // with index 0 none.
    QCOMPARE(captionsOf(f.documents()), Captions.mid(0, missing));
    QCOMPARE(f.documentButtonsShown(), missing > 0);
    QVERIFY(!QApplication::overrideCursor());
}

void TestSystemEdit::twiceOpensTen()
{
    makeFiles();
    FrameFixture f;

    FrameFixture::choose(f.active(), "SystemEditMenu");
    // Starts from a window the first run opened. The files are opened a second time rather than
    // the existing windows being reused.
    FrameFixture::choose(f.active(), "SystemEditMenu");

    QCOMPARE(captionsOf(f.documents()), QStringList { "Untitled" } + Captions + Captions);
}

void TestSystemEdit::saveWritesTheSystemFileBack()
{
    makeFiles();
    FrameFixture f;
    FrameFixture::choose(f.active(), "SystemEditMenu");
    // Index 0 is the starting window and 1 is AUTOEXEC.BAT, so 2 is CONFIG.SYS.
    frmNotePad *config = f.documents().at(2);
    config->Text1->setText(QStringLiteral("FILES=40"));

    FrameFixture::choose(config, "mnuFSave");

    // The save must reach the existing "Config.Sys" and not create a second file spelled like the
    // caption.
    QCOMPARE(testFileBytes(m_drive->filePath("Config.Sys")), QByteArray("FILES=40\r\n"));
    QCOMPARE(config->Caption(), QStringLiteral("C:\\CONFIG.SYS"));
    QCOMPARE(f.frame()->tables().slot(config->slot()).Changed, qint16(0));
    QVERIFY(f.dialogs.asked().isEmpty());
}

QTEST_MAIN(TestSystemEdit)
#include "tst_SystemEdit.moc"
