/*
 * Runs the commands that create, load and system-edit documents against a fake host, with no frame
 * window. The host registers itself on construction, so a test creates it before it runs a
 * command. From then on the commands ask it for windows, focus and buttons, and it writes each
 * such request to a list. Tests compare that whole list, which checks the order and the number of
 * requests as well as their kind, and then look at the state left in the document tables.
 */
#include "editor/commands/DocumentCommands.h"
#include "editor/commands/OpenSaveCommands.h"
#include "editor/commands/SystemEdit.h"
#include "editor/windows/DocumentHost.h"
#include "editor/windows/DocumentTables.h"
#include "editor/windows/frmNotePad.h"
#include "platform/CommonDialog.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"
#include "textbox/RichTextBox.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

// Lets the encoding travel through the test's data table, which stores its values as QVariant. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(DocumentEncoding)

namespace {

// A host that makes bare document windows and notes every request the commands make of it.
class FakeHost : public DocumentHost
{
public:
    FakeHost() { useDocumentHost(this); }
    ~FakeHost() override
    {
        // The windows have no parent, so the host deletes them. This happens in the destructor's
        // body, while m_tables still exists, because each window refers to a Document held there.
        // A window already gone has left a null QPointer, and deleting null does nothing.
        for (const QPointer<frmNotePad> &doc : m_windows) {
            delete doc.data();
        }
    }

    DocumentTables &tables() override { return m_tables; }

    // Prepares the slot's Document before the window is built on it, then enters the window in the
    // tables. The new window counts as active at once, without a show request.
    frmNotePad *createDocWindow(int n) override
    {
        requests << QStringLiteral("create %1").arg(n);
        Document &document = m_tables.document(n);
        document.startWindow();
        auto *doc = new frmNotePad(n, document);
        // The lambda refers to the Document in the tables and not to a copy, so that entry has to
        // outlive the window and stay at its address.
        QObject::connect(doc, &frmNotePad::changed, [&document] { document.markChanged(); });
        m_tables.setWindow(n, doc);
        m_windows.append(doc);
        m_active = doc;
        return doc;
    }

    // Nothing appears on the screen. The request is noted and the window becomes the active one.
    void showDocWindow(frmNotePad *doc) override
    {
        requests << QStringLiteral("show %1").arg(doc->slot());
        m_active = doc;
    }

    frmNotePad *activeDocument() const override { return m_active; }

    QList<frmNotePad *> openDocuments() const override
    {
        QList<frmNotePad *> docs;
        // Slots are numbered from 1, so the count itself is a valid index. A slot can be open
        // without having a window, as slot 1 is in new tables, and such slots are left out.
        for (int n = 1; n <= m_tables.slotCount(); ++n) {
            if (m_tables.window(n) && m_tables.document(n).isOpen()) {
                docs.append(m_tables.window(n));
            }
        }
        return docs;
    }

    CommonDialog &commonDialog() override { return m_dialog; }
    QString Caption() const override { return QStringLiteral("Host"); }
    QWidget *frameWindow() override { return nullptr; }
    QList<QAction *> recentFileItems() const override { return {}; }
    void focusNewButton() override { requests << QStringLiteral("focus New"); }
    void showDocumentButtons(bool shown) override
    {
        requests << (shown ? QStringLiteral("buttons shown") : QStringLiteral("buttons hidden"));
    }

    // Public so that tests can compare it. The entries stand in the order in which the requests
    // came.
    QStringList requests;

private:
    DocumentTables m_tables;
    CommonDialog m_dialog;
    QList<QPointer<frmNotePad>> m_windows;
    // Turns null by itself when the window is deleted, so activeDocument() never returns a
    // dangling pointer.
    QPointer<frmNotePad> m_active;
};

} // namespace

// The document commands on a host of the test's own: which windows they ask for, in what order,
// and what they leave in the tables.
class TestHostCommands : public QObject
{
    Q_OBJECT

private slots:
    void newDocumentInAReusedSlotStartsAfresh();
    void newDocumentWithFullTablesAsksNoWindow();
    void loadAsksOneWindowAndShowsIt_data();
    void loadAsksOneWindowAndShowsIt();
    void loadThatFailsAsksNothing();
    void systemEditShowsTheButtonsOnceForAllFiles();
};

// New tables already have slot 1 in use, so the two calls take slots 2 and 3. Closing 2 makes it
// the free one that CreateUntitledDoc gets, and the count stays at 3. Nothing of the former file
// may survive there: not its caption, path, encoding or changed flag.
void TestHostCommands::newDocumentInAReusedSlotStartsAfresh()
{
    FakeHost host;
    DocumentTables &tables = host.tables();
    tables.TakeDocSlot();
    tables.TakeDocSlot();
    // Slot 2 held a changed Windows-1252 file when its window closed.
    Document &old = tables.document(2);
    old.setCaption(QStringLiteral("/TMP/OLD.TXT"));
    old.setFile(QStringLiteral("/tmp/old.txt"), DocumentEncoding::Windows1252);
    old.markChanged();
    old.markClosed();

    CreateUntitledDoc();

    // A new document needs no separate show request, unlike a loaded one.
    QCOMPARE(host.requests, QStringList({ "create 2", "focus New", "buttons shown" }));
    const Document &document = tables.document(2);
    QCOMPARE(document.caption(), QStringLiteral("Untitled:2"));
    QCOMPARE(tables.window(2)->Caption(), QStringLiteral("Untitled:2"));
    QCOMPARE(document.path(), QString());
    QCOMPARE(document.encoding(), DocumentEncoding::Utf8);
    QVERIFY(document.isOpen());
    QVERIFY(!document.isChanged());
    QCOMPARE(tables.slotCount(), 3);
}

