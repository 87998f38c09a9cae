/*
 * Checks the printer commands byte for byte: PclWriter sends them to a channel kept in memory, and
 * the tests compare what arrived and, in places, how many writes it took. Setup, macros and cursor
 * moves are short escape sequences. A page header is 84 bytes, 80 columns of text and two line
 * ends, which pageHeader builds from settings, a page number and a date. Tests that print no
 * header give the writer an empty settings function.
 */
#include "PclTokens.h"
#include "PrintTestSupport.h"
#include "printing/PclCommands.h"

#include <QtTest>

namespace {
// Twelve characters of the header line, from column first (counted from 1).
QByteArray columns(const QByteArray &header, int first, int last)
{
    // Both ends are included: columns 39 to 41 are mid(38, 3).
    return header.mid(first - 1, last - first + 1);
}

// Day and month differ and have one digit each, so 03-07-2026 shows both their order and the
// leading zeros.
const QDate SomeDate(2026, 3, 7);
} // namespace

class TestPclCommands : public QObject
{
    Q_OBJECT

private slots:
    void setupIsSeventeenCommandsByteForByte();
    void setupTwiceIsTheSameTwice();
    void macros_data();
    void macros();
    void cursorMovesPutTheRowFirst_data();
    void cursorMovesPutTheRowFirst();
    void headerLines_data();
    void headerLines();
    void headerTitleInTheAnsiCodePage_data();
    void headerTitleInTheAnsiCodePage();
    void headerReadsItsSettingsEachTime();
    void eachWriteIsOneCommand();
};

void TestPclCommands::setupIsSeventeenCommandsByteForByte()
{
    MemoryChannel channel;
    PclWriter(channel, {}).InitBookletPrinter();
    // The literal breaks before E and 9 because both are hexadecimal digits and would otherwise be
    // read as part of \x1b.
    QCOMPARE(channel.bytes_,
        QByteArray("\x1b"
                   "E\x1b&l1o5.45C\x1b(s0p16.66H\x1b&l0L\x1b&l2E\x1b&f1Y\x1b&f0X\x1b"
                   "9\x1b&a0l80M\x1b&f1y1X\x1b&f1y9X\x1b&f2Y\x1b&f0X\x1b"
                   "9\x1b&a95l175M\x1b&f2y1X\x1b&f2y9X"));
    QList<QByteArray> read;
    for (const PclToken &token : pclTokens(channel.bytes_)) {
        QCOMPARE(token.kind, PclToken::Escape);
        read.append(token.bytes);
    }
    // setupCommands() has to agree with the literal above, so a change to either one alone shows
    // here.
    QCOMPARE(read, setupCommands());
    // Each command goes out in a write of its own.
    QCOMPARE(channel.writes, 17);
}

void TestPclCommands::setupTwiceIsTheSameTwice()
{
    MemoryChannel channel;
    PclWriter writer(channel, {});
    writer.InitBookletPrinter();
    const QByteArray once = channel.bytes_;
    writer.InitBookletPrinter();
    // The second setup must not depend on anything the first one left in the writer.
    // describeStream folds a whole setup into one INIT, so two of them give two words.
    QCOMPARE(channel.bytes_, once + once);
    QCOMPARE(describeStream(channel.bytes_), QStringList({ "INIT", "INIT" }));
}

void TestPclCommands::macros_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("bytes");

    // Beginning a macro takes two sequences, one for the id and one that starts the definition. In
    // the other operations a lower-case y joins id and action in one sequence, and ending a macro
    // sends two of these.
    QTest::newRow("begin 1") << "begin" << QByteArray("1") << QByteArray("\x1b&f1Y\x1b&f0X");
    QTest::newRow("begin 2") << "begin" << QByteArray("2") << QByteArray("\x1b&f2Y\x1b&f0X");
    QTest::newRow("end 1") << "end" << QByteArray("1") << QByteArray("\x1b&f1y1X\x1b&f1y9X");
    QTest::newRow("end 2") << "end" << QByteArray("2") << QByteArray("\x1b&f2y1X\x1b&f2y9X");
    QTest::newRow("run 1: left half") << "run" << QByteArray("1") << QByteArray("\x1b&f1y2X");
    QTest::newRow("run 2: right half") << "run" << QByteArray("2") << QByteArray("\x1b&f2y2X");
}

void TestPclCommands::macros()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, bytes);
    MemoryChannel channel;
    PclWriter writer(channel, {});
    if (operation == QLatin1String("begin")) {
        writer.BeginPCLMacro(id);
    } else if (operation == QLatin1String("end")) {
        writer.EndPCLMacro(id);
    } else {
        writer.RunPCLMacro(id);
    }
    QCOMPARE(channel.bytes_, bytes);
}

