/*
 * Checks how a file is cut into printed pages: a page ends after its 66th line feed or after a
 * form feed, and the table holds the first byte of each page, counted from 1. The helpers build
 * byte arrays, paginate scans one through a buffer in memory, and startsOf turns the table into a
 * list to compare. Behind the last page comes an end marker, one past its last byte, so n pages
 * give n + 1 entries. A test that expects the page limit notice has to queue its answer before the
 * scan asks for it.
 */
#include "PrintTestSupport.h"
#include "printing/FindPageStarts.h"
#include "printing/PrintErrors.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The default line is 3 bytes long, so 66 of them fill 198 bytes and the next page starts at byte
// 199.
QByteArray lines(int count, const QByteArray &line = "a\r\n")
{
    return line.repeated(count);
}

// A file of filler bytes with the given bytes placed at offsets (counted from 0).
QByteArray filled(int length, const QList<QPair<int, char>> &placed)
{
    QByteArray bytes(length, 'x');
    for (const auto &[offset, byte] : placed) {
        bytes[offset] = byte;
    }
    return bytes;
}

QList<QPair<int, char>> run(int first, int count, char byte)
{
    QList<QPair<int, char>> placed;
    for (int i = 0; i < count; ++i) {
        placed.append({ first + i, byte });
    }
    return placed;
}

// Page starts of the table, entries 1 to PageCount + 1.
QList<qint32> startsOf(const PageTable &table)
{
    QList<qint32> starts;
    for (int k = 1; k <= table.PageCount + 1; ++k) {
        starts.append(table.PageStarts[k]);
    }
    return starts;
}

// The rule read byte by byte, to hold the chunked scan against.
QList<qint32> referenceStarts(const QByteArray &bytes)
{
    QList<qint32> starts { 1 };
    int lines = 0;
    for (int i = 0; i < bytes.size(); ++i) {
        bool ends = false;
        if (bytes[i] == '\f') {
            // The form feed belongs to the page it ends and is not counted as a line.
            ends = true;
        } else if (bytes[i] == '\n' && ++lines == 66) {
            ends = true;
        }
        if (ends) {
            lines = 0;
            // Offset i counts from 0 and page starts from 1, so the byte after i is number i + 2:
            // a form feed at offset 1 starts the next page at 3.
            starts.append(i + 2);
            // The 513th entry is the end marker of page 512, so the bytes after it are left out.
            if (starts.size() == 513) {
                return starts;
            }
        }
    }
    // What follows the last page end is a page of its own, even when it is empty: "ab\f" gives 1,
    // 4, 4.
    starts.append(qint32(bytes.size()) + 1);
    return starts;
}

PageTable paginate(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    PageTable table;
    FindPageStarts(table).scan(buffer);
    return table;
}

// A device whose second read fails.
class FailingDevice : public QIODevice
{
protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (++m_reads > 1) {
            return -1;
        }
        memset(data, '\n', size_t(maxSize));
        return maxSize;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    int m_reads = 0;
};

} // namespace

class TestFindPageStarts : public QObject
{
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void matchesTheRuleReadByteByByte_data();
    void matchesTheRuleReadByteByByte();
    void pageLimit_data();
    void pageLimit();
    void fileIsReleased_data();
    void fileIsReleased();
    void readFailurePassesOn();
};

