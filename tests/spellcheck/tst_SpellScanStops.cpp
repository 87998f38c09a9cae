/*
 * Drives the spell window over the fixture's editor with scripted answers and checks how a scan is
 * cut short and what it leaves behind. A test fills the document, gives an AnswerScript its steps
 * and calls start(); a step runs while the scan waits on an unknown word, and the checks follow
 * once the scan has ended. Where something must happen between two waits, the test queues it on
 * the event loop or hooks the editor's cursor signal. The window is compared as one string: the
 * label, then places for Start, Exit, Change, Add and Ignore, with a dash for a button not on
 * offer.
 */
#include "SpellFixture.h"

#include "platform/DoEvents.h"
#include "platform/Geometry.h"

#include <QTimer>

#include <functional>

// How a scan ends or goes on when the user exits, closes windows or switches documents, and the
// window's states along the way.
class TestSpellScanStops : public QObject
{
    Q_OBJECT

private slots:
    void exitWhileWaiting();
    void exitWhileScanning();
    void exitWithNoScanOnlyHides();
    void startWithNoDocumentDoesNothing();
    void closingTheDocumentWhileWaiting();
    void closingTheDocumentWhileScanning();
    void closingTheFrameWhileWaitingKeepsAddedWords();
    void stateTableAtEachMoment();
    void scanFollowsTheActiveDocument();
};

void TestSpellScanStops::exitWhileWaiting()
{
    SpellFixture f;
    f.setText(QStringLiteral("zqx qvw"));
    FrameFixture::choose(f.active(), "SpellMenu");
    QVERIFY(f.window->isVisible());
    AnswerScript script(f, { AnswerScript::exit() });
    script.start();
    QCOMPARE(script.shownWords(), QStringList({ "zqx" }));
    QCOMPARE(script.unexpected, 0);
    QVERIFY(!f.window->isVisible());
    QVERIFY(!isTopmost(f.window));
    QCOMPARE(f.editor()->Text(), QStringLiteral("zqx qvw"));
    // Exit ends the scan after the word it was pressed at, so the caret goes to the next word's
    // start: zqx fills 0 to 2, the blank is 3 and qvw begins at 4.
    QCOMPARE(f.editor()->SelStart(), 4);
    QCOMPARE(f.listBytes(), QByteArray());
    FrameFixture::choose(f.active(), "SpellMenu");
    QVERIFY(f.window->isVisible());
    QCOMPARE(windowState(f.window), QStringLiteral("Done Searching | Start Exit - - -"));

    // The next Start clears the stop and walks the whole text again.
    AnswerScript again(f, ignoreAll(2));
    again.start();
    QCOMPARE(again.shownWords(), QStringList({ "zqx", "qvw" }));
}

void TestSpellScanStops::exitWhileScanning()
{
    SpellFixture f(QByteArray("APPLE\r\n"));
    // Long enough that the scan yields many times on its way through the known words.
    const QString text = QStringLiteral("zqx ") + QStringLiteral("apple ").repeated(200000);
    // The text is 4 + 200000 * 6 = 1200004 characters long with one unknown word, so the scan
    // waits once and then has a long walk for Exit to land in.
    f.setText(text);
    FrameFixture::choose(f.active(), "SpellMenu");
    QString stateAtExit;
    // Pressed at a yield of the scan once it has gone on past the word; Ignore's own yield may
    // come first.
    std::function<void()> exitOnceSearching = [&] {
        // While the window still waits, try again on a later turn of the event loop. Once Ignore
        // is disabled there is nothing left to wait for, and not queuing again keeps a finished
        // scan from being polled for good.
        if (f.window->Label1->text() != QLatin1String("Searching Document")) {
            if (f.window->cmdIgnore->isEnabled()) {
                QTimer::singleShot(0, f.window, exitOnceSearching);
            }
            return;
        }
        stateAtExit = windowState(f.window);
        f.window->cmdExit->click();
    };
    AnswerScript script(f, { [&](SpellFixture &f) {
        // Queued before the click, so the first try is already pending when the scan moves on.
        QTimer::singleShot(0, f.window, exitOnceSearching);
        f.window->cmdIgnore->click();
    } });
    script.start();
    QCOMPARE(script.shownWords(), QStringList({ "zqx" }));
    QCOMPARE(stateAtExit, QStringLiteral("Searching Document | - Exit - - Ignore"));
    // The caret stands after the last word examined.
    const int caret = f.editor()->SelStart();
    QVERIFY2(caret >= 4 && caret < text.size(), qPrintable(QString::number(caret)));
    // Behind zqx and its blank a known word takes 6 characters, so a caret at 4, 10, 16 and so on
    // stands between two words. Another remainder would mean that Exit cut into a word.
    QCOMPARE((caret - 4) % 6, 0);
    QCOMPARE(f.editor()->SelLength(), 0);
    QVERIFY(!f.window->isVisible());
    QCOMPARE(windowState(f.window), QStringLiteral("Done Searching | Start Exit - - -"));
}

