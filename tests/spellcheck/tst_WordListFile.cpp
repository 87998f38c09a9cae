/*
 * Checks how the word list file is parsed, loaded into a WordStore and appended to. Parsing is
 * tested on bare bytes and then again through LoadDictionary on a real file, so both ways must
 * give the same items. Further load tests look at what ends it early: a failed read, a full
 * bucket, a refused yield or a path that is no readable file. The append tests compare the file
 * byte for byte and look at the store too, because AppendWord works on both and one can fail
 * without the other. The list path is shared, so a test that uses it sets up the file first.
 */
#include "WordListHelpers.h"

#include "support/TestFiles.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace {

// Gives its bytes, then fails every read.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(const QByteArray &bytes)
        : m_bytes(bytes)
    {
        // Opened here, because QIODevice does not pass reads on to readData() while it is closed.
        open(QIODevice::ReadOnly);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // Returning -1 reports an error, which the reader has to tell apart from the plain end of
        // the data.
        if (m_bytes.isEmpty()) {
            return -1;
        }
        const qint64 size = qMin<qint64>(maxSize, m_bytes.size());
        memcpy(data, m_bytes.constData(), size_t(size));
        // What was handed out is cut off the front, so the device runs dry and a later call fails.
        m_bytes.remove(0, size);
        return size;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

// n items "A1", "A2"... of the first bucket followed by `after`, one a line.
QByteArray numberedItems(const QByteArray &prefix, int n, const QByteArray &after = QByteArray())
{
    // Numbers start at 1, so the last one is also the count. Calls can be nested through the last
    // argument to put one run of items behind another.
    QByteArray bytes;
    for (int i = 1; i <= n; ++i) {
        bytes += prefix + QByteArray::number(i) + "\r\n";
    }
    return bytes + after;
}

} // namespace

class TestWordListFile : public QObject
{
    Q_OBJECT

private slots:
    void readsItems_data();
    void readsItems();
    void readFailureEndsTheLoadAndDropsThePartItem();
    void fullBucketEndsTheLoad_data();
    void fullBucketEndsTheLoad();
    void yieldsBeforeEvery201stItem_data();
    void yieldsBeforeEvery201stItem();
    void refusedYieldStopsTheLoad();
    void unopenableListLeavesTheStoreEmpty_data();
    void unopenableListLeavesTheStoreEmpty();
    void appendWritesTheUpperCasedLineAndFilesIt_data();
    void appendWritesTheUpperCasedLineAndFilesIt();
    void appendToFullBucketWritesButDoesNotFile();
    void appendFailureIsReportedAndTheWordStillFiled_data();
    void appendFailureIsReportedAndTheWordStillFiled();
    void addedWordsLoadAgain();

private:
    QTemporaryDir m_dir;
    QString listPath() const { return m_dir.filePath(QStringLiteral("tw_spell.dat")); }
};

