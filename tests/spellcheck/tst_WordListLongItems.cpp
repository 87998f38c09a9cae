/*
 * Loads word lists holding items longer than MaxItemLength and checks that the words around them
 * are still filed, that little memory is used and that a load yields on the way. Every test writes
 * its bytes to one file in a temporary directory, runs LoadDictionary on a fresh WordStore and
 * compares the words filed. Where memory matters, the heap is measured against a baseline taken
 * before the load.
 */
#include "WordListHelpers.h"

#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>

namespace {

// Bytes the heap holds for the program now.
qint64 heapInUse()
{
    // uordblks counts the bytes allocated from the heap arenas, hblkhd those in blocks mapped on
    // their own. Large buffers are usually mapped, so the first alone could miss a held item.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

} // namespace

// No item longer than a word can be is held: it is passed over as it is read, and what follows it
// loads.
class TestWordListLongItems : public QObject
{
    Q_OBJECT

private slots:
    void overLongItemsAreSkipped_data();
    void overLongItemsAreSkipped();
    void overLongItemIsPassedOverYieldingWithoutHoldingIt();
    void sparseHolesArePassedOver_data();
    void sparseHolesArePassedOver();
    void refusedYieldInsideAnOverLongItemStopsTheLoad();

private:
    QTemporaryDir m_dir;
    QString listPath() const { return m_dir.filePath(QStringLiteral("tw_spell.dat")); }
};

void TestWordListLongItems::overLongItemsAreSkipped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("items");
    const QByteArray longest(MaxItemLength, 'Q');
    const QByteArray tooLong(MaxItemLength + 1, 'Q');
    const QString longestItem(MaxItemLength, u'Q');
    QTest::newRow("longest item kept")
        << "APPLE\r\n" + longest + "\r\nBEE" << QStringList { "APPLE", longestItem, "BEE" };
    QTest::newRow("one character more skipped")
        << "APPLE\r\n" + tooLong + "\r\nBEE" << QStringList { "APPLE", "BEE" };
    QTest::newRow("between commas")
        << "APPLE," + tooLong + ",BEE" << QStringList { "APPLE", "BEE" };
    QTest::newRow("at the end of the file") << "APPLE\r\n" + tooLong << QStringList { "APPLE" };
    // Blanks at the end count towards the length: MaxItemLength letters and three blanks are over
    // the limit, so the item is dropped whole, not trimmed to fit.
    QTest::newRow("blanks after the longest item dropped")
        << "APPLE\r\n" + longest + "   \r\nBEE" << QStringList { "APPLE", "BEE" };
    QTest::newRow("longest quoted item kept")
        << "\"" + longest + "\"\r\nBEE" << QStringList { longestItem, "BEE" };
    QTest::newRow("quoted item skipped")
        << "APPLE\r\n\"" + tooLong + "\"\r\nBEE" << QStringList { "APPLE", "BEE" };
    // A line end inside quotes doesn't split the item, which so comes to 600 + 2 + 600 = 1202
    // characters; the comma after the closing quote ends it.
    QTest::newRow("quoted across line ends skipped")
        << "APPLE\r\n\"" + QByteArray(600, 'Q') + "\r\n" + QByteArray(600, 'Q') + "\",BEE"
        << QStringList { "APPLE", "BEE" };
    QTest::newRow("across many reads") << "APPLE\r\n" + QByteArray(1000000, 'Q') + "\r\nBEE\r\n"
                                       << QStringList { "APPLE", "BEE" };
    // With no closing quote, the line end and the 2000 letters belong to the same item, which is
    // skipped to the end of the file; not even ZQX is filed.
    QTest::newRow("unclosed quote over the rest of the list")
        << "APPLE\r\n\"ZQX\r\n" + QByteArray(2000, 'B') << QStringList { "APPLE" };
    QTest::newRow("many over-long items in a row") << "APPLE\r\n" + tooLong + "," + tooLong + "\r\n"
            + tooLong + "\nBEE" << QStringList { "APPLE", "BEE" };
}

void TestWordListLongItems::overLongItemsAreSkipped()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, items);
    QCOMPARE(readItems(bytes), items);
    WordStore store;
    LoadDictionary(store, writeTestFile(listPath(), bytes), noYield);
    QCOMPARE(filedWords(store), filedInOrder(items));
}