void TestSpellScanStops::exitWithNoScanOnlyHides()
{
    SpellFixture f;
    f.setText(QStringLiteral("zqx"));
    FrameFixture::choose(f.active(), "SpellMenu");
    f.window->cmdExit->click();
    QVERIFY(!f.window->isVisible());
    QCOMPARE(windowState(f.window), QStringLiteral("Ready... | Start Exit - - -"));
    // An Exit pressed with no scan running must not leave a stop request behind, or this Start
    // would end without showing zqx.
    AnswerScript script(f, { AnswerScript::ignore() });
    script.start();
    QCOMPARE(script.shownWords(), QStringList({ "zqx" }));
}

void TestSpellScanStops::startWithNoDocumentDoesNothing()
{
    SpellFixture f;
    f.active()->close();
    // The document may leave the list only after events are handled, so the check is retried and
    // not made just once.
    QTRY_VERIFY(f.documents().isEmpty());
    AnswerScript script(f);
    script.start();
    QCOMPARE(windowState(f.window), QStringLiteral("Ready... | Start Exit - - -"));
    QVERIFY(script.stops.isEmpty());
}

void TestSpellScanStops::closingTheDocumentWhileWaiting()
{
    SpellFixture f;
    f.setText(QStringLiteral("zqx qvw"));
    AnswerScript script(f, { [](SpellFixture &f) {
        f.active()->close();
        // Add comes after the close, with no document left. The word must still reach the list
        // file, and qvw, which went with the document, must not be asked about.
        f.window->cmdAdd->click();
    } });
    script.start();
    QVERIFY(f.documents().isEmpty());
    QCOMPARE(script.shownWords(), QStringList({ "zqx" }));
    QCOMPARE(script.unexpected, 0);
    QCOMPARE(f.listBytes(), QByteArray("ZQX\r\n"));
    QCOMPARE(windowState(f.window), QStringLiteral("Done Searching | Start Exit - - -"));
}

void TestSpellScanStops::closingTheDocumentWhileScanning()
{
    SpellFixture f(QByteArray("APPLE\r\n"));
    const QString text = QStringLiteral("zqx ") + QStringLiteral("apple ").repeated(200000);
    f.setText(text);
    // Good only while the document is open. The furthest caret is copied to reached as it moves,
    // so the checks after the scan need not go through this pointer.
    RichTextBox *editor = f.editor();
    int reached = 0;
    QObject::connect(editor, &QPlainTextEdit::cursorPositionChanged, f.window,
        [&] { reached = qMax(reached, editor->SelStart()); });
    AnswerScript script(f, { [&](SpellFixture &f) {
        // Closed at the scan's next yield, after it has gone on.
        QMetaObject::invokeMethod(f.active(), &QWidget::close, Qt::QueuedConnection);
        f.window->cmdIgnore->click();
    } });
    script.start();
    QVERIFY(f.documents().isEmpty());
    QCOMPARE(script.shownWords(), QStringList({ "zqx" }));
    QVERIFY2(reached < text.size(), "the scan went on after its document closed");
    QCOMPARE(windowState(f.window), QStringLiteral("Done Searching | Start Exit - - -"));
}

void TestSpellScanStops::closingTheFrameWhileWaitingKeepsAddedWords()
{
    SpellFixture f;
    f.setText(QStringLiteral("zqx qvw rrr"));
    FrameFixture::choose(f.active(), "SpellMenu");
    // zqx is added before the frame closes at qvw, so its line must be in the file although the
    // program is ending. rrr is not reached.
    AnswerScript script(f, { AnswerScript::add(), [](SpellFixture &f) { f.frame()->close(); } });
    script.start();
    QVERIFY(isProgramEnding());
    QCOMPARE(script.shownWords(), QStringList({ "zqx", "qvw" }));
    QCOMPARE(f.listBytes(), QByteArray("ZQX\r\n"));
    // Closing every window, as the ending program does, is not refused.
    QVERIFY(f.window->close());
}

