/*
 * Checks the way from the program's arguments to an open document. The pure steps are tested
 * first, from raw argument bytes to strings and from strings to one path, with tables of rows; the
 * other tests hand a path to a real frame and look at its windows, dialogs and shared state. A
 * name that isn't UTF-8 is followed from argument to saved file, compared as bytes on disk. Each
 * test works in a temporary folder made afresh by init, so no file carries over.
 */
#include "CommandWiring.h"
#include "editor/rules/AppState.h"
#include "editor/rules/CommandLine.h"
#include "editor/rules/RecentFiles.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "support/FrameFixture.h"
#include "support/TestFiles.h"
#include "textbox/RichTextBox.h"

#include "platform/SystemNames.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void commandLinePath_data();
    void commandLinePath();
    void loadsTheFileMaximised();
    void appliesNoSizeLimit();
    void argumentsAreTheSystemsBytes_data();
    void argumentsAreTheSystemsBytes();
    void nameThatIsNotUtf8OpensAndSaves();
    void fileThatCantBeOpened_data();
    void fileThatCantBeOpened();

private:
    // Only joins the name to the folder: the file need not exist, which the rows for missing files
    // rely on.
    QString file(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function and again for each data row. The assignment deletes
// the folder of the run before, with its files.
void TestCommandLine::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestCommandLine::commandLinePath_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("path");

    QTest::newRow("none") << QStringList() << "";
    QTest::newRow("absolute") << QStringList { "/home/a.txt" } << "/home/a.txt";
    QTest::newRow("relative") << QStringList { "notes/a.txt" } << "/start/notes/a.txt";
    // The arguments become one name: "my" and "notes.txt" give "my notes.txt", which is then put
    // under "/start".
    QTest::newRow("joined by single blanks")
        << QStringList { "my", "notes.txt" } << "/start/my notes.txt";
    QTest::newRow("quotes stay") << QStringList { "\"a b.txt\"" } << "/start/\"a b.txt\"";
    // Comes back as given: a drive path is not put under the start folder, though it has no
    // leading slash.
    QTest::newRow("drive path") << QStringList { "C:\\CONFIG.SYS" } << "C:\\CONFIG.SYS";
}

void TestCommandLine::commandLinePath()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, path);

    // The leading :: is needed, as the test slot of the same name hides the function under test.
    QCOMPARE(::commandLinePath(arguments, QStringLiteral("/start")), path);
}

void TestCommandLine::loadsTheFileMaximised()
{
    const QString path = writeTestFile(file("My Notes.txt"), "line\r\n");
    FrameFixture f(path);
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
    // Focus may arrive only once events have run, so this polls; it also needs the window active,
    // hence the wait above.
    QTRY_COMPARE(QApplication::focusWidget(), f.frame()->SSCommand2);
    // The first window closed as the last one: the next load through Open clears this.
    QCOMPARE(appState().AllDocsClosed, qint16(-1));
    QVERIFY(recentFileEntries().isEmpty());
    QVERIFY(f.dialogs.asked().isEmpty());
}

void TestCommandLine::appliesNoSizeLimit()
{
    // One character for each byte and no line end, so the text length must equal the file size
    // exactly.
    const QString path = writeTestFile(file("big.txt"), QByteArray(3000001, 'x'));
    FrameFixture f(path);

    QCOMPARE(f.active()->Text1->textLength(), 3000001);
}

void TestCommandLine::argumentsAreTheSystemsBytes_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<QStringList>("taken");

    QTest::newRow("none") << QList<QByteArray>() << QStringList();
    QTest::newRow("utf-8") << QList<QByteArray> { "caf\xc3\xa9.txt" }
                           << QStringList { "caf\u00e9.txt" };
    // The byte 0xe9 alone is no valid UTF-8. It is carried as the lone surrogate 0xdc00 + 0xe9 =
    // 0xdce9, which no valid text holds, so it can be turned back.
    QTest::newRow("not utf-8") << QList<QByteArray> { "caf\xe9.txt" }
                               << QStringList { QStringLiteral("caf") + QChar(0xdce9) + ".txt" };
    // QApplication takes such options out of its own argument list; here they must stay, as they
    // may name files.
    QTest::newRow("Qt's own options are names") << QList<QByteArray> { "-platform", "-style", "x",
        "-reverse" } << QStringList { "-platform", "-style", "x", "-reverse" };
}