void TestWordListFile::readsItems_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("items");
    const auto list = [](std::initializer_list<const char *> words) {
        QStringList items;
        for (const char *word : words) {
            items.append(QString::fromUtf8(word));
        }
        return items;
    };
    QTest::newRow("CR LF lines") << QByteArray("APPLE\r\nBEE\r\nCAT\r\n")
                                 << list({ "APPLE", "BEE", "CAT" });
    QTest::newRow("last line without its end")
        << QByteArray("APPLE\r\nBEE") << list({ "APPLE", "BEE" });
    QTest::newRow("lone LF") << QByteArray("APPLE\nBEE\n") << list({ "APPLE", "BEE" });
    QTest::newRow("lone CR") << QByteArray("APPLE\rBEE\r") << list({ "APPLE", "BEE" });
    // LF ends APPLE. The CR behind it is not joined to it, as it would be in CR LF, and ends an
    // item of its own, which is empty.
    QTest::newRow("LF CR is two line ends")
        << QByteArray("APPLE\n\rBEE") << list({ "APPLE", "", "BEE" });
    QTest::newRow("comma") << QByteArray("APPLE,BEE\r\nCAT") << list({ "APPLE", "BEE", "CAT" });
    // The comma opens another item, which the line end closes while it is still empty.
    QTest::newRow("comma before line end")
        << QByteArray("APPLE,\r\nBEE") << list({ "APPLE", "", "BEE" });
    QTest::newRow("empty line") << QByteArray("APPLE\r\n\r\nBEE\r\n")
                                << list({ "APPLE", "", "BEE" });
    // A line end closes an item even with nothing before it, so this file has one empty item,
    // while the empty file in the next row has none.
    QTest::newRow("only a line end") << QByteArray("\r\n") << list({ "" });
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("blanks before") << QByteArray("   APPLE\r\n BEE") << list({ "APPLE", "BEE" });
    QTest::newRow("tabs before") << QByteArray("\tAPPLE\r\n \t BEE") << list({ "APPLE", "BEE" });
    QTest::newRow("blanks after dropped")
        << QByteArray("APPLE  \r\nBEE ,CAT") << list({ "APPLE", "BEE", "CAT" });
    QTest::newRow("tab after kept") << QByteArray("APPLE\t\r\n") << list({ "APPLE\t" });
    QTest::newRow("blank inside kept") << QByteArray("ICE CREAM\r\n") << list({ "ICE CREAM" });
    QTest::newRow("blank line gives empty item")
        << QByteArray("APPLE\r\n   \r\nBEE") << list({ "APPLE", "", "BEE" });
    // Blanks that run into the end of the file make no item, unlike the blank line in the row
    // above, which a line end closes.
    QTest::newRow("blanks at the very end") << QByteArray("APPLE\r\n   ") << list({ "APPLE" });
    QTest::newRow("quoted") << QByteArray("\"APPLE\"\r\nBEE") << list({ "APPLE", "BEE" });
    QTest::newRow("quoted keeps blanks, commas and line ends")
        << QByteArray("\" A, B\r\nC \"\r\nDOG") << list({ " A, B\r\nC ", "DOG" });
    // The closing quote fixes the item as APPLE; PIE and the blanks are skipped up to the comma.
    QTest::newRow("after the closing quote dropped")
        << QByteArray("\"APPLE\"PIE  ,BEE\r\n") << list({ "APPLE", "BEE" });
    QTest::newRow("blanks before the quote") << QByteArray("  \"APPLE\"") << list({ "APPLE" });
    QTest::newRow("empty quoted") << QByteArray("\"\"\r\nBEE") << list({ "", "BEE" });
    // With no closing quote the item runs to the end of the file and takes the line end and BEE
    // with it.
    QTest::newRow("quote never closed") << QByteArray("\"APPLE\r\nBEE") << list({ "APPLE\r\nBEE" });
    QTest::newRow("quote inside kept") << QByteArray("O\"BRIEN\r\n") << list({ "O\"BRIEN" });
    // Loading keeps the case it finds, unlike AppendWord, which turns a word into capitals.
    QTest::newRow("lower case") << QByteArray("apple\r\nBEE") << list({ "apple", "BEE" });
    QTest::newRow("UTF-8") << QByteArray("CAFÉ\r\nÉCLAIR\r\nSTRAßE")
                           << list({ "CAFÉ", "ÉCLAIR", "STRAßE" });
    // The literal is in two pieces because a hex escape takes in all the hex digits that follow
    // it, and the A of APPLE is one.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "APPLE\r\n")
                                     << list({ "APPLE" });
}

void TestWordListFile::readsItems()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, items);

    QCOMPARE(readItems(bytes), items);

    // The load files the same items, in the same order, in their buckets.
    WordStore store;
    LoadDictionary(store, writeTestFile(listPath(), bytes), noYield);
    QCOMPARE(filedWords(store), filedInOrder(items));
}

