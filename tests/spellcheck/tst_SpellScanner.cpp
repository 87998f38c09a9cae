/*
 * Runs SpellScanner without a window or an event loop, over documents that are plain strings. Run
 * couples the parts: the scanner reads and edits a Desk, looks words up in a WordStore, and calls
 * back into Run to yield and to ask whether to stop. Run::scan() takes the stops in a loop,
 * answers them from a list and notes them as strings, so a test is a table of texts, answers and
 * expected results. The three tables cover where the scan stops, how an answer moves text and
 * caret, and what the scan makes of changes during a yield.
 */
#include "platform/UpperCase.h"
#include "spellcheck/ScanDocument.h"
#include "spellcheck/SpellScanner.h"
#include "spellcheck/WordStore.h"

#include <QTest>

#include <functional>
#include <limits>

// The scan apart from the window: the words it stops at and where, how an answer moves it on, and
// what it takes up again after each yield.
class TestSpellScanner : public QObject
{
    Q_OBJECT

private slots:
    void stops_data();
    void stops();
    void answers_data();
    void answers();
    void yields_data();
    void yields();
};

namespace {

// Documents held in strings; one of them is open at a time, or none.
class Desk : public ScanDocument
{
public:
    struct Document
    {
        QString text;
        int selStart = 0;
        int selLength = 0;
    };

    // The other methods index documents with active, so they may be called only while this returns
    // true; at -1 there is no element to read.
    bool reacquire() override { return active >= 0; }
    // The reference leads into the documents list, so it must be fetched again after a yield,
    // which may edit the text, append a document or change active.
    const QString &text() override { return open().text; }
    int selStart() const override { return documents.at(active).selStart; }
    void setSelStart(int position) override
    {
        open().selStart = qBound(0, position, int(open().text.size()));
        open().selLength = 0;
    }
    void select(int start, int length) override
    {
        open().selStart = start;
        open().selLength = length;
    }
    QString selText() const override
    {
        const Document &doc = documents.at(active);
        return doc.text.mid(doc.selStart, doc.selLength);
    }
    void setSelText(const QString &text) override
    {
        open().text.replace(open().selStart, open().selLength, text);
        // replace() leaves selStart where it was, so the new caret is that start plus the inserted
        // length: rrr at 8 replaced by ab puts it at 10.
        setSelStart(open().selStart + int(text.size()));
    }

    Document &open() { return documents[active]; }

    QList<Document> documents;
    int active = 0; // -1: none open
};

// What happens during one yield; false ends the program.
using AtYield = std::function<bool(Desk &, bool &stopRequested)>;

bool nothing(Desk &, bool &)
{
    return true;
}

// A scan run to its end over `text`, the words of `list` known; each stop is answered in turn:
// "ignore", "add" (the word filed, as Add does), "exit", "change:TEXT", or "change@S+L:TEXT" for a
// change after the user selected L characters from S during the wait. The yield numbered
// `eventAt` (from 1) runs `event`. The scanner yields after every word, or with `yieldSpacingMs`
// given, once that time has passed since the last yield.
struct Run
{
    Run(const QString &text, const QStringList &list)
    {
        desk.documents.append({ text });
        for (const QString &word : list) {
            // Filed as written, while the scan matches words of any case against capitals, so the
            // lists in the tables are in upper case.
            words.FileWord(word);
        }
    }