void TestFindPageStarts::pages_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<qint32>>("starts");

    const QByteArray l66 = lines(66);
    QTest::newRow("empty file: one empty page") << QByteArray() << QList<qint32> { 1, 1 };
    QTest::newRow("65 lines: one page") << lines(65) << QList<qint32> { 1, 196 };
    QTest::newRow("66 lines: then an empty page") << l66 << QList<qint32> { 1, 199, 199 };
    QTest::newRow("130 lines: 66 and 64") << lines(130) << QList<qint32> { 1, 199, 391 };
    QTest::newRow("form feed after the 66th line feed: a page of it alone")
        << l66 + "\fb" << QList<qint32> { 1, 199, 200, 201 };
    QTest::newRow("two form feeds in a row")
        << QByteArray("a\f\fb") << QList<qint32> { 1, 3, 4, 5 };
    QTest::newRow("form feed as the last byte: an empty last page")
        << QByteArray("ab\f") << QList<qint32> { 1, 4, 4 };
    QTest::newRow("lone line feeds count") << lines(66, "\n") << QList<qint32> { 1, 67, 67 };
    QTest::newRow("lone carriage returns do not") << lines(200, "\r") << QList<qint32> { 1, 201 };
    QTest::newRow("a long line is one line")
        << QByteArray(5000, 'y') + "\n" + lines(65, "\n") << QList<qint32> { 1, 5067, 5067 };

    // These offsets lie on both sides of 16384, where a scan in chunks of that size passes from
    // one to the next. A page end there must be neither lost nor moved.
    for (const int offset : { 16382, 16383, 16384, 16385 }) {
        QTest::addRow("form feed at offset %d", offset)
            << filled(20000, { { offset, '\f' } }) << QList<qint32> { 1, offset + 2, 20001 };
        QTest::addRow("66th line feed at offset %d", offset)
            << filled(20000, run(offset - 65, 66, '\n')) << QList<qint32> { 1, offset + 2, 20001 };
        // Together 65 line feeds, one short of a page; counting the first one twice would split
        // the file. The next row has 66, which a lost line feed would leave unsplit: with offset
        // 16383 the 66th is at 16457, so page 2 starts at 16459.
        QTest::addRow("one line feed at offset %d is one line", offset) << filled(
            20000, run(offset, 1, '\n') + run(offset + 10, 64, '\n')) << QList<qint32> { 1, 20001 };
        QTest::addRow("line feed at %d counted once: 66 make a page", offset)
            << filled(20000, run(offset, 1, '\n') + run(offset + 10, 65, '\n'))
            << QList<qint32> { 1, offset + 10 + 64 + 2, 20001 };
    }
    // The 26th line feed of the second run is the 66th in all and lies at offset 17025, so page 2
    // starts at 17027. A count begun afresh with each chunk would find one page.
    QTest::newRow("the line count runs on: 40 lines in one chunk, 26 in the next") << filled(
        18000, run(100, 40, '\n') + run(17000, 26, '\n')) << QList<qint32> { 1, 17027, 18001 };
    QTest::newRow("the last byte of a long file belongs to the last page")
        << filled(40000, { { 39998, '\f' } }) << QList<qint32> { 1, 40000, 40001 };
}

void TestFindPageStarts::pages()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<qint32>, starts);
    ScriptedDialogs dialogs;
    const PageTable table = paginate(bytes);
    QCOMPARE(table.PageCount, qint16(starts.size() - 1));
    QCOMPARE(startsOf(table), starts);
    // Entry 0 and the entries behind the end marker must stay zero.
    QCOMPARE(table.PageStarts[0], 0);
    for (int k = table.PageCount + 2; k < int(table.PageStarts.size()); ++k) {
        QCOMPARE(table.PageStarts[k], 0);
    }
    QVERIFY(dialogs.asked().isEmpty());
}

void TestFindPageStarts::matchesTheRuleReadByteByByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Line feeds, form feeds and carriage returns scattered over several chunks.
    for (const int seed : { 1, 2, 3, 4 }) {
        // A fixed seed gives the same bytes on each run, so a mismatch can be repeated. Of 1000
        // rolls about 30 give a line feed, 1 a form feed and 9 a carriage return, which mixes both
        // kinds of page end.
        QRandomGenerator random(seed);
        QByteArray bytes(70000 + seed * 1000, 'x');
        for (char &byte : bytes) {
            const quint32 roll = random.bounded(1000);
            byte = roll < 30 ? '\n' : roll < 31 ? '\f' : roll < 40 ? '\r' : 'x';
        }
        QTest::addRow("seed %d", seed) << bytes;
    }
}

