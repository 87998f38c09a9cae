/*
 * Checks how command-line arguments become a single path and what start-up does with it. The path
 * rules are tested alone, as a function of arguments and start folder; the other tests then hand a
 * path to a frame and look at the resulting document window, buttons, dialogs and application
 * state. A file that can't be opened must lead to one message and a usable frame without
 * documents.
 */
#include "CommandWiring.h"
#include "editor/AppState.h"
#include "editor/CommandLine.h"
#include "editor/RecentFiles.h"
#include "editor/frmMDI.h"
#include "editor/frmNotePad.h"
#include "platform/RichTextBox.h"
#include "support/FrameFixture.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void commandLinePath_data();
    void commandLinePath();
    void loadsTheFileMaximised();
    void appliesNoSizeLimit();
    void fileThatCantBeOpened_data();
    void fileThatCantBeOpened();

private:
    QString file(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_CommandLine::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_CommandLine::commandLinePath_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("path");

    // No arguments give an empty path, not the start folder.
    QTest::newRow("none") << QStringList() << "";
    QTest::newRow("absolute") << QStringList { "/home/a.txt" } << "/home/a.txt";
    QTest::newRow("relative") << QStringList { "notes/a.txt" } << "/start/notes/a.txt";
    // All arguments form one path, so a name with a blank works without shell quotes. In turn, two
    // files can't be named at once.
    QTest::newRow("joined by single blanks")
        << QStringList { "my", "notes.txt" } << "/start/my notes.txt";
    QTest::newRow("quotes stay") << QStringList { "\"a b.txt\"" } << "/start/\"a b.txt\"";
    // A drive path counts as absolute, so the start folder is not put in front of it.
    QTest::newRow("drive path") << QStringList { "C:\\CONFIG.SYS" } << "C:\\CONFIG.SYS";
}

void tst_CommandLine::commandLinePath()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, path);

    // The leading :: is needed because this test function has the same name and hides the global
    // one.
    QCOMPARE(::commandLinePath(arguments, QStringLiteral("/start")), path);
}

void tst_CommandLine::loadsTheFileMaximised()
{
    const QString path = writeTestFile(file("My Notes.txt"), "line\r\n");
    FrameFixture f(path);
    // Keyboard focus is only given in an active window, and the focus check below depends on it.
    QVERIFY(QTest::qWaitForWindowActive(f.frame()));

    QCOMPARE(f.documents().size(), 1);
    frmNotePad *doc = f.active();
    QCOMPARE(doc->slot(), 1);
    QCOMPARE(doc->Caption(), path.toUpper());
    QCOMPARE(doc->Text1->Text(), QStringLiteral("line\r\n"));
    QVERIFY(doc->isMaximized());
    QCOMPARE(f.frame()->tables().slotCount(), 1);
    QCOMPARE(f.frame()->tables().slot(1).Changed, qint16(0));
    QVERIFY(!f.frame()->SSCommand3->isHidden());
    QTRY_COMPARE(QApplication::focusWidget(), f.frame()->SSCommand2);
    // The first window closed as the last one: the next load through Open clears this.
    QCOMPARE(App().AllDocsClosed, qint16(-1));
    // A file loaded from the command line is not added to the recent files.
    QVERIFY(RecentFileEntries().isEmpty());
    QVERIFY(f.dialogs.asked().isEmpty());
}

void tst_CommandLine::appliesNoSizeLimit()
{
    const QString path = writeTestFile(file("big.txt"), QByteArray(3000001, 'x'));
    FrameFixture f(path);

    // The file is ASCII without line ends, so its 3000001 bytes must give just as many characters.
    QCOMPARE(f.active()->Text1->TextLength(), 3000001);
}

void tst_CommandLine::fileThatCantBeOpened_data()
{
    QTest::addColumn<QString>("name");

    // The rows besides "missing" name files that exist only once quotes are removed or the text is
    // split at the blank, and start-up must do neither.
    QTest::newRow("missing") << "missing.txt";
    QTest::newRow("in quotes") << "\"quoted.txt\"";
    QTest::newRow("two names") << "a.txt b.txt";
}

void tst_CommandLine::fileThatCantBeOpened()
{
    QFETCH(QString, name);
    writeTestFile(file("quoted.txt"), "q");
    writeTestFile(file("a.txt"), "a");
    writeTestFile(file("b.txt"), "b");
    const QString path = file(name);
    // Declared before the frame, so these outlive it: locals are destroyed in reverse order.
    TempSettings settings;
    ScriptedDialogs dialogs;
    // The answer is queued beforehand because the message comes up inside Form_Load.
    dialogs.answerMessage(MsgResult::OK);
    frmMDI frame;
    connectCommands(&frame);

    frame.Form_Load(path);

    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(dialogs.messages().constFirst().text, QStringLiteral("Can't open file: ") + path);
    QVERIFY(frame.openDocuments().isEmpty());
    // isHidden reads a widget's own state. isVisible would also be false whenever the frame itself
    // isn't shown.
    QVERIFY(frame.SSCommand3->isHidden());
    QVERIFY(!frame.SSCommand1->isHidden());
    QCOMPARE(App().AllDocsClosed, qint16(-1));
    // Start-up went on to its end.
    QCOMPARE(frame.windowTitle(), QStringLiteral("Tarnwick for Windows95 v1.06"));
}

QTEST_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
