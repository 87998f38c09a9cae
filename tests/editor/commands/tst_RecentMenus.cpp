/*
 * Checks that the recent-file items in the frame's and the document windows' File menus follow the
 * stored list, and that choosing one reopens its file. Paths reach the store either through the
 * Open command or straight from fillStore(); after the latter, the items change only once
 * RefreshRecentMenus() or the frame's start-up has run. The helpers turn the visible items and the
 * expected paths into the same "index text" strings, so one comparison covers order, position and
 * visibility. Both kinds of menu are checked because their items are numbered differently.
 */
#include "CommandWiring.h"
#include "editor/commands/DocumentCommands.h"
#include "editor/commands/RecentMenus.h"
#include "editor/rules/RecentFiles.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "platform/SettingsStore.h"
#include "support/FrameFixture.h"
#include "support/TestFiles.h"
#include "textbox/RichTextBox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
// A window's recent-file items as "index caption", or "index -" for a plain separator (a separator
// with a text draws that text, so it follows the dash); hidden items left out.
QStringList shownItems(const QList<QAction *> &items)
{
    QStringList shown;
    for (int i = 0; i < items.size(); ++i) {
        const QAction *item = items.at(i);
        if (item->isVisible()) {
            // The index counts hidden items too, so a gap or a shifted item shows up in the
            // comparison. The path comes from recentItemPath() and not from the item's text, in
            // which an ampersand is doubled.
            shown << QString::number(i) + QLatin1Char(' ')
                    + (item->isSeparator() ? QStringLiteral("-") + item->text()
                                           : recentItemPath(item));
        }
    }
    return shown;
}

// The frame's items have no separator in front, so entry 0 is item 0: { "/b", "/a" } gives "0 /b",
// "1 /a".
QStringList frameItems(const QStringList &entries)
{
    QStringList items;
    for (int i = 0; i < entries.size(); ++i) {
        items << QString::number(i) + QLatin1Char(' ') + entries.at(i);
    }
    return items;
}

// A document window has a separator as item 0, which moves the entries up by one: { "/b", "/a" }
// gives "0 -", "1 /b", "2 /a". An empty list still gives "0 -", so tests for a menu without items
// check for an empty list instead.
QStringList documentItems(const QStringList &entries)
{
    QStringList items { QStringLiteral("0 -") };
    for (int i = 0; i < entries.size(); ++i) {
        items << QString::number(i + 1) + QLatin1Char(' ') + entries.at(i);
    }
    return items;
}

void fillStore(const QStringList &newestFirst)
{
    // A new path goes to the top of the list, so the oldest has to be pushed first. For { "/b",
    // "/a" } this pushes /a and then /b, which leaves /b on top.
    for (auto it = newestFirst.crbegin(); it != newestFirst.crend(); ++it) {
        PushRecentFile(*it);
    }
}
} // namespace

class TestRecentMenus : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void emptyStoreShowsNoItems();
    void firstOpenFillsEveryMenu();
    void openOrder_data();
    void openOrder();
    void fiveEntries();
    void startUpFillsTheMenus();
    void startUpPastAStoreThatIsAFifo();
    void newWindowWaitsForTheNextRefresh();
    void reopenKeepsTheOrder_data();
    void reopenKeepsTheOrder();
    void reopenOfAMissingFile();
    void reopenOfAPathWithAnAmpersand();

