/*
 * Tests the spell-check window around the scan, and the word list installed with the program. A
 * SpellCheck built directly on a FrameFixture shows the state before Form_Load, while SpellFixture
 * supplies a window that has already loaded its list. Form_Load reads appState().DictionaryPath,
 * so tests that load another list set the path first. The load yields to the event loop, which
 * lets zero timers act in the middle of it. The last tests hold the installed file to the store's
 * limits and run real sentences through the scan.
 */
#include "SpellFixture.h"

#include "CommandWiring.h"
#include "editor/rules/SearchState.h"
#include "platform/DoEvents.h"
#include "platform/Geometry.h"
#include "platform/UpperCase.h"
#include "spellcheck/WordListFile.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTimer>

namespace {

// The list is expected beside the test's executable; the start-up test checks that the program
// settles on this same path.
QString installedListPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tw_spell.dat");
}

// A list of long words in every letter bucket, so its load runs long enough to yield many times.
QByteArray longList()
{
    // Eight letters times 4000 numbers give 32000 words, the count the load tests compare with.
    // The running number keeps the words distinct, and the 300 filler letters bring the file to
    // nearly ten million bytes.
    QByteArray bytes;
    for (const char *letter : { "A", "C", "E", "G", "I", "M", "Q", "U" }) {
        for (int n = 1; n <= 4000; ++n) {
            bytes += letter + QByteArray(300, 'X') + QByteArray::number(n) + "\r\n";
        }
    }
    return bytes;
}

// Follows Qt's focus chain from the given widget, which is taken first whatever its own policy, so
// the window itself can be the start. The chain is a ring, so a length beyond the number of stops
// comes round to the first again. At least one widget in it must accept focus, or the inner loop
// finds no end.
const QList<QWidget *> focusChain(QWidget *from, int length)
{
    QList<QWidget *> chain;
    QWidget *widget = from;
    while (chain.size() < length) {
        chain.append(widget);
        do {
            // The ring also links widgets that Tab passes over, such as the label, so those are
            // skipped.
            widget = widget->nextInFocusChain();
        } while (widget->focusPolicy() == Qt::NoFocus);
    }
    return chain;
}

} // namespace

// Qt Test runs a slot ending in _data first and then the slot of the same name once for each row,
// so the two names must change together.
class TestSpellCheck : public QObject
{
    Q_OBJECT

private slots:
    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void fixedToolWindow();
    void tabOrder();
    void startUpLoadsTheListHiddenBeforeItsLaterSteps();
    void spellCheckWhileTheListLoads();
    void closingTheFrameWhileTheListLoadsEndsTheLoad();
    void placedAgainstTheFrame_data();
    void placedAgainstTheFrame();
    void topmostWhileShownAndExitPutsItAway();
    void closeBoxLeavesItOnTheScreen();
    void installedListLoadsWholeWithRoomLeft();
    void installedListKnowsOrdinaryProse();
    void installedListKnowsCommonWordsOfEveryKind_data();
    void installedListKnowsCommonWordsOfEveryKind();
};

void TestSpellCheck::controlsAsDesigned_data()
{
    // This is the object name, by which findChild looks up the control.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place"); // twips
    QTest::addColumn<QString>("font");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Label1") << "Label1"
                            << "Loading Dictionary..." << QRect(240, 120, 3015, 375) << "Arial"
                            << 9.75 << true;
    QTest::newRow("Text1") << "Text1"
                           << "" << QRect(120, 480, 5895, 315) << "Arial" << 8.25 << true;
    QTest::newRow("cmdAdd") << "cmdAdd"
                            << "Add" << QRect(120, 840, 735, 375) << "Arial" << 8.25 << false;
    // The one control here whose font isn't Arial.
    QTest::newRow("cmdChange") << "cmdChange"
                               << "Change" << QRect(1080, 840, 855, 375) << "MS Sans Serif" << 8.25
                               << false;
    QTest::newRow("cmdIgnore") << "cmdIgnore"
                               << "Ignore" << QRect(2160, 840, 855, 375) << "Arial" << 8.25
                               << false;
    QTest::newRow("cmdStart") << "cmdStart"
                              << "Start" << QRect(3360, 840, 1215, 375) << "Arial" << 8.25 << false;
    // Exit is the only button enabled before the list is loaded.
    QTest::newRow("cmdExit") << "cmdExit"
                             << "Exit" << QRect(4680, 840, 1215, 375) << "Arial" << 8.25 << true;
}

