/*
 * Checks three functions on plain strings, with no editor behind them. grownLength measures the
 * selection from the start of the text, trimmedLength says how much of that stays selected, and
 * shownWord takes from the trimmed part what is displayed. The table pairs each text with all
 * three results, and the grown length doubles as the position of the next word.
 */
#include "spellcheck/ScanText.h"

#include <QTest>

// How the scan cuts a word from the text, apart from the window: the selection grown from the
// word's first character, what is trimmed from its end, the word shown, and where the next begins.
class TestScanText : public QObject
{
    Q_OBJECT

private slots:
    void trimsWhatFollowsTheWord_data();
    void trimsWhatFollowsTheWord();
};

namespace {

// Only these five are cut from a word's end; the rows after the loop show that a question mark,
// quote or bracket stays.
const QString Marks = QStringLiteral(".!:,;");

} // namespace

void TestScanText::trimsWhatFollowsTheWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected"); // the selection after trimming
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("next"); // E: where the next word starts

    const QString w = QStringLiteral("word");
    // The mark goes into the row's name, so a failure tells which of the five broke.
    auto row = [](const char *name, const QString &marks) -> QTestData & {
        return QTest::addRow("%s: %s", name, qPrintable(marks));
    };

    QTest::newRow("a blank") << w + " next" << w + " " << w << 5;
    QTest::newRow("CR LF") << w + "\r\nnext" << w << w << 6;
    QTest::newRow("the end of the text") << w << w << w << 4;
    for (qsizetype i = 0; i < Marks.size(); ++i) {
        const QString mark = Marks.mid(i, 1);
        // Each mark also stands first and last of a pair.
        const QString pair = mark + Marks.at((i + 1) % Marks.size());
        row("one mark, then a blank", mark) << w + mark + " next" << w << w << 6;
        row("two marks, then a blank", pair) << w + pair + " next" << w << w << 7;
        row("one mark, then CR LF", mark) << w + mark + "\r\nnext" << w << w << 7;
        // Before a line end only the last mark goes: "word.!" and CR LF grow to 8, and "word." is
        // left.
        row("two marks, then CR LF", pair) << w + pair + "\r\nnext" << w + mark << w + mark << 8;
        row("one mark, then the end", mark) << w + mark << w << w << 5;
        // The blank stays selected but isn't shown: "wo.rd " is selected, "wo.rd" shown.
        row("mark inside the word", mark) << "wo" + mark + "rd next"
                                          << "wo" + mark + "rd "
                                          << "wo" + mark + "rd" << 6;
    }
    QTest::newRow("other closing mark stays") << w + "? next" << w + "? " << w + "?" << 6;
    QTest::newRow("closing quote stays") << w + "\" next" << w + "\" " << w + "\"" << 6;
    QTest::newRow("closing bracket stays") << w + ") next" << w + ") " << w + ")" << 6;
    QTest::newRow("tab stays") << w + "\t next" << w + "\t " << w + "\t" << 6;
    QTest::newRow("a lone line feed stays whole") << "\nnext"
                                                  << "\n"
                                                  << "\n"
                                                  << 1;
    // Both characters are passed over, so the next word starts at 2 although nothing stays
    // selected.
    QTest::newRow("a blank line is trimmed to nothing") << "\r\nnext"
                                                        << ""
                                                        << "" << 2;
}

void TestScanText::trimsWhatFollowsTheWord()
{
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(QString, shown);
    QFETCH(int, next);

    // Taken before trimming, so what is cut from the selection never moves the next word's start.
    const qsizetype grown = grownLength(text);
    const QStringView trimmed
        = QStringView(text).first(trimmedLength(QStringView(text).first(grown)));
    QCOMPARE(trimmed.toString(), selected);
    QCOMPARE(shownWord(trimmed).toString(), shown);
    QCOMPARE(int(grown), next);
}

QTEST_APPLESS_MAIN(TestScanText)
#include "tst_ScanText.moc"