void TestWordListFile::readFailureEndsTheLoadAndDropsThePartItem()
{
    // CA is cut off by the failure. At a plain end of file a last item without its line end
    // counts, but after a failed read the piece may not be the whole word, so it is dropped.
    FailingDevice device("APPLE\r\nBEE,CA");
    WordListReader reader(device);
    QCOMPARE(reader.next(), std::optional<QString>(QStringLiteral("APPLE")));
    QCOMPARE(reader.next(), std::optional<QString>(QStringLiteral("BEE")));
    QCOMPARE(reader.next(), std::nullopt);
    QCOMPARE(reader.next(), std::nullopt);
}

void TestWordListFile::fullBucketEndsTheLoad_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("counts"); // of buckets 1 to 9
    QTest::addColumn<QString>("refused");
    // A and B share bucket 1, which holds 5000, so the 5001st item, B1001, is refused. The load
    // ends there, and CAT is not filed though bucket 2 has room.
    QTest::newRow("5001 items of A and B first")
        << numberedItems("A", 4000, numberedItems("B", 1001, "CAT\r\nZOO\r\n"))
        << QList<int> { 5000, 0, 0, 0, 0, 0, 0, 0, 0 } << QStringLiteral("B1001");
    QTest::newRow("items of other buckets before the full one stay")
        << "CAT\r\n" + numberedItems("A", 5001, "DOG\r\n")
        << QList<int> { 5000, 1, 0, 0, 0, 0, 0, 0, 0 } << QStringLiteral("A5001");
    // Words in lower case go to bucket 9, which holds 500, and not to the bucket of their capital
    // letter.
    QTest::newRow("501 lower-case items fill bucket 9")
        << numberedItems("a", 501, "CAT\r\n") << QList<int> { 0, 0, 0, 0, 0, 0, 0, 0, 500 }
        << QStringLiteral("a501");
    QByteArray everyBucketFull;
    // One first character for each bucket, repeated up to that bucket's capacity: 5000 + 5000 +
    // 4000 + 4000 + 5000 + 5000 + 8000 + 5000 + 500 = 41500. ZEBRA is then the first word without
    // room.
    for (const char *letter : { "A", "C", "E", "G", "I", "M", "Q", "U", "9" }) {
        everyBucketFull += numberedItems(
            letter, WordStore::capacity(WordStore::BucketOf(QString::fromLatin1(letter))));
    }
    QTest::newRow("41501 items") << everyBucketFull + "ZEBRA\r\nAPPLE\r\n"
                                 << QList<int> { 5000, 5000, 4000, 4000, 5000, 5000, 8000, 5000,
                                        500 }
                                 << QStringLiteral("ZEBRA");
}

void TestWordListFile::fullBucketEndsTheLoad()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, counts);
    QFETCH(QString, refused);
    WordStore store;
    LoadDictionary(store, writeTestFile(listPath(), bytes), noYield);
    QList<int> filed;
    for (int n = 1; n <= WordStore::BucketCount; ++n) {
        filed.append(store.bucket(n).count);
    }
    QCOMPARE(filed, counts);
    QVERIFY(!store.IsKnownWord(refused));
    // ZOO and DOG stand behind the refused item where a row has them and are missing from the
    // other rows, so these checks hold for the whole table.
    QVERIFY(!store.IsKnownWord(QStringLiteral("ZOO")));
    QVERIFY(!store.IsKnownWord(QStringLiteral("DOG")));
}

void TestWordListFile::yieldsBeforeEvery201stItem_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("yields");
    // The read that finds the end of the file is an item read too.
    QTest::newRow("199 items") << 199 << 0;
    // A yield comes before the 201st read, the 402nd and so on, so the count is (items + 1) / 201
    // rounded down: 200 items make 201 reads and 1 yield, 400 make 401 and still 1, 4000 make 4001
    // and 19.
    QTest::newRow("200 items") << 200 << 1;
    QTest::newRow("201 items") << 201 << 1;
    QTest::newRow("400 items") << 400 << 1;
    QTest::newRow("401 items") << 401 << 2;
    QTest::newRow("4000 items") << 4000 << 19;
}