void TestSpellCheck::controlsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    QFETCH(QString, font);
    QFETCH(double, points);
    QFETCH(bool, enabled);
    FrameFixture f;
    // Form_Load isn't called, so the captions and enabled flags are those set by construction.
    SpellCheck created(f.frame());
    QWidget *control = created.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), twipsRect(place.x(), place.y(), place.width(), place.height()));
    QCOMPARE(control->font().family(), font);
    QCOMPARE(control->font().pointSizeF(), points);
    QVERIFY(control->font().bold());
    QCOMPARE(control->isEnabled(), enabled);
    // The three kinds of control share no common way to read their text, so each is cast to its
    // own class.
    QString text;
    if (auto *label = qobject_cast<QLabel *>(control)) {
        text = label->text();
    } else if (auto *box = qobject_cast<QLineEdit *>(control)) {
        text = box->text();
    } else if (auto *button = qobject_cast<QPushButton *>(control)) {
        text = button->text();
    }
    QCOMPARE(text, caption);
}

void TestSpellCheck::fixedToolWindow()
{
    FrameFixture f;
    SpellCheck created(f.frame());
    QCOMPARE(created.windowTitle(), QStringLiteral("Spell Checker"));
    // At 15 twips a pixel, as in the placement rows below, this is 409 by 86 pixels.
    QCOMPARE(created.size(), QSize(twipsToPixels(6135), twipsToPixels(1290)));
    // Equal limits are what keep the user from resizing the window.
    QCOMPARE(created.minimumSize(), created.maximumSize());
    QCOMPARE(created.windowType(), Qt::Tool);
    QVERIFY(!created.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!created.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(windowState(&created), QStringLiteral("Loading Dictionary... | - Exit - - -"));
}

void TestSpellCheck::tabOrder()
{
    FrameFixture f;
    SpellCheck created(f.frame());
    QCOMPARE(created.Label1->focusPolicy(), Qt::NoFocus);
    // Six stops, with the first repeated as the seventh to show that the ring closes.
    const QList<QWidget *> expected = { created.cmdStart, created.cmdExit, created.Text1,
        created.cmdChange, created.cmdAdd, created.cmdIgnore, created.cmdStart };
    QCOMPARE(focusChain(created.cmdStart, 7), expected);
    // The window's own first focus.
    QCOMPARE(focusChain(&created, 2).at(1), created.cmdStart);
}

void TestSpellCheck::startUpLoadsTheListHiddenBeforeItsLaterSteps()
{
    TempSettings settings;
    ScriptedDialogs dialogs;
    frmMDI frame;
    QStringList seen;
    // Records the label together with the search direction, which a later step of Form_Load sets
    // to 1. A direction still 0 once the label says Ready shows that the list was loaded before
    // that step.
    auto look = [&](const char *when) {
        const SpellCheck *window = frame.findChild<SpellCheck *>();
        seen.append(QStringLiteral("%1: %2, direction %3")
                        .arg(QLatin1String(when), window->Label1->text())
                        .arg(searchState().SearchDirection));
    };
    // Slots run in the order they were connected, so this one and the one after connectCommands
    // enclose the handler that loads the list.
    QObject::connect(&frame, &frmMDI::spellCheckerLoading, &frame, [&] { look("before"); });
    connectCommands(&frame);
    QObject::connect(&frame, &frmMDI::spellCheckerLoading, &frame, [&] { look("after"); });
    frame.Form_Load(QString());
    look("end");
    QCOMPARE(seen,
        QStringList({ "before: Loading Dictionary..., direction 0", "after: Ready..., direction 0",
            "end: Ready..., direction 1" }));
    const SpellCheck *window = frame.findChild<SpellCheck *>();
    QVERIFY(!window->isVisible());
    QCOMPARE(appState().DictionaryPath, installedListPath());
    QVERIFY(window->state().words.wordCount() > 30000);
    QCOMPARE(windowState(window), QStringLiteral("Ready... | Start Exit - - -"));
}

void TestSpellCheck::spellCheckWhileTheListLoads()
{
    SpellFixture f;
    SpellCheck loading(f.frame());
    // This second window is built by hand, so its menu connection is made here too.
    QObject::connect(
        f.active()->SpellMenu, &QAction::triggered, &loading, &SpellCheck::SpellMenu_Click);
    appState().DictionaryPath
        = writeTestFile(f.dir.filePath(QStringLiteral("long.dat")), longList());
    QString stateDuringLoad;
    bool shownDuringLoad = false;
    // Form_Load doesn't return until the list is read, so the timer can only fire when the load
    // yields. The menu is therefore chosen halfway through.
    QTimer::singleShot(0, &loading, [&] {
        FrameFixture::choose(f.active(), "SpellMenu");
        shownDuringLoad = loading.isVisible();
        stateDuringLoad = windowState(&loading);
    });
    loading.Form_Load();
    QVERIFY(shownDuringLoad);
    // Exit, enabled at construction, is off as well while the list loads.
    QCOMPARE(stateDuringLoad, QStringLiteral("Loading Dictionary... | - - - - -"));
    QCOMPARE(windowState(&loading), QStringLiteral("Ready... | Start Exit - - -"));
    // Being shown in the middle of the load loses no word.
    QCOMPARE(loading.state().words.wordCount(), 32000);
}

void TestSpellCheck::closingTheFrameWhileTheListLoadsEndsTheLoad()
{
    SpellFixture f;
    // The fixture's window has already loaded a list, so its state is emptied for the count to
    // start from nothing.
    f.window->state() = SpellCheckState {};
    appState().DictionaryPath
        = writeTestFile(f.dir.filePath(QStringLiteral("long.dat")), longList());
    // Fires at a yield inside Form_Load, as the frame is being closed under the running load.
    QTimer::singleShot(0, f.frame(), [&] { f.frame()->close(); });
    f.window->Form_Load();
    QVERIFY(isProgramEnding());
    QVERIFY(f.window->state().words.wordCount() < 32000);
    // The load gives up at a yield, which comes before the word completing the batch is counted,
    // so the total is one short of a multiple of ItemsPerYield.
    QCOMPARE(f.window->state().words.wordCount() % ItemsPerYield, ItemsPerYield - 1);
}

void TestSpellCheck::placedAgainstTheFrame_data()
{
    QTest::addColumn<int>("frameTop"); // pixels
    QTest::addColumn<bool>("above");
    QTest::newRow("well below the screen's top") << 300 << true;
    // At 15 twips a pixel 111 pixels are 1665 twips, just over the limit of 1650. The next row's
    // 110 pixels meet it exactly and no longer count as enough room.
    QTest::newRow("1665 twips") << 111 << true;
    QTest::newRow("exactly 1650 twips") << 110 << false;
    QTest::newRow("at the top") << 0 << false;
}

void TestSpellCheck::placedAgainstTheFrame()
{
    QFETCH(int, frameTop);
    QFETCH(bool, above);
    SpellFixture f;
    f.frame()->move(37, frameTop);
    // The expected places are reckoned from this position, so the frame must really be where it
    // was moved.
    QCOMPARE(f.frame()->frameGeometry().top(), frameTop);
    FrameFixture::choose(f.active(), "SpellMenu");
    QVERIFY(f.window->isVisible());
    const QPoint place = f.window->frameGeometry().topLeft();
    if (above) {
        // The window's left edge lines up with the frame's and its top is 1620 twips, or 108
        // pixels, higher: a frame at 300 puts it at 192.
        QCOMPARE(place, QPoint(37, frameTop - twipsToPixels(1620)));
    } else {
        // With too little room above the frame, the window is centred on the whole screen instead.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(place,
            screen.topLeft() + centredTopLeft(f.window->frameGeometry().size(), screen.size()));
    }
}