void TestPclCommands::cursorMovesPutTheRowFirst_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("bytes");

    // The method takes the column first, but the bytes hold the row first: (12, 34) becomes
    // 34r12C. A minus sign passes through unchanged.
    QTest::newRow("right half (95, 0)") << 95 << 0 << QByteArray("\x1b&a0r95C");
    QTest::newRow("left half (0, 0)") << 0 << 0 << QByteArray("\x1b&a0r0C");
    QTest::newRow("row and column differ") << 12 << 34 << QByteArray("\x1b&a34r12C");
    QTest::newRow("negative row") << 5 << -3 << QByteArray("\x1b&a-3r5C");
}

void TestPclCommands::cursorMovesPutTheRowFirst()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QByteArray, bytes);
    MemoryChannel channel;
    PclWriter(channel, {}).MovePCLCursor(qint16(column), qint16(row));
    QCOMPARE(channel.bytes_, bytes);
    QCOMPARE(channel.writes, 1);
}

void TestPclCommands::headerLines_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("printDate");
    QTest::addColumn<bool>("printPageNumber");
    // Every non-blank run expected, as "first column:text"; the rest of the 80 columns are blank.
    QTest::addColumn<QStringList>("runs");

    const QString t10 = QStringLiteral("ABCDEFGHIJ");
    // A title of n characters starts in column 40 - n / 2, with the division rounded down: 10 and
    // 11 characters both start in column 35, 5 in column 38. It is cut at 79 characters, which
    // start in column 1, and column 80 stays blank.
    QTest::newRow("no title, no items") << "" << 1 << false << false << QStringList();
    QTest::newRow("10 characters: columns 35 to 44")
        << t10 << 1 << false << false << QStringList { "35:ABCDEFGHIJ" };
    QTest::newRow("11 characters: columns 35 to 45")
        << "ABCDEFGHIJK" << 2 << false << false << QStringList { "35:ABCDEFGHIJK" };
    QTest::newRow("78 characters from column 1")
        << QString(78, QLatin1Char('M')) << 1 << false << false
        << QStringList { "1:" + QString(78, QLatin1Char('M')) };
    QTest::newRow("79 characters: columns 1 to 79")
        << QString(79, QLatin1Char('M')) << 1 << false << false
        << QStringList { "1:" + QString(79, QLatin1Char('M')) };
    QTest::newRow("80 characters: the first 79 from column 1") << QString(79, QLatin1Char('M'))
            + "Z" << 1 << false << false << QStringList { "1:" + QString(79, QLatin1Char('M')) };
    QTest::newRow("120 characters: the first 79 from column 1")
        << QString(79, QLatin1Char('M')) + QString(41, QLatin1Char('Z')) << 1 << false << false
        << QStringList { "1:" + QString(79, QLatin1Char('M')) };
    QTest::newRow("lower case prints upper-cased")
        << "notes.txt" << 1 << false << false << QStringList { "36:NOTES.TXT" };
    // The page number stands at the right edge on odd pages and at the left on even ones, with the
    // date on the other side. To end in column 79, "Page 1" starts in 74 and "Page 101" in 72.
    QTest::newRow("page item alone, page 1: ends in column 79")
        << "" << 1 << false << true << QStringList { "74:Page 1" };
    QTest::newRow("page item alone, page 10: ends in column 79")
        << "" << 11 << false << true << QStringList { "73:Page 11" };
    QTest::newRow("page item alone, page 101: ends in column 79")
        << "" << 101 << false << true << QStringList { "72:Page 101" };
    QTest::newRow("page item alone, page 10: starts in column 1")
        << "" << 10 << false << true << QStringList { "1:Page 10" };
    QTest::newRow("page item alone, page 100: starts in column 1")
        << "" << 100 << false << true << QStringList { "1:Page 100" };
    QTest::newRow("date alone, odd page: columns 1 to 10")
        << "" << 3 << true << false << QStringList { "1:03-07-2026" };
    QTest::newRow("date alone, even page: columns 70 to 79")
        << "" << 4 << true << false << QStringList { "70:03-07-2026" };
    QTest::newRow("both, page 3, five characters")
        << "title" << 3 << true << true << QStringList { "1:03-07-2026", "38:TITLE", "74:Page 3" };
    QTest::newRow("both, page 4, five characters")
        << "title" << 4 << true << true << QStringList { "1:Page 4", "38:TITLE", "70:03-07-2026" };
    // The items are written over the title: 10 columns of date, 63 of title and 6 of "Page 5" fill
    // the 79 columns.
    QTest::newRow("both over a long title, odd page")
        << QString(79, QLatin1Char('m')) << 5 << true << true
        << QStringList { "1:03-07-2026" + QString(63, QLatin1Char('M')) + "Page 5" };
    QTest::newRow("both over a 120-character title, even page")
        << QString(120, QLatin1Char('q')) << 12 << true << true
        << QStringList { "1:Page 12" + QString(62, QLatin1Char('Q')) + "03-07-2026" };
}

