/*
 * Checks that a word put in the list by AppendWord survives the trip through the file. One table
 * has words that can be stored, some of them only in quotes; they are appended, compared byte for
 * byte and loaded into a second WordStore. The other has words that must be refused with a
 * message, leaving the file as it was while the running session still knows them. Both add a
 * further plain word afterwards, to show that the list is still in order.
 */
#include "WordListHelpers.h"

#include "platform/UpperCase.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

// Add writes a word so that the next load reads it back as that one word, and the words after it
// as they were written.
class TestWordListAdd : public QObject
{
    Q_OBJECT

private slots:
    void appendedWordReadsBackAsItselfAlone_data();
    void appendedWordReadsBackAsItselfAlone();
    void appendRefusesWhatTheListCannotHold_data();
    void appendRefusesWhatTheListCannotHold();

private:
    QTemporaryDir m_dir;
    // One path serves all rows; a row writes the file afresh, so nothing carries over from the row
    // before.
    QString listPath() const { return m_dir.filePath(QStringLiteral("tw_spell.dat")); }
};

void TestWordListAdd::appendedWordReadsBackAsItselfAlone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("line");
    // The second column is the line without its line end. Quotes are expected where reading would
    // otherwise split or trim the word: a comma, a line end, a blank or tab in front, or a blank
    // behind.
    QTest::newRow("plain") << QStringLiteral("zqx") << QByteArray("ZQX");
    QTest::newRow("a comma") << QStringLiteral("1,000") << QByteArray("\"1,000\"");
    QTest::newRow("commas only") << QStringLiteral(",,") << QByteArray("\",,\"");
    QTest::newRow("a blank before") << QStringLiteral(" zqx") << QByteArray("\" ZQX\"");
    QTest::newRow("a tab before") << QStringLiteral("\tzqx") << QByteArray("\"\tZQX\"");
    QTest::newRow("a blank after") << QStringLiteral("zqx ") << QByteArray("\"ZQX \"");
    QTest::newRow("blanks only") << QStringLiteral("   ") << QByteArray("\"   \"");
    QTest::newRow("a blank inside") << QStringLiteral("ice cream") << QByteArray("ICE CREAM");
    // Reading drops blanks after a word but keeps a tab, so this word goes in without quotes.
    QTest::newRow("a tab after") << QStringLiteral("zqx\t") << QByteArray("ZQX\t");
    QTest::newRow("a line end inside") << QStringLiteral("a\r\nb") << QByteArray("\"A\r\nB\"");
    QTest::newRow("a lone CR inside") << QStringLiteral("a\rb") << QByteArray("\"A\rB\"");
    QTest::newRow("a lone LF inside") << QStringLiteral("a\nb") << QByteArray("\"A\nB\"");
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("longest") << QString(MaxItemLength, u'q') << QByteArray(MaxItemLength, 'Q');
    // The limit counts the characters of the word and not the quotes, so this line is
    // MaxItemLength + 2 bytes long.
    QTest::newRow("longest with a comma") << QStringLiteral(",") + QString(MaxItemLength - 1, u'q')
                                          << "\"," + QByteArray(MaxItemLength - 1, 'Q') + "\"";
}

void TestWordListAdd::appendedWordReadsBackAsItselfAlone()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, line);
    writeTestFile(listPath(), QByteArray("APPLE\r\n"));
    WordStore session;
    QCOMPARE(AppendWord(session, listPath(), text), std::nullopt);
    // The second word shows whether the line before it was closed: a quote left open would draw
    // ZEBRA into the first item.
    QCOMPARE(AppendWord(session, listPath(), QStringLiteral("zebra")), std::nullopt);
    QCOMPARE(testFileBytes(listPath()), "APPLE\r\n" + line + "\r\nZEBRA\r\n");
    QVERIFY(session.IsKnownWord(ansiUpper(text)));

    // The next run reads the same words, and the words added after it.
    WordStore next;
    LoadDictionary(next, listPath(), noYield);
    QCOMPARE(filedWords(next),
        filedInOrder({ QStringLiteral("APPLE"), ansiUpper(text), QStringLiteral("ZEBRA") }));
}

void TestWordListAdd::appendRefusesWhatTheListCannotHold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("why");
    // A double quote is refused wherever it stands in the word. Inside a quoted item the next
    // quote ends the item, so a word such as a",b would not come back whole.
    const QString quote = QStringLiteral("The word holds a double quote");
    QTest::newRow("a quote before") << QStringLiteral("\"zqx") << quote;
    QTest::newRow("a quote inside") << QStringLiteral("o\"brien") << quote;
    QTest::newRow("a quote after") << QStringLiteral("zqx\"") << quote;
    QTest::newRow("a quote and a comma") << QStringLiteral("a\",b") << quote;
    // One more than the longest word the other table accepts, so the two rows pin the limit from
    // both sides.
    QTest::newRow("one character too long") << QString(MaxItemLength + 1,
        u'q') << QStringLiteral("The word is longer than %1 characters").arg(MaxItemLength);
    QTest::newRow("100000 characters") << QString(
        100000, u'q') << QStringLiteral("The word is longer than %1 characters").arg(MaxItemLength);
}

void TestWordListAdd::appendRefusesWhatTheListCannotHold()
{
    QFETCH(QString, text);
    QFETCH(QString, why);
    writeTestFile(listPath(), QByteArray("APPLE\r\n"));
    WordStore session;
    // A refusal comes back as the text of a message, where nullopt means that the word was
    // written.
    QCOMPARE(AppendWord(session, listPath(), text),
        why
            + QStringLiteral(", which the word list can't keep, so nothing was written to the "
                             "word list file %1.\n\nThe word is known for this run only.")
                  .arg(listPath()));
    QCOMPARE(testFileBytes(listPath()), QByteArray("APPLE\r\n"));
    // Known whole for the rest of the run.
    QVERIFY(session.IsKnownWord(ansiUpper(text)));

    QCOMPARE(AppendWord(session, listPath(), QStringLiteral("zebra")), std::nullopt);
    WordStore next;
    LoadDictionary(next, listPath(), noYield);
    QCOMPARE(filedWords(next), filedInOrder({ QStringLiteral("APPLE"), QStringLiteral("ZEBRA") }));
}

QTEST_APPLESS_MAIN(TestWordListAdd)
#include "tst_WordListAdd.moc"
