/*
 * Checks the text search behind Find and Find Next: the positions found, the state kept between
 * searches and the message shown when nothing is found. findMatch returns a position, and the
 * caller moves the caret and then calls noteSearchDone, whether or not there was a match. The next
 * downward search compares the caret with the recorded LastSearchPos to decide whether to step
 * past it, so walk has to keep this order.
 */
#include "editor/rules/Search.h"
#include "editor/rules/SearchState.h"

#include <QTest>

// One Edit > Find followed by Find Next, as the commands run the search: a find moves the selection
// start, nothing found leaves it, and every search records where it stands.
static QList<int> walk(const QString &text, const QString &searchText, qint16 direction, int caret,
    bool fresh, int lastSearchPos, int searches)
{
    SearchState state;
    state.SearchText = searchText;
    state.SearchDirection = direction;
    // The flag is a number, with -1 for true. noteSearchDone sets it to 0, so only the first
    // search of a walk can be fresh.
    state.FreshSearch = fresh ? -1 : 0;
    state.LastSearchPos = lastSearchPos;
    QList<int> found;
    for (int i = 0; i < searches; ++i) {
        const std::optional<int> match = findMatch(text, caret, state);
        found.append(match ? *match : -1);
        if (match) {
            caret = *match;
        }
        // A failed search is recorded too, with the caret where it was, so a repeat downward
        // starts one past the caret.
        noteSearchDone(state, caret);
    }
    return found;
}

class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    void walks_data();
    void walks();
    void leavesSelectionWhenNothingFound();
    void stateStartsUpAndNotFresh();
    void notFoundMessageQuotesTextAsTyped();
};

void TestSearch::walks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<qint16>("direction");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<int>("lastSearchPos");
    QTest::addColumn<QList<int>>("found"); // -1: nothing found

    const qint16 down = SearchDown;
    const qint16 up = SearchUp;
    QTest::newRow("the theme") << "The theme"
                               << "the" << down << 0 << true << 0 << QList<int> { 0, 4, -1 };
    // A repeat starts one character after the start of the last match, not after its end, so "aa"
    // is found at 0 and again at 1.
    QTest::newRow("overlapping down") << "aaa"
                                      << "aa" << down << 0 << true << 0 << QList<int> { 0, 1, -1 };
    QTest::newRow("ababa up") << "ababa"
                              << "b" << up << 5 << true << 0 << QList<int> { 3, 1, -1 };
    // An upward search starts one before the caret, fresh or not: caret 4 starts at 3 and finds 3,
    // caret 3 starts at 2 and finds 1, caret 1 starts at 0 and finds nothing.
    QTest::newRow("abab up takes the one before the caret")
        << "abab"
        << "b" << up << 4 << true << 0 << QList<int> { 3, 1, -1 };
    QTest::newRow("up after the caret moved")
        << "abab"
        << "b" << up << 4 << false << 1 << QList<int> { 3, 1, -1 };
    QTest::newRow("overlapping up") << "aaa"
                                    << "aa" << up << 3 << true << 0 << QList<int> { 1, 0, -1 };
    // Only the start of a match has to lie before the caret: "bcd" starts at 1 and runs on past
    // the caret at 2.
    QTest::newRow("up may reach past the caret")
        << "abcd"
        << "bcd" << up << 2 << true << 0 << QList<int> { 1, -1 };
    // One before caret 0 is -1, which QString::lastIndexOf takes as the last character. A search
    // that passed it on would find the "a" at 0.
    QTest::newRow("up from the start") << "abc"
                                       << "a" << up << 0 << true << 0 << QList<int> { -1, -1 };
    QTest::newRow("up from the start, repeated")
        << "abc"
        << "a" << up << 0 << false << 0 << QList<int> { -1 };
    QTest::newRow("down from the end") << "abc"
                                       << "c" << down << 3 << true << 0 << QList<int> { -1 };
    // The caret and lastSearchPos are both 2, so the search starts at 3, the end of the text.
    QTest::newRow("down from the last character, repeated")
        << "abc"
        << "c" << down << 2 << false << 2 << QList<int> { -1 };
    // A fresh search does not skip, although the caret equals lastSearchPos, so it finds the word
    // that starts at the caret. The second search is no longer fresh and starts at 9.
    QTest::newRow("selected word is found again")
        << "one two one"
        << "one" << down << 8 << true << 8 << QList<int> { 8, -1 };
    QTest::newRow("repeat skips the caret")
        << "The theme"
        << "the" << down << 0 << false << 0 << QList<int> { 4, -1 };
    // The caret at 2 differs from the recorded 0, so a match right at the caret counts even in a
    // repeat.
    QTest::newRow("moved caret is not skipped")
        << "abab"
        << "ab" << down << 2 << false << 0 << QList<int> { 2, -1 };
    QTest::newRow("HELLO finds every case")
        << "say hello, Hello"
        << "HELLO" << down << 0 << true << 0 << QList<int> { 4, 11, -1 };
    QTest::newRow("lower finds upper") << "A HELLO"
                                       << "hello" << down << 0 << true << 0 << QList<int> { 2, -1 };
    QTest::newRow("accents ignore case")
        << "Ärger ärger"
        << "ÄRGER" << down << 1 << true << 0 << QList<int> { 6, -1 };
    // Full upper-casing turns ß into SS, which would shift later positions and let the second word
    // match as well. Only the first word may be found.
    QTest::newRow("sharp s keeps positions")
        << "Straße, STRASSE"
        << "STRAßE" << down << 0 << true << 0 << QList<int> { 0, -1 };
    QTest::newRow("line end counts two") << "a\r\nb"
                                         << "b" << down << 0 << true << 0 << QList<int> { 3, -1 };
    QTest::newRow("longer than the text") << "ab"
                                          << "abc" << down << 0 << true << 0 << QList<int> { -1 };
    QTest::newRow("empty text") << ""
                                << "a" << up << 0 << true << 0 << QList<int> { -1 };
}

