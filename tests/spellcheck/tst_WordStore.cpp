/*
 * Pins down how WordStore files words: the first character picks one of nine buckets, a bucket
 * keeps its words in the order filed up to a fixed capacity, and a lookup matches only the very
 * same text. Data functions supply the rows for three of the tests. Each test that files words
 * builds a store of its own, so nothing carries over from one row to the next.
 */
#include "spellcheck/WordStore.h"

#include <QTest>

class TestWordStore : public QObject
{
    Q_OBJECT

private slots:
    void bucketOfFirstCharacter_data();
    void bucketOfFirstCharacter();
    void fillsSlotsInOrderUpToCapacity_data();
    void fillsSlotsInOrderUpToCapacity();
    void knownWordsAreExact_data();
    void knownWordsAreExact();
    void duplicatesTakeSlotsOfTheirOwn();
};

void TestWordStore::bucketOfFirstCharacter_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("bucket");
    const struct
    {
        const char *row;
        QString word;
        int bucket;
    } rows[] = {
        { "A", QStringLiteral("APPLE"), 1 },
        { "B", QStringLiteral("B"), 1 },
        { "C", QStringLiteral("CAT"), 2 },
        { "D", QStringLiteral("DOG"), 2 },
        { "E", QStringLiteral("EEL"), 3 },
        { "F", QStringLiteral("FIG"), 3 },
        { "G", QStringLiteral("GNU"), 4 },
        { "H", QStringLiteral("HEN"), 4 },
        { "I", QStringLiteral("INK"), 5 },
        { "L", QStringLiteral("LAMP"), 5 },
        { "M", QStringLiteral("MOON"), 6 },
        { "P", QStringLiteral("PEN"), 6 },
        { "Q", QStringLiteral("QUIZ"), 7 },
        { "T", QStringLiteral("THE"), 7 },
        { "U", QStringLiteral("URN"), 8 },
        { "Z", QStringLiteral("ZOO"), 8 },
        { "lower case a", QStringLiteral("apple"), 9 },
        { "lower case t", QStringLiteral("the"), 9 },
        { "accented capital", QStringLiteral("ÉCLAIR"), 9 },
        { "digit", QStringLiteral("1995"), 9 },
        { "blank", QStringLiteral(" APPLE"), 9 },
        { "tab", QStringLiteral("\tAPPLE"), 9 },
        { "bracket", QStringLiteral("(APPLE"), 9 },
        { "quote", QStringLiteral("\"APPLE"), 9 },
        { "character after Z", QStringLiteral("[Z"), 9 },
        { "character before A", QStringLiteral("@A"), 9 },
        { "empty", QString(), 9 },
    };
    for (const auto &row : rows) {
        QTest::newRow(row.row) << row.word << row.bucket;
    }
}

void TestWordStore::bucketOfFirstCharacter()
{
    QFETCH(QString, word);
    QFETCH(int, bucket);
    QCOMPARE(WordStore::BucketOf(word), bucket);
}

void TestWordStore::fillsSlotsInOrderUpToCapacity_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("bucket");
    QTest::addColumn<int>("capacity");
    QTest::newRow("A and B") << QStringLiteral("A") << 1 << 5000;
    QTest::newRow("C and D") << QStringLiteral("D") << 2 << 5000;
    QTest::newRow("E and F") << QStringLiteral("E") << 3 << 4000;
    QTest::newRow("G and H") << QStringLiteral("H") << 4 << 4000;
    QTest::newRow("I to L") << QStringLiteral("K") << 5 << 5000;
    QTest::newRow("M to P") << QStringLiteral("O") << 6 << 5000;
    QTest::newRow("Q to T") << QStringLiteral("T") << 7 << 8000;
    QTest::newRow("U to Z") << QStringLiteral("X") << 8 << 5000;
    QTest::newRow("the rest") << QStringLiteral("9") << 9 << 500;
}