void TestSpellCheck::topmostWhileShownAndExitPutsItAway()
{
    SpellFixture f;
    f.frame()->move(40, 300);
    QVERIFY(!f.window->isVisible());
    FrameFixture::choose(f.active(), "SpellMenu");
    QVERIFY(f.window->isVisible());
    QVERIFY(isTopmost(f.window));
    QCOMPARE(windowState(f.window), QStringLiteral("Ready... | Start Exit - - -"));

    f.window->cmdExit->click();
    QVERIFY(!f.window->isVisible());
    // Exit must clear the topmost state too, not just hide the window.
    QVERIFY(!isTopmost(f.window));

    // Shown again, it is placed anew.
    f.frame()->move(60, 400);
    FrameFixture::choose(f.active(), "SpellMenu");
    QVERIFY(f.window->isVisible());
    QVERIFY(isTopmost(f.window));
    // 400 less 108 gives 292, so the place follows the frame's new position and isn't kept from
    // the first showing.
    QCOMPARE(f.window->frameGeometry().topLeft(), QPoint(60, 400 - twipsToPixels(1620)));
}

void TestSpellCheck::closeBoxLeavesItOnTheScreen()
{
    SpellFixture f;
    FrameFixture::choose(f.active(), "SpellMenu");
    // close() returns false when the window refuses the close event, so only Exit puts the window
    // away.
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());
    f.window->cmdExit->click();
    // The refusal holds while hidden as well, so the window stays a child of the frame and can be
    // shown again.
    QVERIFY(!f.window->close());
    QCOMPARE(f.frame()->findChild<SpellCheck *>(), f.window);
}