private:
    QString file(const QString &name) const { return m_dir->filePath(name); }
    QString makeFile(const QString &name, const QByteArray &bytes = "text")
    {
        // Calling this again with the same name writes the same path again, as happens in the
        // openOrder() rows that open a file twice.
        return writeTestFile(file(name), bytes);
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRecentMenus::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestRecentMenus::emptyStoreShowsNoItems()
{
    FrameFixture f;
    RefreshRecentMenus();

    // No separator may show either: an empty store hides item 0 of a document window along with
    // the entries.
    QVERIFY(shownItems(f.frame()->mnuRecentFile).isEmpty());
    QVERIFY(shownItems(f.active()->mnuRecentFile).isEmpty());
    // The frame's File menu ends in its own separator.
    QList<QAction *> shown;
    for (QAction *action : f.frame()->mnuFile->actions()) {
        if (action->isVisible()) {
            shown << action;
        }
    }
    QCOMPARE(shown.constLast()->objectName(), QStringLiteral("mnuSeparator"));
}

void TestRecentMenus::firstOpenFillsEveryMenu()
{
    FrameFixture f;
    frmNotePad *first = f.active();
    const QString path = makeFile("a.txt");
    f.dialogs.answerOpen(path);

    FrameFixture::choose(first, "mnuFOpen");

    QCOMPARE(shownItems(f.frame()->mnuRecentFile), frameItems({ path }));
    QCOMPARE(f.frame()->mnuRecentFile.at(0)->text(), path);
    // The window that was already open gets the new entry as well as the one just made for the
    // file.
    QCOMPARE(shownItems(first->mnuRecentFile), documentItems({ path }));
    QCOMPARE(shownItems(f.active()->mnuRecentFile), documentItems({ path }));
    QVERIFY(first->mnuFile->actions().contains(first->mnuRecentFile.at(1)));
}

void TestRecentMenus::openOrder_data()
{
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("list");

    QTest::newRow("a, b, c") << QStringList { "a", "b", "c" } << QStringList { "c", "b", "a" };
    // Opening a listed file again doesn't bring it to the top: b stays second.
    QTest::newRow("b again stays")
        << QStringList { "a", "b", "c", "b" } << QStringList { "c", "b", "a" };
    QTest::newRow("the newest again stays")
        << QStringList { "a", "b", "c", "c" } << QStringList { "c", "b", "a" };
    // The first five opens leave e1, e2, e3, e4, e5. A repeat of the fifth entry does move, unlike
    // the repeats in the rows above, and gives e5, e1, e2, e3, e4.
    QTest::newRow("entry 5 comes to the top") << QStringList { "e5", "e4", "e3", "e2", "e1", "e5" }
                                              << QStringList { "e5", "e1", "e2", "e3", "e4" };
    // The list holds five entries. With e1 to e5 in it, f goes on top and e5, the first one
    // opened, falls off the end.
    QTest::newRow("a sixth drops the oldest") << QStringList { "e5", "e4", "e3", "e2", "e1", "f" }
                                              << QStringList { "f", "e1", "e2", "e3", "e4" };
    QTest::newRow("letter case makes two entries")
        << QStringList { "a", "A" } << QStringList { "A", "a" };
}

void TestRecentMenus::openOrder()
{
    QFETCH(QStringList, opened);
    QFETCH(QStringList, list);
    FrameFixture f;
    for (const QString &name : opened) {
        // One answer is queued for each open, and the next open is chosen from the window that the
        // last one made active.
        f.dialogs.answerOpen(makeFile(name + ".txt"));
        FrameFixture::choose(f.active(), "mnuFOpen");
    }

    QStringList paths;
    for (const QString &name : list) {
        paths << file(name + ".txt");
    }
    QCOMPARE(recentFileEntries(), paths);
    QCOMPARE(shownItems(f.frame()->mnuRecentFile), frameItems(paths));
    QCOMPARE(shownItems(f.active()->mnuRecentFile), documentItems(paths));
}

void TestRecentMenus::fiveEntries()
{
    FrameFixture f;
    const QStringList entries { "/e1", "/e2", "/e3", "/e4", "/e5" };
    fillStore(entries);

    RefreshRecentMenus();

    QCOMPARE(shownItems(f.frame()->mnuRecentFile), frameItems(entries));
    // The frame has an item beyond the five entries, which sit at 0 to 4; it must stay hidden even
    // when the list is full.
    QVERIFY(!f.frame()->mnuRecentFile.at(5)->isVisible());
    QCOMPARE(shownItems(f.active()->mnuRecentFile), documentItems(entries));
}

void TestRecentMenus::startUpFillsTheMenus()
{
    // The temporary settings must be in place before fillStore() writes to the store, and the
    // store must be filled before Form_Load() reads it, so the frame is built by hand here. As
    // locals are destroyed in reverse order, the frame goes before the dialogs and settings it
    // uses.
    TempSettings settings;
    fillStore({ "/b.txt", "/a.txt" });
    ScriptedDialogs dialogs;
    frmMDI frame;
    connectCommands(&frame);

    frame.Form_Load(QString());

    QCOMPARE(shownItems(frame.mnuRecentFile), frameItems({ "/b.txt", "/a.txt" }));
    QCOMPARE(
        shownItems(frame.activeDocument()->mnuRecentFile), documentItems({ "/b.txt", "/a.txt" }));
}

void TestRecentMenus::startUpPastAStoreThatIsAFifo()
{
    TempSettings settings;
    const QByteArray store = QFile::encodeName(settingsFilePath(QStringLiteral("Tarnwick")));
    // mkfifo() doesn't create parent folders, so the store's folder has to be made first.
    QVERIFY(QDir().mkpath(QFileInfo(QFile::decodeName(store)).path()));
    // Opening a FIFO for reading normally waits until something writes to it, so a start-up that
    // opened the store without a check would hang here.
    QCOMPARE(::mkfifo(store.constData(), 0600), 0);
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgResult::OK);
    frmMDI frame;
    connectCommands(&frame);

    frame.Form_Load(QString());

    QCOMPARE(dialogs.messages().size(), 1);
    QVERIFY(dialogs.messages().constFirst().text.contains(QFile::decodeName(store)));
    QCOMPARE(shownItems(frame.mnuRecentFile), QStringList());
    // Start-up carried on past the message and set the title as usual.
    QCOMPARE(frame.windowTitle(), QStringLiteral("Tarnwick for Windows95 v1.06"));
    // The list works for the rest of the run, the FIFO untouched.
    dialogs.answerOpen(makeFile("a.txt"));
    FrameFixture::choose(frame.activeDocument(), "mnuFOpen");
    QCOMPARE(shownItems(frame.mnuRecentFile), frameItems({ file("a.txt") }));
    // Opening a file updates the list, but the trouble with the store is not reported a second
    // time.
    QCOMPARE(dialogs.messages().size(), 1);
    QVERIFY(QFileInfo(QFile::decodeName(store)).exists());
    // The path exists but is no regular file, so the store was not replaced by an ordinary
    // settings file.
    QVERIFY(!QFileInfo(QFile::decodeName(store)).isFile());
}