void TestWordStore::fillsSlotsInOrderUpToCapacity()
{
    QFETCH(QString, letter);
    QFETCH(int, bucket);
    QFETCH(int, capacity);
    QCOMPARE(WordStore::capacity(bucket), capacity);

    WordStore store;
    // The number makes each word different while the letter in front keeps them all in one bucket:
    // for T they run from T1 to T8000.
    for (int n = 1; n <= capacity; ++n) {
        QVERIFY(store.FileWord(letter + QString::number(n)));
    }
    QCOMPARE(int(store.bucket(bucket).count), capacity);
    QCOMPARE(store.bucket(bucket).words.first(), letter + QStringLiteral("1"));
    QCOMPARE(store.bucket(bucket).words.last(), letter + QString::number(capacity));

    // The full bucket refuses the next word and changes nothing; other buckets still take words.
    const QString refused = letter + QStringLiteral("REFUSED");
    QVERIFY(!store.FileWord(refused));
    QCOMPARE(int(store.bucket(bucket).count), capacity);
    // The count and the list must agree, so neither may grow when a word is refused.
    QCOMPARE(int(store.bucket(bucket).words.size()), capacity);
    QVERIFY(!store.IsKnownWord(refused));
    // This word must fall outside the bucket just filled: APPLE belongs to bucket 1, so the row
    // for A and B takes ZEBRA from bucket 8 instead.
    const QString elsewhere = bucket == 1 ? QStringLiteral("ZEBRA") : QStringLiteral("APPLE");
    QVERIFY(store.FileWord(elsewhere));
    QVERIFY(store.IsKnownWord(elsewhere));
    // The refused word isn't counted: for A and B, the 5000 words filed and the one elsewhere make
    // 5001.
    QCOMPARE(store.wordCount(), capacity + 1);
}

void TestWordStore::knownWordsAreExact_data()
{
    QTest::addColumn<QString>("filed");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("known");
    QTest::newRow("same word") << QStringLiteral("APPLE") << QStringLiteral("APPLE") << true;
    QTest::newRow("lower case asked")
        << QStringLiteral("APPLE") << QStringLiteral("apple") << false;
    QTest::newRow("lower case filed never matches")
        << QStringLiteral("apple") << QStringLiteral("APPLE") << false;
    QTest::newRow("lower case filed matches itself")
        << QStringLiteral("apple") << QStringLiteral("apple") << true;
    QTest::newRow("longer") << QStringLiteral("APPLE") << QStringLiteral("APPLES") << false;
    QTest::newRow("shorter") << QStringLiteral("APPLE") << QStringLiteral("APPL") << false;
    QTest::newRow("trailing blank filed")
        << QStringLiteral("APPLE ") << QStringLiteral("APPLE") << false;
    // CAFE and CAFÉ both belong to bucket 2, so only comparing the whole word can tell them apart.
    QTest::newRow("accent differs") << QStringLiteral("CAFE") << QStringLiteral("CAFÉ") << false;
    QTest::newRow("accented") << QStringLiteral("CAFÉ") << QStringLiteral("CAFÉ") << true;
    // An empty word can be filed like any other, in bucket 9, and is known only after that.
    QTest::newRow("empty") << QString() << QString() << true;
    QTest::newRow("empty not filed") << QStringLiteral("APPLE") << QString() << false;
}

void TestWordStore::knownWordsAreExact()
{
    QFETCH(QString, filed);
    QFETCH(QString, asked);
    QFETCH(bool, known);
    WordStore store;
    // A new store knows no word, not even the empty one, so a match further down can come only
    // from the word filed here.
    QVERIFY(!store.IsKnownWord(asked));
    QVERIFY(store.FileWord(filed));
    QCOMPARE(store.IsKnownWord(asked), known);
}

void TestWordStore::duplicatesTakeSlotsOfTheirOwn()
{
    WordStore store;
    QVERIFY(store.FileWord(QStringLiteral("BEE")));
    QVERIFY(store.FileWord(QStringLiteral("ANT")));
    QVERIFY(store.FileWord(QStringLiteral("BEE")));
    const WordBucket &bucket = store.bucket(1);
    QCOMPARE(int(bucket.count), 3);
    // The words stand as filed: not sorted, as ANT stays behind the first BEE, and not merged, as
    // the second BEE takes the third slot. Code that reads a bucket can't count on sorted or
    // unique words.
    QCOMPARE(bucket.words,
        QVector<QString>({ QStringLiteral("BEE"), QStringLiteral("ANT"), QStringLiteral("BEE") }));
    QVERIFY(store.IsKnownWord(QStringLiteral("ANT")));
    QCOMPARE(store.bucket(2).count, qint16(0));
}

QTEST_APPLESS_MAIN(TestWordStore)
#include "tst_WordStore.moc"