void TestSpellCheck::installedListLoadsWholeWithRoomLeft()
{
    const QByteArray bytes = testFileBytes(installedListPath());
    // The final line end is cut off before splitting, as it would otherwise add an empty last line
    // and put the count out by one.
    QVERIFY(bytes.endsWith("\r\n"));
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    WordStore store;
    LoadDictionary(store, installedListPath(), [] { return true; });
    QCOMPARE(store.wordCount(), int(lines.size()));
    QSet<QString> words;
    // Buckets are numbered from 1, not 0.
    for (int n = 1; n <= WordStore::BucketCount; ++n) {
        const WordBucket &bucket = store.bucket(n);
        // Strictly below capacity, so each bucket still has room for a word the user adds.
        QVERIFY2(bucket.count < WordStore::capacity(n), qPrintable(QString::number(n)));
        for (const QString &word : bucket.words) {
            // The scan upper-cases a word before looking it up, so an entry in any other case
            // would never be found.
            QVERIFY2(!word.isEmpty() && word == ansiUpper(word) && !word.contains(u'\r'),
                qPrintable(word));
            words.insert(word);
        }
    }
    // The set drops repeats, so equal sizes mean that no word is in the list twice.
    QCOMPARE(int(words.size()), store.wordCount());
    // Each line reads back as exactly the word written on it.
    QSet<QString> written;
    for (const QByteArray &line : lines) {
        // Splitting at the line feed leaves a carriage return on each line but the last, whose own
        // was chopped off above.
        written.insert(QString::fromUtf8(line.endsWith('\r') ? line.chopped(1) : line));
    }
    QCOMPARE(written, words);
}

void TestSpellCheck::installedListKnowsOrdinaryProse()
{
    SpellFixture f(QByteArray(), installedListPath());
    f.setText(QStringLiteral(
        "When the weather turned cold, the children gathered their books and walked home along "
        "the river. Their mother had baked bread that morning, and the kitchen smelled warm and "
        "sweet.\r\nAfter dinner they read stories by the fire until it was late; then they climbed "
        "the stairs to bed. Tomorrow would bring snow, and perhaps a quiet day without school!\r\n"
        "The editor opens several documents at once, saves them, prints them and checks their "
        "spelling word by word."));
    // No stop is expected; the spare answers let a scan that does stop go on, so the comparison
    // below names the words it lacked.
    AnswerScript script(f, ignoreAll(3));
    script.start();
    QCOMPARE(script.shownWords(), QStringList());
}

void TestSpellCheck::installedListKnowsCommonWordsOfEveryKind_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("capitalised words")
        << "On Monday, the first of December, an English writer met American friends.";
    // The apostrophe isn't a place to cut, so the list must hold each contraction whole.
    QTest::newRow("contractions") << "Don't worry: it's late, we're tired and they'll wait; I'm "
                                     "sure you've heard that she's coming at six o'clock.";
    // Words late in the alphabet of the buckets that SCOWL's size 35 overflows.
    QTest::newRow("late in a full bucket")
        << "Changes propagate by proxy downstream; tighten the tangible trademark.";
}

void TestSpellCheck::installedListKnowsCommonWordsOfEveryKind()
{
    QFETCH(QString, text);
    SpellFixture f(QByteArray(), installedListPath());
    f.setText(text);
    AnswerScript script(f, ignoreAll(20));
    script.start();
    QCOMPARE(script.shownWords(), QStringList());
}

QTEST_MAIN(TestSpellCheck)
#include "tst_SpellCheck.moc"