void TestCommandLine::argumentsAreTheSystemsBytes()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(QStringList, taken);
    // The first entry is the program's name, which must not appear in the result.
    std::vector<const char *> argv { "tarnwick" };
    for (const QByteArray &argument : arguments) {
        argv.push_back(argument.constData());
    }

    const QStringList result = commandLineArguments(int(argv.size()), argv.data());

    QCOMPARE(result, taken);
    for (qsizetype i = 0; i < result.size(); ++i) {
        // The way back must give the very same bytes, or a save would go to another file.
        QCOMPARE(toSystemName(result.at(i)), arguments.at(i));
    }
}

void TestCommandLine::nameThatIsNotUtf8OpensAndSaves()
{
    const QByteArray folder = QFile::encodeName(m_dir->path());
    const QByteArray name = folder + "/caf\xe9.txt";
    // QTemporaryDir can't remove a name it can't list.
    const auto removeName = qScopeGuard([&] { ::unlink(name.constData()); });
    // Made by its bytes through POSIX. O_EXCL makes this fail if the name is already there.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "old", 3), ssize_t(3));
    ::close(fd);
    const char *argv[] = { "tarnwick", "caf\xe9.txt" };
    const QString path = ::commandLinePath(commandLineArguments(2, argv), fromSystemName(folder));

    FrameFixture f(path);
    QCOMPARE(f.documents().size(), 1);
    QCOMPARE(f.active()->Text1->Text(), QStringLiteral("old"));
    f.active()->Text1->setText(QStringLiteral("new"));
    FrameFixture::choose(f.active(), "mnuFSave");

    QVERIFY(f.dialogs.messages().isEmpty());
    // Nothing was written under another name (QDir doesn't list names that aren't UTF-8).
    QList<QByteArray> names;
    DIR *entries = ::opendir(folder.constData());
    QVERIFY(entries);
    while (const dirent *entry = ::readdir(entries)) {
        if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0) {
            names.append(entry->d_name);
        }
    }
    ::closedir(entries);
    QCOMPARE(names, QList<QByteArray> { "caf\xe9.txt" });
    QFile saved;
    const int readFd = ::open(name.constData(), O_RDONLY);
    QVERIFY(readFd >= 0);
    // AutoCloseHandle gives the descriptor to the QFile, which closes it.
    QVERIFY(saved.open(readFd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    // The text was set without a line end; saving adds CR LF.
    QCOMPARE(saved.readAll(), QByteArray("new\r\n"));
}

void TestCommandLine::fileThatCantBeOpened_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("missing") << "missing.txt";
    // quoted.txt does exist without the quotes, so this row fails if they are stripped.
    QTest::newRow("in quotes") << "\"quoted.txt\"";
    // Both files exist, so the row shows that the name isn't split at the blank.
    QTest::newRow("two names") << "a.txt b.txt";
    // A plain open for reading would wait here until something opened the fifo for writing.
    QTest::newRow("a fifo") << "fifo";
    QTest::newRow("a link to a device") << "zero";
}

void TestCommandLine::fileThatCantBeOpened()
{
    QFETCH(QString, name);
    writeTestFile(file("quoted.txt"), "q");
    writeTestFile(file("a.txt"), "a");
    writeTestFile(file("b.txt"), "b");
    const SpecialFiles special(m_dir->path());
    QCOMPARE(special.failure(), QString());
    const QString path = file(name);
    // Settings and dialogs are declared before the frame, so they outlive it, and the answer is
    // set before loading can ask.
    TempSettings settings;
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgResult::OK);
    frmMDI frame;
    connectCommands(&frame);

    frame.Form_Load(path);

    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(dialogs.messages().constFirst().text, QStringLiteral("Can't open file: ") + path);
    QVERIFY(frame.openDocuments().isEmpty());
    QVERIFY(frame.SSCommand3->isHidden());
    QVERIFY(!frame.SSCommand1->isHidden());
    QCOMPARE(appState().AllDocsClosed, qint16(-1));
    // Start-up went on to its end.
    QCOMPARE(frame.windowTitle(), QStringLiteral("Tarnwick for Windows95 v1.06"));
}

QTEST_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
