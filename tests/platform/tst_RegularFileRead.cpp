/*
 * Reads files of chosen sizes through readRegularFile() and checks which status comes back and how
 * many bytes come with it. In limits() the caller's byte limit and memory limit compete; in
 * memoryRunningOutFailsCleanly() the address space itself runs out. Both ask for a 64 MB cap on
 * the address space before they read, so that a read gone wrong fails there and doesn't fill the
 * machine's memory. Sized files come from sparseTestFile() and hold only '\0' bytes, which the
 * content check counts.
 */
#include "platform/RegularFileRead.h"

#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QtTest>

using Status = RegularFileBytes::Status;
// Lets QTest keep a Status in a table column and QFETCH take it out again.
Q_DECLARE_METATYPE(Status)

class TestRegularFileRead : public QObject
{
    Q_OBJECT

private slots:
    void limits_data();
    void limits();
    void memoryRunningOutFailsCleanly_data();
    void memoryRunningOutFailsCleanly();
};

void TestRegularFileRead::limits_data()
{
    QTest::addColumn<QString>("file"); // a size in bytes, or a path
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<qint64>("memoryLimit");
    QTest::addColumn<Status>("status");
    QTest::addColumn<qint64>("read");

    QTest::newRow("no limits") << "5000" << -1ll << -1ll << Status::Read << 5000ll;
    QTest::newRow("as large as memory allows")
        << "5000" << -1ll << 5000ll << Status::Read << 5000ll;
    QTest::newRow("a byte larger") << "5001" << -1ll << 5000ll << Status::OutOfMemory << 0ll;
    QTest::newRow("1 TB hole, refused unread")
        << "1099511627776" << -1ll << 5000ll << Status::OutOfMemory << 0ll;
    // The size the system reports is 0 here, so this passes only if the limit is held against the
    // bytes that really arrive.
    QTest::newRow("reports 0 bytes, holds more than memory allows")
        << "/proc/self/maps" << -1ll << 16ll << Status::OutOfMemory << 0ll;
    // Of 5000 bytes, 1000 are handed back: maxBytes is reached before the 3000 of memoryLimit.
    // With the two swapped, as in the last row, memory ends first and nothing is handed back.
    QTest::newRow("the limit comes first")
        << "5000" << 1000ll << 3000ll << Status::TooLarge << 1000ll;
    QTest::newRow("the limit comes first on a 1 TB hole")
        << "1099511627776" << 1000ll << 3000ll << Status::TooLarge << 1000ll;
    QTest::newRow("memory comes first") << "5000" << 3000ll << 1000ll << Status::OutOfMemory << 0ll;
}

void TestRegularFileRead::limits()
{
    QFETCH(QString, file);
    QFETCH(qint64, maxBytes);
    QFETCH(qint64, memoryLimit);
    QFETCH(Status, status);
    QFETCH(qint64, read);
    QTemporaryDir dir;
    bool isSize = false;
    const qint64 size = file.toLongLong(&isSize);
    const QString path = isSize ? sparseTestFile(dir.filePath("file"), size) : file;
    QVERIFY(!path.isEmpty());
    // Whatever happens, the read can't take more than this.
    const AddressSpaceLimit memory(64 << 20);
    // A path leaves size at 0, so its row runs even without the cap.
    if (!memory.ok() && size > (64 << 20)) {
        QSKIP("no address-space limit here to keep a huge read from the machine's memory");
    }

    const RegularFileBytes bytes = readRegularFile(QFile::encodeName(path), maxBytes, memoryLimit);

    QCOMPARE(bytes.status, status);
    QCOMPARE(bytes.bytes.size(), read);
    QCOMPARE(bytes.bytes.count('\0'), isSize ? read : 0);
}

void TestRegularFileRead::memoryRunningOutFailsCleanly_data()
{
    QTest::addColumn<qint64>("size");

    QTest::newRow("256 MB") << (qint64(256) << 20);
    QTest::newRow("1 TB") << (qint64(1) << 40);
}

void TestRegularFileRead::memoryRunningOutFailsCleanly()
{
    QFETCH(qint64, size);
    QTemporaryDir dir;
    const QString path = sparseTestFile(dir.filePath("huge.txt"), size);
    QVERIFY(!path.isEmpty());

    RegularFileBytes bytes;
    {
        const AddressSpaceLimit memory(64 << 20);
        if (!memory.ok()) {
            QSKIP("no address-space limit here");
        }
        bytes = readRegularFile(QFile::encodeName(path));
    }

    QCOMPARE(bytes.status, Status::OutOfMemory);
    QCOMPARE(bytes.bytes.size(), 0);
    // All given back: a file half the size fits now.
    const AddressSpaceLimit memory(64 << 20);
    // 32 MB is half of the 64 MB cap and exactly the memory limit passed, which still counts as
    // fitting.
    const QByteArray half = QFile::encodeName(sparseTestFile(path, 32 << 20));
    QCOMPARE(readRegularFile(half, -1, 32 << 20).status, Status::Read);
}

QTEST_GUILESS_MAIN(TestRegularFileRead)
#include "tst_RegularFileRead.moc"