void TestSpellScanStops::stateTableAtEachMoment()
{
    SpellFixture f;
    f.setText(QStringLiteral("zqx qvw rrr sss"));
    QStringList states;
    // The first word's growth, each wait, and the growth of the word after each answer.
    QObject::connect(f.editor(), &QPlainTextEdit::cursorPositionChanged, f.window, [&] {
        // Records once: after the first entry states is no longer empty, and later words are left
        // to the hooks set in after().
        if (f.editor()->SelLength() > 0 && states.isEmpty()) {
            states.append(QStringLiteral("first word: ") + windowState(f.window));
        }
    });
    auto after = [&](const QString &what, AnswerScript::Answer answer) {
        return [&, what, answer](SpellFixture &f) {
            states.append(QStringLiteral("waiting: ") + windowState(f.window));
            // The answer is given before the hook below is connected, so a caret move made within
            // the answer itself is not taken for the next word's growth.
            answer(f);
            // The lambda must break its own connection, whose handle exists only once connect()
            // has returned. The handle is kept on the heap because this step is over before the
            // signal comes, and the lambda frees it after its single use.
            QMetaObject::Connection *once = new QMetaObject::Connection;
            *once = QObject::connect(
                f.editor(), &QPlainTextEdit::cursorPositionChanged, f.window, [&, what, once] {
                    // The next word's growth.
                    if (f.editor()->SelLength() == 0) {
                        return;
                    }
                    states.append(what + windowState(f.window));
                    QObject::disconnect(*once);
                    delete once;
                });
        };
    };
    // The last answer carries no hook, because no word follows sss to set it off.
    AnswerScript script(f,
        { after(QStringLiteral("after Ignore: "), AnswerScript::ignore()),
            after(QStringLiteral("after Change: "), AnswerScript::change(QStringLiteral("abc"))),
            after(QStringLiteral("after Add: "), AnswerScript::add()), AnswerScript::ignore() });
    script.start();
    states.append(QStringLiteral("ended: ") + windowState(f.window));
    // Add leaves all three answer buttons off during the next search, while Ignore and Change
    // leave Ignore on.
    QCOMPARE(states,
        QStringList({
            "first word: Searching Document | - Exit - - -",
            "waiting: Not Recognized | - Exit Change Add Ignore",
            "after Ignore: Searching Document | - Exit - - Ignore",
            "waiting: Not Recognized | - Exit Change Add Ignore",
            "after Change: Searching Document | - Exit - - Ignore",
            "waiting: Not Recognized | - Exit Change Add Ignore",
            "after Add: Searching Document | - Exit - - -",
            "ended: Done Searching | Start Exit - - -",
        }));
    QCOMPARE(f.editor()->Text(), QStringLiteral("zqx abc rrr sss"));
}

void TestSpellScanStops::scanFollowsTheActiveDocument()
{
    SpellFixture f;
    frmNotePad *first = f.active();
    f.setText(QStringLiteral("zqx qvw rrr"));
    FrameFixture::choose(first, "mnuFNew");
    frmNotePad *second = f.active();
    QVERIFY(second != first);
    second->Text1->setText(QStringLiteral("aaaa bbbb cccc"));
    f.frame()->showDocWindow(first);
    AnswerScript script(f,
        { [&](SpellFixture &f) {
             // The next step acts on the window active then, from the place the scan had reached.
             f.frame()->showDocWindow(second);
             f.window->cmdIgnore->click();
         },
            AnswerScript::ignore(), AnswerScript::ignore() });
    script.start();
    QCOMPARE(script.shownWords(), QStringList({ "zqx", "bbbb", "cccc" }));
    // The wait at zqx put the next start at 4. In the second text 4 is the blank after aaaa, which
    // is skipped, so the scan goes on with bbbb at 5 and aaaa is not shown.
    QCOMPARE(script.stops.at(1).selStart, 5);
}

QTEST_MAIN(TestSpellScanStops)
#include "tst_SpellScanStops.moc"
