/*
 * Checks that a file name's bytes survive the trip to a QString and back. Each row pairs bytes
 * with their string and is compared in both directions, so a byte that is not valid UTF-8 must
 * become a character that can be undone. A separate test makes sure a genuine surrogate pair is
 * not taken for such characters.
 */
#include "platform/SystemNames.h"

#include <QFile>
#include <QtTest>

class TestSystemNames : public QObject
{
    Q_OBJECT

private slots:
    void everyNameComesBackToItsBytes_data();
    void everyNameComesBackToItsBytes();
    void charactersThatLookLikeEscapes();
};

void TestSystemNames::everyNameComesBackToItsBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");

    // Byte 0xE9 becomes U+DCE9, a lone low surrogate, which valid UTF-8 never decodes to.
    const auto escaped = [](char16_t byte) { return QString(QChar(char16_t(0xDC00 + byte))); };
    QTest::newRow("ascii") << QByteArray("/tmp/a b.txt") << "/tmp/a b.txt";
    QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9 \xf0\x9f\x92\x80") << "caf\u00e9 \U0001F480";
    QTest::newRow("a Latin-1 byte") << QByteArray("caf\xe9.txt") << "caf" + escaped(0xe9) + ".txt";
    QTest::newRow("a cut sequence") << QByteArray("a\xc3") << "a" + escaped(0xc3);
    QTest::newRow("a lone continuation byte") << QByteArray("\x80z") << escaped(0x80) + "z";
    // C0 AF would be a two-byte spelling of '/', which UTF-8 forbids, so each byte is escaped by
    // itself.
    QTest::newRow("an overlong sequence")
        << QByteArray("\xc0\xaf") << escaped(0xc0) + escaped(0xaf);
    // Decoded loosely, these three bytes would give U+D800.
    QTest::newRow("an encoded surrogate")
        << QByteArray("\xed\xa0\x80") << escaped(0xed) + escaped(0xa0) + escaped(0x80);
    QTest::newRow("valid utf-8 beside a bad byte")
        << QByteArray("\xc3\xa9\xff\xc3\xa9") << "\u00e9" + escaped(0xff) + "\u00e9";
}

void TestSystemNames::everyNameComesBackToItsBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);

    QCOMPARE(fromSystemName(bytes), name);
    QCOMPARE(toSystemName(name), bytes);
}

void TestSystemNames::charactersThatLookLikeEscapes()
{
    // U+1F480 is the pair D83D DC80: its low half is a character, not a byte.
    const QString skull = QStringLiteral("\U0001F480");
    QCOMPARE(toSystemName(skull), QByteArray("\xf0\x9f\x92\x80"));
    QCOMPARE(toSystemName(skull), QFile::encodeName(skull));
}

QTEST_GUILESS_MAIN(TestSystemNames)
#include "tst_SystemNames.moc"