void TestWordListLongItems::overLongItemIsPassedOverYieldingWithoutHoldingIt()
{
    // At one yield for each 128 KB, 8 MB makes 64 the least number of yields that passes; held as
    // UTF-16 the item would take 16 MB, far above the 2 MB allowed.
    constexpr int ItemBytes = 8 * 1024 * 1024;
    writeTestFile(listPath(), "APPLE\r\n" + QByteArray(ItemBytes, 'Q') + "\r\nBEE\r\n");
    WordStore store;
    int yields = 0;
    const qint64 heapBefore = heapInUse();
    qint64 mostHeld = 0;
    // Samples the heap at each yield, while the item is being read; once the load is over, a held
    // item could already be freed and go unseen. Returning true lets the load go on.
    LoadDictionary(store, listPath(), [&] {
        ++yields;
        mostHeld = qMax(mostHeld, heapInUse() - heapBefore);
        return true;
    });
    QCOMPARE(filedWords(store), filedInOrder({ "APPLE", "BEE" }));
    // The load kept answering the user all the way through the item ...
    QVERIFY2(yields >= ItemBytes / (128 * 1024), qPrintable(QString::number(yields)));
    // ... and never held it: a part of what the item takes as text (16 MB) at most.
    QVERIFY2(mostHeld < 2 * 1024 * 1024, qPrintable(QString::number(mostHeld)));
}

// In the last row the head is 7 + 65528 + 1 = 65536 bytes, exactly 64 KB, so the CR and the hole
// fall into different reads.
void TestWordListLongItems::sparseHolesArePassedOver_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("tail"); // after the hole
    QTest::addColumn<QStringList>("items");
    QTest::newRow("between two words")
        << QByteArray("APPLE\r\nQ") << QByteArray("\r\nBEE\r\n") << QStringList { "APPLE", "BEE" };
    QTest::newRow("up to the end")
        << QByteArray("APPLE\r\nQ") << QByteArray() << QStringList { "APPLE" };
    QTest::newRow("the item goes on after it")
        << QByteArray("APPLE\r\nQ") << QByteArray("QQQ,BEE") << QStringList { "APPLE", "BEE" };
    QTest::newRow("in a quoted item")
        << QByteArray("APPLE\r\n\"Q") << QByteArray("Q\"\r\nBEE") << QStringList { "APPLE", "BEE" };
    // The CR ends the last of 64 KB read whole; the hole starts the next item, which holds it.
    QTest::newRow("after a line end that closes a read")
        << "APPLE\r\n" + QByteArray(64 * 1024 - 8, 'Q') + "\r" << QByteArray("WORD\r\nBEE")
        << QStringList { "APPLE", "BEE" };
}

void TestWordListLongItems::sparseHolesArePassedOver()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, tail);
    QFETCH(QStringList, items);
    // A hole of 32 MB: it reads as NUL bytes, one item with the bytes around it.
    constexpr qint64 HoleEnd = 32 * 1024 * 1024;
    QFile file(listPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(head), head.size());
    // Growing the file writes no data, which is what leaves the hole. The seek is needed because
    // the write position still stands right after the head; with an empty tail the file ends with
    // the hole.
    QVERIFY(file.resize(HoleEnd));
    QVERIFY(file.seek(HoleEnd));
    QCOMPARE(file.write(tail), tail.size());
    file.close();

    WordStore store;
    const qint64 heapBefore = heapInUse();
    LoadDictionary(store, listPath(), noYield);
    QCOMPARE(filedWords(store), filedInOrder(items));
    QVERIFY2(heapInUse() - heapBefore < 2 * 1024 * 1024,
        qPrintable(QString::number(heapInUse() - heapBefore)));
}

void TestWordListLongItems::refusedYieldInsideAnOverLongItemStopsTheLoad()
{
    WordStore store;
    int yields = 0;
    LoadDictionary(store,
        writeTestFile(listPath(), "APPLE\r\n" + QByteArray(1000000, 'Q') + "\r\nBEE\r\n"), [&] {
            ++yields;
            return false;
        });
    // APPLE is complete before the first yield, so it stays filed. The refusal must end the load
    // at once: no second yield, and BEE is never reached.
    QCOMPARE(yields, 1);
    QCOMPARE(filedWords(store), filedInOrder({ "APPLE" }));
}

QTEST_APPLESS_MAIN(TestWordListLongItems)
#include "tst_WordListLongItems.moc"
