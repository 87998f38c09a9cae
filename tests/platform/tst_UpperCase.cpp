/*
 * Checks an upper-casing that maps character by character and keeps the text's length. Each row
 * gives a text and its expected result, chosen at the edges of the mapping: range limits, letters
 * whose full upper case is longer, and surrogates with or without their partner.
 */
#include "platform/UpperCase.h"

#include <QTest>

class TestUpperCase : public QObject
{
    Q_OBJECT

private slots:
    void mapsEachCharacter_data();
    void mapsEachCharacter();
};

void TestUpperCase::mapsEachCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("ascii") << QStringLiteral("The theme, 42!") << QStringLiteral("THE THEME, 42!");
    QTest::newRow("a to z, and the characters beside them") << QStringLiteral(
        "`abcdefghijklmnopqrstuvwxyz{") << QStringLiteral("`ABCDEFGHIJKLMNOPQRSTUVWXYZ{");
    QTest::newRow("A to Z, and the characters beside them")
        << QStringLiteral("@AZ[") << QStringLiteral("@AZ[");
    QTest::newRow("line ends kept") << QStringLiteral("a\r\nb\tc") << QStringLiteral("A\r\nB\tC");
    // ÿ is U+00FF but its capital Ÿ is U+0178, so a result can leave Latin-1.
    QTest::newRow("latin-1") << QStringLiteral("äöüéñÿ") << QStringLiteral("ÄÖÜÉÑŸ");
    // Full Unicode upper-casing would give SS here and make the text one character longer.
    QTest::newRow("sharp s stays") << QStringLiteral("straße") << QStringLiteral("STRAßE");
    QTest::newRow("ligature stays") << QStringLiteral("ﬁx") << QStringLiteral("ﬁX");
    QTest::newRow("greek final sigma") << QStringLiteral("λόγος") << QStringLiteral("ΛΌΓΟΣ");
    QTest::newRow("cyrillic") << QStringLiteral("привет") << QStringLiteral("ПРИВЕТ");
    // Deseret: both cases lie outside the basic plane, so the pair maps as one code point.
    QTest::newRow("surrogate pair")
        << QStringLiteral("a\U00010428b") << QStringLiteral("A\U00010400B");
    QTest::newRow("emoji unchanged")
        << QStringLiteral("x\U0001F600y") << QStringLiteral("X\U0001F600Y");
    // D801 without its low half stays as it is and must not swallow the b after it, which still
    // becomes B.
    QTest::newRow("lone high surrogate")
        << (QStringLiteral("a") + QChar(0xD801) + QStringLiteral("b"))
        << (QStringLiteral("A") + QChar(0xD801) + QStringLiteral("B"));
    QTest::newRow("lone low surrogate")
        << (QStringLiteral("a") + QChar(0xDC28)) << (QStringLiteral("A") + QChar(0xDC28));
}

void TestUpperCase::mapsEachCharacter()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);

    const QString result = ansiUpper(text);
    QCOMPARE(result, upper);
    // This also guards the rows: an expected text of another length fails here even if the result
    // matches it.
    QCOMPARE(result.size(), text.size());
}

QTEST_APPLESS_MAIN(TestUpperCase)
#include "tst_UpperCase.moc"