    // The defaults leave the walk undisturbed: yields are counted from 1, so an eventAt of 0
    // matches none of them, and once the answers run out a stop is ignored.
    void scan(QStringList answers = {}, int eventAt = 0, const AtYield &event = nothing,
        qint64 yieldSpacingMs = 0)
    {
        SpellScanner scanner(
            words, desk,
            [&] {
                // Noted before the event runs, so the list shows where the walk stood and not
                // where the event put the caret.
                caretsAtYields.append(desk.selStart());
                // A walk that never ends is cut short, and fails as aborted.
                return ++yields < 1000 && (yields != eventAt || event(desk, stopRequested));
            },
            [&] { return stopRequested; }, yieldSpacingMs);
        while (const std::optional<ScanStop> stop = scanner.nextStop()) {
            if (stops.size() == 100) {
                QFAIL("the scan stops again and again");
            }
            // The scanner must have selected the very range it reports, since a change replaces
            // whatever is selected.
            QCOMPARE(desk.selText(), desk.text().mid(stop->start, stop->length));
            // For example, zqx@6+4>10 is the word zqx at 6, a selection of 4 characters and a next
            // word at 10. The selection can be longer than the shown word because it takes in a
            // blank after it.
            stops.append(QStringLiteral("%1@%2+%3>%4")
                             .arg(stop->shown)
                             .arg(stop->start)
                             .arg(stop->length)
                             .arg(stop->next));
            const QString answer
                = answers.isEmpty() ? QStringLiteral("ignore") : answers.takeFirst();
            if (answer == QLatin1String("add")) {
                // The shown word comes without the selected blank, so the bare word is filed, and
                // capitals let it match later in any case.
                words.FileWord(ansiUpper(stop->shown));
            } else if (answer == QLatin1String("exit")) {
                stopRequested = true;
            } else if (answer.startsWith(QLatin1String("change"))) {
                // The word change is 6 characters long, so index 6 holds the colon or the @. In
                // change@8+3:ab the colon is at 10, and mid(7, 3) gives 8+3. All that follows the
                // first colon is the replacement, even if that is nothing.
                const qsizetype colon = answer.indexOf(u':');
                if (answer.at(6) == u'@') {
                    const QStringList place = answer.mid(7, colon - 7).split(u'+');
                    desk.select(place.at(0).toInt(), place.at(1).toInt());
                }
                scanner.change(answer.mid(colon + 1));
            }
        }
        // nextStop() gives no stop both when the scan has ended and when it was aborted, so the
        // difference has to be asked for here.
        aborted = scanner.aborted();
    }

    // Each stop as its word and start only.
    QStringList stopPlaces() const
    {
        QStringList places;
        for (const QString &stop : stops) {
            // Cuts zqx@6+4>10 down to zqx@6. This counts on the words in the tables having no plus
            // sign of their own.
            places.append(stop.left(stop.indexOf(u'+')));
        }
        return places;
    }

    Desk desk;
    WordStore words;
    bool stopRequested = false;
    int yields = 0;
    QList<int> caretsAtYields;
    QStringList stops;
    bool aborted = false;
};

} // namespace

// Lets QTest keep the callbacks in a data column, which stores its values by meta type.
Q_DECLARE_METATYPE(AtYield)