void TestWordListFile::yieldsBeforeEvery201stItem()
{
    QFETCH(int, items);
    QFETCH(int, yields);
    WordStore store;
    QList<int> filedAtYield;
    LoadDictionary(store, writeTestFile(listPath(), numberedItems("W", items)), [&] {
        filedAtYield.append(store.wordCount());
        return true;
    });
    QCOMPARE(store.wordCount(), items);
    QCOMPARE(int(filedAtYield.size()), yields);
    for (int i = 0; i < filedAtYield.size(); ++i) {
        // The item about to be read is not filed yet, so the store holds 200 words at the first
        // yield and 401 at the second.
        QCOMPARE(filedAtYield.at(i), (i + 1) * ItemsPerYield - 1);
    }
}

void TestWordListFile::refusedYieldStopsTheLoad()
{
    WordStore store;
    LoadDictionary(
        store, writeTestFile(listPath(), numberedItems("W", 1000)), [] { return false; });
    // The words filed before the first yield stay in the store, and the rest of the 1000 are not
    // loaded.
    QCOMPARE(store.wordCount(), ItemsPerYield - 1);
}

void TestWordListFile::unopenableListLeavesTheStoreEmpty_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("missing.dat"));
    QTest::newRow("missing folder") << m_dir.filePath(QStringLiteral("nowhere/tw_spell.dat"));
    QTest::newRow("a folder") << m_dir.path();
    // This path exists and can be read but has no end, so a load that accepted it would not
    // finish.
    QTest::newRow("a device") << QStringLiteral("/dev/zero");
}

void TestWordListFile::unopenableListLeavesTheStoreEmpty()
{
    QFETCH(QString, path);
    WordStore store;
    LoadDictionary(store, path, noYield);
    QCOMPARE(store.wordCount(), 0);
}

void TestWordListFile::appendWritesTheUpperCasedLineAndFilesIt_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("filed");
    QTest::newRow("after a CR LF line")
        << true << QByteArray("APPLE\r\n") << QStringLiteral("zebra")
        << QByteArray("APPLE\r\nZEBRA\r\n") << QStringLiteral("ZEBRA");
    QTest::newRow("missing file is created") << false << QByteArray() << QStringLiteral("Zebra")
                                             << QByteArray("ZEBRA\r\n") << QStringLiteral("ZEBRA");
    QTest::newRow("empty file") << true << QByteArray() << QStringLiteral("ZEBRA")
                                << QByteArray("ZEBRA\r\n") << QStringLiteral("ZEBRA");
    // Without the added CR LF the two words would run together as BEECAT.
    QTest::newRow("last line without its end gets one first")
        << true << QByteArray("APPLE\r\nBEE") << QStringLiteral("cat")
        << QByteArray("APPLE\r\nBEE\r\nCAT\r\n") << QStringLiteral("CAT");
    QTest::newRow("lone LF ending kept") << true << QByteArray("APPLE\n") << QStringLiteral("cat")
                                         << QByteArray("APPLE\nCAT\r\n") << QStringLiteral("CAT");
    // Capitals are made letter for letter: é becomes É, while ß stays as it is and is not widened
    // to SS.
    QTest::newRow("accented letters upper-cased")
        << true << QByteArray("APPLE\r\n") << QStringLiteral("éclair straße")
        << QByteArray("APPLE\r\nÉCLAIR STRAßE\r\n") << QStringLiteral("ÉCLAIR STRAßE");
    // An empty word is written as an empty line and filed as an empty string.
    QTest::newRow("empty text") << true << QByteArray("APPLE\r\n") << QString()
                                << QByteArray("APPLE\r\n\r\n") << QString();
}

void TestWordListFile::appendWritesTheUpperCasedLineAndFilesIt()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, before);
    QFETCH(QString, text);
    QFETCH(QByteArray, after);
    QFETCH(QString, filed);
    // The row before may have left a file at this path, and the row for a missing file needs it
    // gone.
    QFile::remove(listPath());
    if (exists) {
        writeTestFile(listPath(), before);
    }
    WordStore store;
    QCOMPARE(AppendWord(store, listPath(), text), std::nullopt);
    QCOMPARE(testFileBytes(listPath()), after);
    QVERIFY(store.IsKnownWord(filed));
    // The count is 1 even where the file already held words: AppendWord files the new word and
    // does not load the others.
    QCOMPARE(store.wordCount(), 1);
    QCOMPARE(store.bucket(WordStore::BucketOf(filed)).words.last(), filed);
}