void TestRecentMenus::newWindowWaitsForTheNextRefresh()
{
    FrameFixture f;
    frmNotePad *first = f.active();
    f.dialogs.answerOpen(makeFile("a.txt"));
    FrameFixture::choose(first, "mnuFOpen");

    CreateUntitledDoc();
    frmNotePad *fresh = f.active();

    // Making an untitled window doesn't refresh the menus, so its items stay hidden although the
    // list has an entry. The older window still shows two, the separator and a.txt.
    QVERIFY(shownItems(fresh->mnuRecentFile).isEmpty());
    QCOMPARE(shownItems(first->mnuRecentFile).size(), 2);

    f.dialogs.answerOpen(makeFile("b.txt"));
    FrameFixture::choose(fresh, "mnuFOpen");
    // Opening b.txt refreshes every window's menu, and this one now gets the earlier entry too.
    QCOMPARE(shownItems(fresh->mnuRecentFile), documentItems({ file("b.txt"), file("a.txt") }));
}

void TestRecentMenus::reopenKeepsTheOrder_data()
{
    QTest::addColumn<bool>("fromFrame");

    QTest::newRow("frame") << true;
    QTest::newRow("document window") << false;
}

void TestRecentMenus::reopenKeepsTheOrder()
{
    QFETCH(bool, fromFrame);
    FrameFixture f;
    // Larger than Open takes: a reopen has no size limit.
    const QString big = makeFile("Big.txt", QByteArray(3000001, 'x'));
    const QString small = makeFile("small.txt");
    fillStore({ small, big });
    RefreshRecentMenus();
    // With no document open, the frame's own menu is the one in use.
    if (fromFrame) {
        f.active()->close();
    }

    // The big file is the second entry, which is item 1 in the frame and item 2 in a document
    // window, after the separator.
    QAction *item = fromFrame ? f.frame()->mnuRecentFile.at(1) : f.active()->mnuRecentFile.at(2);
    item->trigger();

    QCOMPARE(f.active()->Caption(), big.toUpper());
    QCOMPARE(f.active()->Text1->textLength(), 3000001);
    // Reopening the second entry must not move it to the top.
    QCOMPARE(recentFileEntries(), (QStringList { small, big }));
    // The reopen refreshed the menus: the new window shows the list.
    QCOMPARE(shownItems(f.active()->mnuRecentFile), documentItems({ small, big }));
    QVERIFY(f.dialogs.asked().isEmpty());
}

void TestRecentMenus::reopenOfAMissingFile()
{
    FrameFixture f;
    const QString missing = file("gone.txt");
    fillStore({ missing });
    RefreshRecentMenus();
    f.dialogs.answerMessage(MsgResult::OK);

    f.active()->mnuRecentFile.at(1)->trigger();

    QCOMPARE(f.dialogs.messages().constFirst().text, QStringLiteral("Can't open file: ") + missing);
    QCOMPARE(f.documents().size(), 1);
    // A failed reopen leaves the entry in the list and makes no window.
    QCOMPARE(recentFileEntries(), QStringList { missing });
}

void TestRecentMenus::reopenOfAPathWithAnAmpersand()
{
    FrameFixture f;
    const QString path = makeFile("this&that.txt");
    f.dialogs.answerOpen(path);
    FrameFixture::choose(f.active(), "mnuFOpen");

    QAction *item = f.frame()->mnuRecentFile.at(0);
    // A single & in a menu text marks the shortcut letter and isn't drawn, so the item doubles it.
    QVERIFY(item->text().endsWith(QStringLiteral("this&&that.txt")));
    f.active()->mnuRecentFile.at(1)->trigger();

    // The start-up window, the one from Open and the one from the reopen make three. Had the
    // reopen used the item's text, it would have looked for a file named with two ampersands.
    QCOMPARE(f.documents().size(), 3);
    QCOMPARE(f.active()->Caption(), path.toUpper());
}

QTEST_MAIN(TestRecentMenus)
#include "tst_RecentMenus.moc"