void TestSpellScanner::stops_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("stops"); // word@start+selection length>next word's start
    QTest::addColumn<int>("caret"); // at the end

    const QStringList apple { "APPLE" };
    QTest::newRow("empty text") << apple << "" << QStringList() << 0;
    QTest::newRow("known words in any case")
        << QStringList { "APPLE", "PIE" } << "apple Apple aPPle pie." << QStringList() << 22;
    // A word followed by a blank is selected together with it, 4 characters here. The last word
    // has no blank after it and gets 3.
    QTest::newRow("unknown between known") << QStringList { "APPLE", "PIE" } << "apple zqx pie qvw"
                                           << QStringList { "zqx@6+4>10", "qvw@14+3>17" } << 17;
    // A line end is not selected. The first CR LF takes 5 and 6, so zqx is at 7; the empty line at
    // 12 is passed over and qvw is found at 14.
    QTest::newRow("positions over CR LF")
        << apple << "apple\r\nzqx\r\n\r\nqvw" << QStringList { "zqx@7+3>12", "qvw@14+3>17" } << 17;
    // A closing mark is left out of both word and selection, and the next word starts past the
    // mark and its blank: 3 + 1 + 1 = 5.
    QTest::newRow("closing marks")
        << apple << "zqx. qvw, rrr!" << QStringList { "zqx@0+3>5", "qvw@5+3>10", "rrr@10+3>14" }
        << 14;
    // Just the last mark, the comma at 4, is taken off. The colon stays in the word, so 4
    // characters are selected.
    QTest::newRow("two marks before CR LF keep the first")
        << apple << "zqx:,\r\napple" << QStringList { "zqx:@0+4>7" } << 12;
    QTest::newRow("a blank after a blank is skipped")
        << apple << "zqx  qvw" << QStringList { "zqx@0+4>4", "qvw@5+3>8" } << 8;
    QTest::newRow("blank lines and a line ending in a blank are skipped")
        << apple << "apple \r\n\r\n\r\napple" << QStringList() << 17;
    // The list is empty and still zqx is not reported: the tab in front is enough to let it
    // through.
    QTest::newRow("a tab-led word counts as known")
        << QStringList() << "\tzqx qvw" << QStringList { "qvw@5+3>8" } << 8;
    QTest::newRow("a tab inside stays part of the word")
        << apple << "zqx\tqvw apple" << QStringList { "zqx\tqvw@0+8>8" } << 13;
    // U+2029 is a paragraph separator but does not end a word here. The first word and its blank
    // make 5 characters, the two noncharacters and their blank 3 more, which puts qvw at 8.
    QTest::newRow("reserved characters count one each")
        << apple << QString::fromUtf16(u"zq\u2029x \uFDD0\uFDD1 qvw")
        << QStringList { QString::fromUtf16(u"zq\u2029x@0+5>5"),
               QString::fromUtf16(u"\uFDD0\uFDD1@5+3>8"), "qvw@8+3>11" }
        << 11;
    QTest::newRow("accented letters upper-cased")
        << QStringList { "CAFÉ" } << "café Café" << QStringList() << 9;
    QTest::newRow("a number is looked up")
        << QStringList { "IN" } << "in 1995" << QStringList { "1995@3+4>7" } << 7;
    QTest::newRow("the last word without a line end")
        << apple << "apple zqx" << QStringList { "zqx@6+3>9" } << 9;
    QTest::newRow("the last word with a mark")
        << apple << "apple zqx." << QStringList { "zqx@6+3>10" } << 10;
    QTest::newRow("the text ending in a blank")
        << apple << "zqx " << QStringList { "zqx@0+4>4" } << 4;
    QTest::newRow("a long word") << apple << QString(300, u'z') + " apple"
                                 << QStringList { QString(300, u'z') + "@0+301>301" } << 306;
}

void TestSpellScanner::stops()
{
    QFETCH(QStringList, list);
    QFETCH(QString, text);
    QFETCH(QStringList, stops);
    QFETCH(int, caret);
    // Yielding at every word or not at all, the walk is the same.
    for (const qint64 spacing : { qint64(0), std::numeric_limits<qint64>::max() }) {
        Run run(text, list);
        run.scan({}, 0, nothing, spacing);
        QCOMPARE(run.stops, stops);
        QCOMPARE(run.desk.selStart(), caret);
        QCOMPARE(run.desk.open().selLength, 0);
        QCOMPARE(run.desk.text(), text);
        QVERIFY(!run.aborted);
        if (spacing > 0) {
            // Only each answer is followed by a yield.
            QCOMPARE(run.yields, int(stops.size()));
        }
    }
}