void TestSearch::walks()
{
    QFETCH(QString, text);
    QFETCH(QString, searchText);
    QFETCH(qint16, direction);
    QFETCH(int, caret);
    QFETCH(bool, fresh);
    QFETCH(int, lastSearchPos);
    QFETCH(QList<int>, found);

    // The length of the expected list sets how many searches run, so a row with one entry makes a
    // single search.
    QCOMPARE(
        walk(text, searchText, direction, caret, fresh, lastSearchPos, int(found.size())), found);
}

void TestSearch::leavesSelectionWhenNothingFound()
{
    SearchState state;
    state.SearchText = QStringLiteral("zz");
    state.SearchDirection = SearchDown;
    state.FreshSearch = -1;
    const QString text = QStringLiteral("The theme");

    QVERIFY(!findMatch(text, 4, state));
    noteSearchDone(state, 4);
    QCOMPARE(state.LastSearchPos, 4);
    QCOMPARE(state.FreshSearch, qint16(0));
    QCOMPARE(state.SearchText, QStringLiteral("zz"));

    // Neither the text nor the search text is upper-cased in place.
    state.SearchText = QStringLiteral("Theme");
    QCOMPARE(findMatch(text, 0, state), std::optional<int>(4));
    QCOMPARE(state.SearchText, QStringLiteral("Theme"));
    QCOMPARE(text, QStringLiteral("The theme"));
}

void TestSearch::stateStartsUpAndNotFresh()
{
    const SearchState state;
    QCOMPARE(state.SearchDirection, SearchUp);
    QVERIFY(state.SearchText.isEmpty());
    QCOMPARE(state.LastSearchPos, 0);
    QCOMPARE(state.FreshSearch, qint16(0));
    // Compares addresses: both calls have to return the same object, so that what one search
    // records is there for the next.
    QCOMPARE(&searchState(), &searchState());
}

void TestSearch::notFoundMessageQuotesTextAsTyped()
{
    QCOMPARE(notFoundMessage(QStringLiteral("Abc")), QStringLiteral("Cannot find \"Abc\""));
    QCOMPARE(QString::fromLatin1(NotFoundTitle), QStringLiteral("Text Not Found"));
}

QTEST_APPLESS_MAIN(TestSearch)
#include "tst_Search.moc"