void TestHostCommands::newDocumentWithFullTablesAsksNoWindow()
{
    FakeHost host;
    // TakeDocSlot returns 0 once no slot is free, so this fills the tables to their limit.
    while (host.tables().TakeDocSlot() != 0) { }

    CreateUntitledDoc();

    QCOMPARE(host.requests, QStringList());
    QCOMPARE(host.tables().slotCount(), int(DocumentTables::MaxSlots));
}

void TestHostCommands::loadAsksOneWindowAndShowsIt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<DocumentEncoding>("encoding");

    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9\r\n") << QStringLiteral("caf\u00E9\r\n")
                           << DocumentEncoding::Utf8;
    // The single byte E9 followed by CR is not valid UTF-8, and the file is expected to be read as
    // Windows-1252, giving the same text as the row above.
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9\r\n") << QStringLiteral("caf\u00E9\r\n")
                                  << DocumentEncoding::Windows1252;
    // The literal is split because "a" is a hex digit and would otherwise become part of the \xFE
    // escape. The length is given since the zero bytes would end the string early: 2 for the byte
    // order mark and 2 for each of 3 characters make 8.
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE"
                                             "a\0\r\0\n\0",
        8) << QStringLiteral("a\r\n")
                               << DocumentEncoding::Utf16LE;
}

void TestHostCommands::loadAsksOneWindowAndShowsIt()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(DocumentEncoding, encoding);
    QTemporaryDir dir;
    const QString path = writeTestFile(dir.filePath(QStringLiteral("Notes.txt")), bytes);
    FakeHost host;
    // Frees slot 1, which is in use from the start, so that the load takes it and the requests
    // name window 1.
    host.tables().document(1).markClosed();

    frmNotePad *doc = LoadDocFile(path);

    QVERIFY(doc);
    QCOMPARE(host.requests, QStringList({ "create 1", "show 1", "buttons shown" }));
    const Document &document = host.tables().document(1);
    // Compares addresses: the window must work on the entry in the tables itself and not on a
    // copy.
    QCOMPARE(&doc->document(), &document);
    // The caption is the path in capitals, while the stored path keeps its case.
    QCOMPARE(document.caption(), path.toUpper());
    QCOMPARE(document.path(), path);
    QCOMPARE(document.encoding(), encoding);
    QVERIFY(!document.isChanged());
    QCOMPARE(doc->Text1->Text(), text);
}

void TestHostCommands::loadThatFailsAsksNothing()
{
    ScriptedDialogs dialogs;
    // The message comes up inside LoadDocFile, so its answer is queued beforehand.
    dialogs.answerMessage(MsgResult::OK);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing.txt"));
    FakeHost host;

    QCOMPARE(LoadDocFile(path), nullptr);

    QCOMPARE(host.requests, QStringList());
    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(dialogs.messages().constFirst().text, QStringLiteral("Can't open file: ") + path);
    // No slot was taken for it.
    QCOMPARE(host.tables().slotCount(), 1);
}

// Slot 1 is in use, so the five files go to slots 2 to 6, each created and shown in turn. The
// focus and button requests come once, after the last file.
void TestHostCommands::systemEditShowsTheButtonsOnceForAllFiles()
{
    QTemporaryDir drive;
    for (const char *name : { "AUTOEXEC.BAT", "CONFIG.SYS", "WINDOWS/WIN.INI", "WINDOWS/SYSTEM.INI",
             "WINDOWS/PROTOCOL.INI" }) {
        writeTestFile(drive.filePath(QLatin1String(name)), "x\r\n");
    }
    // Puts the temporary folder in place of drive C for the command, while captions and paths
    // still read "C:\\". The name is encoded because an environment variable holds bytes.
    qputenv("TARNWICK_DRIVE_C", QFile::encodeName(drive.path()));
    FakeHost host;

    systemEdit();
    // Cleared before the checks, because a failing QCOMPARE leaves the function at once and later
    // tests would still see the folder.
    qunsetenv("TARNWICK_DRIVE_C");

    QCOMPARE(host.requests,
        QStringList({ "create 2", "show 2", "create 3", "show 3", "create 4", "show 4", "create 5",
            "show 5", "create 6", "show 6", "focus New", "buttons shown" }));
    QCOMPARE(host.tables().document(3).caption(), QStringLiteral("C:\\CONFIG.SYS"));
    QCOMPARE(host.tables().document(3).path(), QStringLiteral("C:\\CONFIG.SYS"));
}

QTEST_MAIN(TestHostCommands)
#include "tst_HostCommands.moc"