void TestSpellScanner::answers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("stops"); // word@start
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("caret");

    QTest::newRow("ignore reports the word again")
        << "zqx zqx" << QStringList { "ignore", "ignore" } << QStringList { "zqx@0", "zqx@4" }
        << "zqx zqx" << 7;
    // Filing ZQX silences the three later spellings, the last one with its full stop taken off.
    QTest::newRow("an added word is known from the next word on")
        << "zqx qvw Zqx ZQX zqx." << QStringList { "add", "ignore" }
        << QStringList { "zqx@0", "qvw@4" } << "zqx qvw Zqx ZQX zqx." << 20;
    QTest::newRow("exit at a word leaves it and ends after it")
        << "zqx qvw" << QStringList { "exit" } << QStringList { "zqx@0" } << "zqx qvw" << 4;
    // The next start was 4. Eight letters in place of three move it by 5 to 9, and the blank that
    // was selected with zqx is kept.
    QTest::newRow("change to a longer word")
        << "zqx qvw" << QStringList { "change:abcdefgh", "ignore" }
        << QStringList { "zqx@0", "qvw@9" } << "abcdefgh qvw" << 12;
    QTest::newRow("change to a shorter word")
        << "zqxzqx qvw" << QStringList { "change:ab", "ignore" }
        << QStringList { "zqxzqx@0", "qvw@3" } << "ab qvw" << 6;
    // The replacement is empty, yet the blank stays, so the next start goes from 4 to 1 and the
    // text begins with a blank.
    QTest::newRow("change to nothing keeps the blank")
        << "zqx qvw" << QStringList { "change:", "ignore" } << QStringList { "zqx@0", "qvw@1" }
        << " qvw" << 4;
    QTest::newRow("the full stop follows the replacement")
        << "zqx. qvw" << QStringList { "change:abc", "ignore" } << QStringList { "zqx@0", "qvw@5" }
        << "abc. qvw" << 8;
    QTest::newRow("the line end follows the replacement")
        << "zqx\r\nqvw" << QStringList { "change:abcd", "ignore" }
        << QStringList { "zqx@0", "qvw@6" } << "abcd\r\nqvw" << 9;
    // Neither rrr nor sss is in the list. They are not reported because the walk goes on behind
    // the replacement, at 4 + 7 - 3 = 8.
    QTest::newRow("the replacement is not examined again")
        << "zqx qvw" << QStringList { "change:rrr sss", "ignore" }
        << QStringList { "zqx@0", "qvw@8" } << "rrr sss qvw" << 11;
    QTest::newRow("the last word changed") << "abc zqx" << QStringList { "change:abcdef" }
                                           << QStringList { "zqx@4" } << "abc abcdef" << 10;
    // The next word's start moves by what the change added or took, wherever it was.
    QTest::newRow("change of what the user selected meanwhile")
        << "zqx qvw rrr" << QStringList { "change@8+3:ab", "ignore", "ignore" }
        << QStringList { "zqx@0", "qvw@4", "ab@8" } << "zqx qvw ab" << 10;
}

void TestSpellScanner::answers()
{
    QFETCH(QString, text);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, stops);
    QFETCH(QString, result);
    QFETCH(int, caret);
    // ABC has to be known for the row where abc stands before zqx, which expects a single stop.
    Run run(text, { "ABC", "ABCDEF" });
    run.scan(answers);
    QCOMPARE(run.stopPlaces(), stops);
    QCOMPARE(run.desk.text(), result);
    QCOMPARE(run.desk.selStart(), caret);
    QVERIFY(!run.aborted);
}