void TestFindPageStarts::matchesTheRuleReadByteByByte()
{
    QFETCH(QByteArray, bytes);
    ScriptedDialogs dialogs;
    QCOMPARE(startsOf(paginate(bytes)), referenceStarts(bytes));
}

void TestFindPageStarts::pageLimit_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("notice");
    QTest::addColumn<qint32>("endMarker");

    // 511 form feeds make 512 pages, the last one empty, and the end marker is the file length
    // plus one. With one form feed more, the end marker is the place where page 513 would have
    // begun.
    QTest::newRow("512 pages by form feeds: no notice") << QByteArray(511, '\f') << false << 512;
    QTest::newRow("513th page by a form feed") << QByteArray(512, '\f') + "rest" << true << 513;
    QTest::newRow("513th page by a 66th line feed")
        << lines(512 * 66, "\n") + "rest\f\f" << true << 512 * 66 + 1;
    QTest::newRow("512 full pages of lines: the empty 513th is refused")
        << lines(512 * 66, "\n") << true << 512 * 66 + 1;
}

void TestFindPageStarts::pageLimit()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, notice);
    QFETCH(qint32, endMarker);
    ScriptedDialogs dialogs;
    if (notice) {
        dialogs.answerMessage(MsgResult::OK);
    }
    const PageTable table = paginate(bytes);
    QCOMPARE(table.PageCount, qint16(512));
    QCOMPARE(table.PageStarts[513], endMarker);
    QVERIFY(table.exists(512));
    // Entry 513 is filled, but only as the end marker, so it does not count as a page.
    QVERIFY(!table.exists(513));
    QCOMPARE(dialogs.messages().size(), notice ? 1 : 0);
    if (notice) {
        const ScriptedDialogs::Question box = dialogs.messages().constFirst();
        QCOMPARE(box.text, QStringLiteral("Too may pages - printing only 512."));
        QCOMPARE(box.title, QStringLiteral("Notice"));
        QCOMPARE(box.buttons, MsgButtons::OK);
        QCOMPARE(box.icon, MsgIcon::None);
    }
}

void TestFindPageStarts::fileIsReleased_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");

    QTest::newRow("a file read to its end") << "doc.txt" << lines(200) << 0;
    QTest::newRow("a scan ended by the page limit") << "many.txt" << QByteArray(600, '\f') << 0;
    QTest::newRow("no such file") << "missing.txt" << QByteArray() << 53;
    QTest::newRow("no such folder") << "nowhere/doc.txt" << QByteArray() << 76;
    QTest::newRow("a folder") << "." << QByteArray() << 75;
    QTest::newRow("an empty name") << "" << QByteArray() << 52;
}

void TestFindPageStarts::fileIsReleased()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    // filePath with an empty name would give the folder itself, so the empty name is passed on as
    // an empty path.
    QString path = name.isEmpty() ? QString() : dir.filePath(name);
    if (!bytes.isEmpty()) {
        writeTestFile(path, bytes);
    }
    if (bytes.size() == 600) {
        dialogs.answerMessage(MsgResult::OK);
    }
    // Counted before the call so that a file left open shows up as a difference, also when the
    // scan ends early or throws.
    const int before = openFileCount();
    PageTable table;
    int thrown = 0;
    try {
        paginateFile(path, table);
    } catch (const PrintFailure &failure) {
        thrown = failure.code;
    }
    QCOMPARE(thrown, code);
    QCOMPARE(openFileCount(), before);
    if (code == 0) {
        QVERIFY(table.PageCount >= 1);
    }
}

void TestFindPageStarts::readFailurePassesOn()
{
    FailingDevice device;
    device.open(QIODevice::ReadOnly);
    PageTable table;
    int thrown = 0;
    try {
        FindPageStarts(table).scan(device);
    } catch (const PrintFailure &failure) {
        thrown = failure.code;
    }
    // The read error must reach the caller as a PrintFailure; a scan that took -1 for the end of
    // the file would leave thrown at 0.
    QCOMPARE(thrown, PrintError::DeviceIO);
}

QTEST_MAIN(TestFindPageStarts)
#include "tst_FindPageStarts.moc"