void TestPclCommands::headerLines()
{
    QFETCH(QString, title);
    QFETCH(int, page);
    QFETCH(bool, printDate);
    QFETCH(bool, printPageNumber);
    QFETCH(QStringList, runs);

    const QByteArray header
        = pageHeader(HeaderSettings { title, printDate, printPageNumber }, page, SomeDate);
    QCOMPARE(header.size(), 84);
    QCOMPARE(header.mid(80), QByteArray("\r\n\r\n"));
    QByteArray expected(80, ' ');
    for (const QString &run : runs) {
        // The first colon parts the column from the text: "38:TITLE" puts 5 bytes at index 37. The
        // replaced stretch is as long as the text, so the line keeps its 80 bytes.
        const int colon = int(run.indexOf(QLatin1Char(':')));
        const int first = run.left(colon).toInt();
        expected.replace(first - 1, run.size() - colon - 1, run.mid(colon + 1).toLatin1());
    }
    QCOMPARE(header.left(80), expected);
    QCOMPARE(columns(header, 80, 80), QByteArray(" "));
}

void TestPclCommands::headerTitleInTheAnsiCodePage_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("euro sign: 0x80") << QStringLiteral("\u20AC 5") << QByteArray("\x80 5");
    QTest::newRow("curly quotes") << QStringLiteral("\u2018q\u2019 \u201Cx\u201D")
                                  << QByteArray("\x91Q\x92 \x93X\x94");
    QTest::newRow("en and em dash")
        << QStringLiteral("q\u2013r\u2014s") << QByteArray("Q\x96R\x97S");
    QTest::newRow("ellipsis") << QStringLiteral("wait\u2026") << QByteArray("WAIT\x85");
    QTest::newRow("Latin-1 letters, upper-cased")
        << QStringLiteral("caf\u00e9") << QByteArray("CAF\xC9");
    // Upper-casing has to come before the conversion: U+00FF becomes U+0178, which Latin-1 lacks
    // and the code page holds as 0x9F.
    QTest::newRow("upper-cased into the 0x80 row")
        << QStringLiteral("\u0161\u017E\u0153\u00FF") << QByteArray("\x8A\x8E\x8C\x9F");
    QTest::newRow("an unassigned byte's control")
        << QStringLiteral("a\u0081") << QByteArray("A\x81");
    QTest::newRow("outside the code page: ?")
        << QStringLiteral("a\u2603b\u03B1") << QByteArray("A?B?");
    QTest::newRow("a character of two UTF-16 units: one ?")
        << QStringLiteral("x\U0001F600y") << QByteArray("X?Y");
}

void TestPclCommands::headerTitleInTheAnsiCodePage()
{
    QFETCH(QString, title);
    QFETCH(QByteArray, bytes);
    const QByteArray header = pageHeader(HeaderSettings { title, false, false }, 1, SomeDate);
    QByteArray expected(80, ' ');
    // The title is centred by its bytes, not by its UTF-16 units: the three bytes X?Y start at
    // index 38, where the four units of the source would give 37.
    expected.replace(39 - int(bytes.size()) / 2, bytes.size(), bytes);
    QCOMPARE(header, expected + "\r\n\r\n");
}

void TestPclCommands::headerReadsItsSettingsEachTime()
{
    MemoryChannel channel;
    HeaderSettings settings { QStringLiteral("one"), false, false };
    // The writer has to call this function for each header, and the capture by reference lets the
    // change below reach it. Settings read only once would print ONE twice.
    PclWriter writer(channel, [&settings] { return settings; });
    writer.PrintPageHeader(1);
    settings = HeaderSettings { QStringLiteral("two"), false, true };
    writer.PrintPageHeader(2);
    const QByteArray first = channel.bytes_.left(84);
    const QByteArray second = channel.bytes_.mid(84);
    QCOMPARE(columns(first, 39, 41), QByteArray("ONE"));
    QCOMPARE(columns(second, 39, 41), QByteArray("TWO"));
    QCOMPARE(columns(second, 1, 6), QByteArray("Page 2"));
    // The date is switched off, so it does not matter if midnight falls between the two calls.
    QCOMPARE(second, pageHeader(settings, 2, QDate::currentDate()));
}

void TestPclCommands::eachWriteIsOneCommand()
{
    MemoryChannel channel;
    QList<int> sizes;
    // The hook runs before the new bytes are added, so it sees the length so far: 0 at the macro,
    // then 7 once its sequence is in the channel.
    channel.onWrite = [&](int) { sizes.append(int(channel.bytes_.size())); };
    PclWriter writer(channel, {});
    writer.RunPCLMacro("2");
    writer.MovePCLCursor(95, 0);
    QCOMPARE(sizes, QList<int>({ 0, 7 }));
}

QTEST_MAIN(TestPclCommands)
#include "tst_PclCommands.moc"