void TestWordListFile::appendToFullBucketWritesButDoesNotFile()
{
    writeTestFile(listPath(), QByteArray());
    WordStore store;
    for (int n = 1; n <= 5000; ++n) {
        store.FileWord(QStringLiteral("A%1").arg(n));
    }
    // A full bucket is not reported as a failure. The word is in the file, but this run does not
    // know it.
    QCOMPARE(AppendWord(store, listPath(), QStringLiteral("bee")), std::nullopt);
    QCOMPARE(testFileBytes(listPath()), QByteArray("BEE\r\n"));
    QVERIFY(!store.IsKnownWord(QStringLiteral("BEE")));
    QCOMPARE(int(store.bucket(1).count), 5000);
}

void TestWordListFile::appendFailureIsReportedAndTheWordStillFiled_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("sizeLimit"); // 0: none
    QTest::addColumn<QString>("reason");
    // The system's reasons in the system's language ("No such file or directory" in English).
    QTest::newRow("missing folder") << m_dir.filePath(QStringLiteral("nowhere/tw_spell.dat"))
                                    << qint64(0) << qt_error_string(ENOENT);
    QTest::newRow("a folder") << m_dir.path() << qint64(0) << QStringLiteral("Not a regular file");
    // APPLE and its CR LF take 7 bytes, so a limit of 9 leaves room for 2 of the 7 that ZEBRA
    // needs. A write cut off there must leave no trace, which the last check of the test looks
    // for.
    QTest::newRow("file may not grow") << listPath() << qint64(9) << qt_error_string(EFBIG);
}

void TestWordListFile::appendFailureIsReportedAndTheWordStillFiled()
{
    QFETCH(QString, path);
    QFETCH(qint64, sizeLimit);
    QFETCH(QString, reason);
    writeTestFile(listPath(), QByteArray("APPLE\r\n"));
    WordStore store;
    std::optional<QString> failure;
    {
        // Stays empty in the rows without a limit. The block ends right after the append, so the
        // limit object is gone before the checks run.
        std::optional<FileSizeLimit> limit;
        if (sizeLimit > 0) {
            limit.emplace(rlim_t(sizeLimit));
        }
        failure = AppendWord(store, path, QStringLiteral("zebra"));
    }
    QVERIFY(failure.has_value());
    QCOMPARE(*failure,
        QStringLiteral("The word list file %1 could not be written: %2.\n\n"
                       "The word is known for this run only.")
            .arg(path, reason));
    QVERIFY(store.IsKnownWord(QStringLiteral("ZEBRA")));
    // The list is left whole, with no part of the word in it.
    QCOMPARE(testFileBytes(listPath()), QByteArray("APPLE\r\n"));
}

void TestWordListFile::addedWordsLoadAgain()
{
    writeTestFile(listPath(), QByteArray("APPLE\r\nBEE"));
    WordStore session;
    LoadDictionary(session, listPath(), noYield);
    // BEE has no line end in the file, so this append has to supply one first; the next append
    // finds the line end of CAT and adds none.
    QCOMPARE(AppendWord(session, listPath(), QStringLiteral("cat")), std::nullopt);
    QCOMPARE(AppendWord(session, listPath(), QStringLiteral("dog")), std::nullopt);

    WordStore next;
    LoadDictionary(next, listPath(), noYield);
    QCOMPARE(filedWords(next),
        filedInOrder({ QStringLiteral("APPLE"), QStringLiteral("BEE"), QStringLiteral("CAT"),
            QStringLiteral("DOG") }));
}

QTEST_APPLESS_MAIN(TestWordListFile)
#include "tst_WordListFile.moc"
