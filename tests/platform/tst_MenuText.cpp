/*
 * Checks that literalMenuText() doubles the ampersands in a text, so that a menu shows the text
 * unchanged instead of underlining a letter and making it a shortcut.
 */
#include "platform/MenuText.h"

#include <QKeySequence>
#include <QTest>

class TestMenuText : public QObject
{
    Q_OBJECT

private slots:
    void showsTextAsItIs_data();
    void showsTextAsItIs();
};

void TestMenuText::showsTextAsItIs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("menuText");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no ampersand") << QStringLiteral("Untitled.HTML")
                                  << QStringLiteral("Untitled.HTML");
    QTest::newRow("one in a path")
        << QStringLiteral("/home/a/Tom & Jerry.txt") << QStringLiteral("/home/a/Tom && Jerry.txt");
    QTest::newRow("before a letter") << QStringLiteral("R&D.txt") << QStringLiteral("R&&D.txt");
    QTest::newRow("at either end") << QStringLiteral("&a&") << QStringLiteral("&&a&&");
    // Each ampersand is doubled on its own account: a pair in the text is not taken as already
    // escaped and becomes four, which a menu shows as two.
    QTest::newRow("two together") << QStringLiteral("a&&b") << QStringLiteral("a&&&&b");
}

void TestMenuText::showsTextAsItIs()
{
    QFETCH(QString, text);
    QFETCH(QString, menuText);

    QCOMPARE(literalMenuText(text), menuText);
    // No character of the text becomes the item's mnemonic.
    QCOMPARE(QKeySequence::mnemonic(literalMenuText(text)), QKeySequence());
}

QTEST_MAIN(TestMenuText)
#include "tst_MenuText.moc"
