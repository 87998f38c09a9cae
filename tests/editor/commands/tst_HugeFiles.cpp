/*
 * Checks that a file too large for memory is refused with a message and leaves the editor usable.
 * The limit is tested as a plain calculation, then with a sparse file of one terabyte and with a
 * 64 MB file under several caps on address space. A cap lives in a block of its own around the
 * load, so files are written before it and results are checked after it. Where no cap can be set,
 * the test is skipped.
 */
#include "CommandWiring.h"
#include "editor/commands/OpenSaveCommands.h"
#include "editor/rules/AppState.h"
#include "editor/rules/DocumentFile.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "support/FrameFixture.h"
#include "support/TestFiles.h"
#include "textbox/RichTextBox.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Being 64 bits wide, it keeps products such as 800 * MB in 64-bit arithmetic.
constexpr qint64 MB = 1 << 20;

// `size` bytes of short CR LF lines.
QString linesFile(const QString &path, qint64 size)
{
    QByteArray line(98, 'x');
    line += "\r\n";
    QByteArray bytes;
    bytes.reserve(size);
    // Whole lines of 100 bytes are added until the size is reached or passed, and the excess is
    // cut off. For 64 MB, or 67,108,864 bytes, that leaves a last line of 64 letters without a
    // line end.
    while (bytes.size() < size) {
        bytes += line;
    }
    bytes.truncate(size);
    return writeTestFile(path, bytes);
}
} // namespace

class TestHugeFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void memoryLimit_data();
    void memoryLimit();
    void commandLineFileOfOneTerabyte();
    void fileThatCantBeHeld_data();
    void fileThatCantBeHeld();

private:
    QString file(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHugeFiles::init()
{
    // Each test and each data row gets a new folder. Assigning it destroys the one before, along
    // with its files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestHugeFiles::memoryLimit_data()
{
    QTest::addColumn<qint64>("available");
    QTest::addColumn<qint64>("limit");

    // 800 MB divided by 8 gives 100 MB, below the upper bound, so the share applies.
    QTest::newRow("an eighth of what is available") << 800 * MB << 100 * MB;
    QTest::newRow("nothing available") << 0ll << 0ll;
    // An eighth of 64 GB is 8 GB, more than an int can count, so the bound INT_MAX / 2 applies. A
    // negative amount stands for unknown and gives the same bound.
    QTest::newRow("positions stay within int") << (qint64(64) << 30) << qint64(INT_MAX / 2);
    QTest::newRow("the system doesn't say") << -1ll << qint64(INT_MAX / 2);
}

void TestHugeFiles::memoryLimit()
{
    QFETCH(qint64, available);
    QFETCH(qint64, limit);

    QCOMPARE(documentMemoryLimit(available), limit);
}

void TestHugeFiles::commandLineFileOfOneTerabyte()
{
    // A sparse file reports its full size without taking up that much disk space.
    const QString path = sparseTestFile(file("huge.txt"), qint64(1) << 40);
    QVERIFY(!path.isEmpty());
    // Settings and dialogs are declared before the frame, so they are destroyed after it and are
    // there for as long as it lives.
    TempSettings settings;
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgResult::OK);
    frmMDI frame;
    connectCommands(&frame);

    {
        // Should the file be read after all, the machine's memory is safe.
        const AddressSpaceLimit memory(512 * MB);
        if (!memory.ok()) {
            QSKIP("no address-space limit here");
        }
        frame.Form_Load(path);
    }

    QCOMPARE(dialogs.messages().size(), 1);
    QCOMPARE(dialogs.messages().constFirst().text, QStringLiteral("Can't open file: ") + path);
    QVERIFY(frame.openDocuments().isEmpty());
    QCOMPARE(appState().AllDocsClosed, qint16(-1));
    QCOMPARE(frame.windowTitle(), QStringLiteral("Tarnwick for Windows95 v1.06"));
    // A load that fails must not leave its cursor set for the whole application.
    QVERIFY(!QApplication::overrideCursor());
}

void TestHugeFiles::fileThatCantBeHeld_data()
{
    QTest::addColumn<qint64>("headroom");

    // 64 MB of file bytes become 128 MB of text, and the editor's copy of it is as large again.
    QTest::newRow("no room for the bytes") << 32 * MB;
    // The bytes take 64 MB and the text 128 MB, together 192, which is more than 160.
    QTest::newRow("room for the bytes, not the text") << 160 * MB;
    // Bytes and text fit with 192 MB, but text and the editor's copy alone need 256, which is more
    // than 224.
    QTest::newRow("room for the text, not the editor's copy") << 224 * MB;
}

void TestHugeFiles::fileThatCantBeHeld()
{
    QFETCH(qint64, headroom);
    const QString path = linesFile(file("big.txt"), 64 * MB);
    const QString small = writeTestFile(file("small.txt"), "small\r\n");
    FrameFixture f;
    f.dialogs.answerMessage(MsgResult::OK);
    // Compared by pointer afterwards, so a failed load may neither add a window nor replace one.
    const QList<frmNotePad *> before = f.documents();

    frmNotePad *doc = nullptr;
    {
        const AddressSpaceLimit memory(headroom);
        if (!memory.ok()) {
            QSKIP("no address-space limit here");
        }
        doc = LoadDocFile(path);
    }

    QVERIFY(!doc);
    QCOMPARE(f.dialogs.messages().size(), 1);
    QCOMPARE(f.dialogs.messages().constFirst().text, QStringLiteral("Can't open file: ") + path);
    QCOMPARE(f.documents(), before);
    QVERIFY(!QApplication::overrideCursor());
    // The program goes on as before.
    frmNotePad *next = LoadDocFile(small);
    QVERIFY(next);
    QCOMPARE(next->Text1->Text(), QStringLiteral("small\r\n"));
}

QTEST_MAIN(TestHugeFiles)
#include "tst_HugeFiles.moc"