void TestSpellScanner::yields_data()
{
    QTest::addColumn<int>("eventAt"); // the yield, from 1
    QTest::addColumn<AtYield>("event");
    QTest::addColumn<QStringList>("stops"); // word@start
    QTest::addColumn<QList<int>>("caretsAtYields");
    QTest::addColumn<int>("caret"); // at the end; -1: no document open
    QTest::addColumn<bool>("aborted");

    // "apple zqx apple qvw": every word is followed by a yield, and every answer too.
    const QStringList both { "zqx@6", "qvw@16" };
    // The first yield finds the caret at 6 after apple, the second at 10 after the answer to zqx,
    // the third at 16 after the second apple and the fourth at 19 after the answer to qvw. The
    // rows below pick their moment by these numbers.
    QTest::newRow("nothing happens")
        << 0 << AtYield(nothing) << both << QList<int> { 6, 10, 16, 19 } << 19 << false;
    // The walk goes on from the caret as it finds it, so zqx, between 6 and 16, is passed over
    // without a stop.
    QTest::newRow("the caret moved on") << 1 << AtYield([](Desk &desk, bool &) {
        desk.setSelStart(16);
        return true;
    }) << QStringList { "qvw@16" } << QList<int> { 6, 19 }
                                        << 19 << false;
    // Going back to 0 repeats apple and zqx, so the carets 6 and 10 come twice.
    QTest::newRow("the caret moved back") << 2 << AtYield([](Desk &desk, bool &) {
        desk.setSelStart(0);
        return true;
    }) << QStringList { "zqx@6", "zqx@6", "qvw@16" }
                                          << QList<int> { 6, 10, 6, 10, 16, 19 } << 19 << false;
    // Typing xyz and a blank at 6 pushes zqx to 10 and qvw to 20. setSelText() leaves the caret at
    // 10, so it is set back to 6 for xyz to be read at all.
    QTest::newRow("text typed before the caret is read anew")
        << 1 << AtYield([](Desk &desk, bool &) {
               desk.setSelText(QStringLiteral("xyz "));
               desk.setSelStart(6);
               return true;
           })
        << QStringList { "xyz@6", "zqx@10", "qvw@20" } << QList<int> { 6, 10, 14, 20, 23 } << 23
        << false;
    QTest::newRow("exit while walking ends where the walk stands")
        << 1 << AtYield([](Desk &, bool &stop) {
               stop = true;
               return true;
           })
        << QStringList() << QList<int> { 6 } << 6 << false;
    QTest::newRow("exit after an answer ends after the word")
        << 2 << AtYield([](Desk &, bool &stop) {
               stop = true;
               return true;
           })
        << QStringList { "zqx@6" } << QList<int> { 6, 10 } << 10 << false;
    QTest::newRow("the document closed") << 1 << AtYield([](Desk &desk, bool &) {
        desk.active = -1;
        return true;
    }) << QStringList() << QList<int> { 6 }
                                         << -1 << false;
    QTest::newRow("the document closed after an answer") << 2 << AtYield([](Desk &desk, bool &) {
        desk.active = -1;
        return true;
    }) << QStringList { "zqx@6" } << QList<int> { 6, 10 } << -1
                                                         << false;
    // The new document's caret is at 4, so its first word qvw is not reported although it is
    // unknown. The walk reads apple, yields at 10 and stops at rrr.
    QTest::newRow("another document goes on at its caret") << 1 << AtYield([](Desk &desk, bool &) {
        desk.documents.append({ QStringLiteral("qvw apple rrr"), 4 });
        desk.active = 1;
        return true;
    }) << QStringList { "rrr@10" } << QList<int> { 6, 10, 13 }
                                                           << 13 << false;
    // A false from the yield is what sets aborted; a stop request or a closed document ends the
    // scan with aborted still false.
    QTest::newRow("the program ends while walking")
        << 1 << AtYield([](Desk &, bool &) { return false; }) << QStringList() << QList<int> { 6 }
        << 6 << true;
    QTest::newRow("the program ends after an answer")
        << 2 << AtYield([](Desk &, bool &) { return false; }) << QStringList { "zqx@6" }
        << QList<int> { 6, 10 } << 10 << true;
}

void TestSpellScanner::yields()
{
    QFETCH(int, eventAt);
    QFETCH(AtYield, event);
    QFETCH(QStringList, stops);
    QFETCH(QList<int>, caretsAtYields);
    QFETCH(int, caret);
    QFETCH(bool, aborted);
    Run run(QStringLiteral("apple zqx apple qvw"), { "APPLE" });
    run.scan({}, eventAt, event);
    QCOMPARE(run.stopPlaces(), stops);
    QCOMPARE(run.caretsAtYields, caretsAtYields);
    QCOMPARE(run.desk.active < 0 ? -1 : run.desk.selStart(), caret);
    QCOMPARE(run.aborted, aborted);
}

// Strings and callbacks are all the scan works on here, so no application object is needed.
QTEST_APPLESS_MAIN(TestSpellScanner)
#include "tst_SpellScanner.moc"
