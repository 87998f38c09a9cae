/*
 * Checks the list of recently opened files on its way from the stored keys to the menu items.
 * storeRecentFile writes the keys, recentFileEntries reads them back, and recentMenuItems turns
 * the entries into items for the frame's or a document window's menu. These are free functions
 * that share one settings store, so init makes a new TempSettings before each test function and
 * each data row, and fillStore then sets up what the row starts from.
 */
#include "editor/rules/RecentFiles.h"

#include "platform/SettingsStore.h"
#include "support/TempSettings.h"

#include <QSettings>
#include <QtTest>

// addColumn and QFETCH find a column's type through Qt's meta-type system, which the owner column
// relies on. The macro has to stand outside the namespace below.
Q_DECLARE_METATYPE(RecentMenuOwner)

namespace {
const QString Application = QStringLiteral("Tarnwick");
const QString Section = QStringLiteral("Recent Files");

// The five keys as stored, "" for a missing one.
QStringList storedKeys()
{
    // All five keys are read, even after an empty one, so that a gap or a leftover entry shows.
    // recentFileEntries would stop at the first empty one.
    QStringList values;
    for (int number = 1; number <= 5; ++number) {
        values.append(getSetting(Application, Section, "RecentFile" + QString::number(number)));
    }
    return values;
}

void fillStore(const QStringList &values)
{
    for (int i = 0; i < values.size(); ++i) {
        // An empty value leaves its key missing instead of storing an empty string: "/a", "", "/c"
        // creates only RecentFile1 and RecentFile3.
        if (!values.at(i).isEmpty()) {
            saveSetting(Application, Section, "RecentFile" + QString::number(i + 1), values.at(i));
        }
    }
}

// Fills up to the five values that storedKeys gives, so a row lists only the keys it expects to be
// filled. A null QString compares equal to the "" of a missing key.
QStringList padded(QStringList values)
{
    while (values.size() < 5) {
        values.append(QString());
    }
    return values;
}

// Gives one line for each item, such as "0 separator" or "1 /a". A separator's caption is left
// out, so it is not compared.
QStringList described(const QList<RecentMenuItem> &items)
{
    QStringList lines;
    for (const RecentMenuItem &item : items) {
        lines.append(QString::number(item.index)
            + (item.separator ? QStringLiteral(" separator") : " " + item.caption));
    }
    return lines;
}

const QStringList FiveEntries { "/e1", "/e2", "/e3", "/e4", "/e5" };
} // namespace

class TestRecentFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void recordRecentFile_data();
    void recordRecentFile();
    void keysAreCreatedInOrder();
    void entries_data();
    void entries();
    void menuItems_data();
    void menuItems();
    void firstOpenFillsBothMenus();
    void designCaptions();

private:
    std::unique_ptr<TempSettings> m_settings;
};

void TestRecentFiles::init()
{
    m_settings = std::make_unique<TempSettings>();
}

void TestRecentFiles::cleanup()
{
    // Destroys the settings object before the next init builds one. The assignment there would by
    // itself build the new object first and destroy the old one after it.
    m_settings.reset();
}

void TestRecentFiles::recordRecentFile_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<bool>("lastChanged");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("empty store") << QStringList() << QStringList { "/a.txt" } << true
                                 << QStringList { "/a.txt" };
    QTest::newRow("a, b, c give c, b, a")
        << QStringList() << QStringList { "/a.txt", "/b.txt", "/c.txt" } << true
        << QStringList { "/c.txt", "/b.txt", "/a.txt" };
    QTest::newRow("b again stays in place")
        << QStringList { "/c.txt", "/b.txt", "/a.txt" } << QStringList { "/b.txt" } << false
        << QStringList { "/c.txt", "/b.txt", "/a.txt" };
    QTest::newRow("newest again") << QStringList { "/c.txt", "/b.txt", "/a.txt" }
                                  << QStringList { "/c.txt" } << false
                                  << QStringList { "/c.txt", "/b.txt", "/a.txt" };
    QTest::newRow("entry 4 stays in place")
        << FiveEntries << QStringList { "/e4" } << false << FiveEntries;
    // Only the first four places keep a path where it is. A path in the fifth goes the way of a
    // new one: /e1 to /e4 move down over it and it is written first.
    QTest::newRow("entry 5 comes to the top") << FiveEntries << QStringList { "/e5" } << true
                                              << QStringList { "/e5", "/e1", "/e2", "/e3", "/e4" };
    QTest::newRow("a new path drops entry 5") << FiveEntries << QStringList { "/f" } << true
                                              << QStringList { "/f", "/e1", "/e2", "/e3", "/e4" };
    QTest::newRow("letter case makes another entry")
        << QStringList { "/home/a.txt" } << QStringList { "/home/A.TXT" } << true
        << QStringList { "/home/A.TXT", "/home/a.txt" };
    // Entries move down starting from the last, and an empty one is skipped: /c goes from 3 to 4,
    // the empty 2 leaves /c in 3, /a goes to 2 and /x to 1. That is why /c is expected twice.
    QTest::newRow("an empty entry is not copied") << QStringList { "/a", "",
        "/c" } << QStringList { "/x" } << true << QStringList { "/x", "/a", "/c", "/c" };
}

void TestRecentFiles::recordRecentFile()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, opened);
    QFETCH(bool, lastChanged);
    QFETCH(QStringList, after);
    fillStore(before);

    bool changed = false;
    for (const QString &path : opened) {
        // Each call overwrites the result, so lastChanged speaks only of the last path in opened.
        changed = storeRecentFile(path);
    }

    QCOMPARE(changed, lastChanged);
    QCOMPARE(storedKeys(), padded(after));
}

void TestRecentFiles::keysAreCreatedInOrder()
{
    storeRecentFile("/a.txt");
    storeRecentFile("/b.txt");

    // QSettings is asked directly because storedKeys shows a missing key and an empty one alike.
    // Two stored files must give two keys, with no empty RecentFile3 beside them.
    QSettings store(QSettings::IniFormat, QSettings::UserScope, Application, Application);
    store.beginGroup(Section);
    QCOMPARE(store.childKeys(), (QStringList { "RecentFile1", "RecentFile2" }));
}

void TestRecentFiles::entries_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("empty store") << QStringList() << QStringList();
    QTest::newRow("two") << QStringList { "/b", "/a" } << QStringList { "/b", "/a" };
    QTest::newRow("five") << FiveEntries << FiveEntries;
    // Reading ends at the first empty key, so /c in key 3 is not returned. With key 1 empty, as in
    // the next row, the list is empty although key 2 is filled.
    QTest::newRow("up to the first empty one")
        << QStringList { "/a", "", "/c" } << QStringList { "/a" };
    QTest::newRow("no entry 1") << QStringList { "", "/b" } << QStringList();
}

void TestRecentFiles::entries()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, entries);
    fillStore(stored);

    QCOMPARE(recentFileEntries(), entries);
}

void TestRecentFiles::menuItems_data()
{
    QTest::addColumn<RecentMenuOwner>("owner");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("items");

    const auto frame = RecentMenuOwner::Frame;
    const auto document = RecentMenuOwner::DocumentWindow;
    // Without entries neither menu gets an item, so a document window's menu must not show a lone
    // separator.
    QTest::newRow("frame, no entries") << frame << QStringList() << QStringList();
    QTest::newRow("document, no entries") << document << QStringList() << QStringList();
    QTest::newRow("frame, one") << frame << QStringList { "/a" } << QStringList { "0 /a" };
    // The separator takes index 0 in a document window's menu, so entry n has index n there but n
    // - 1 in the frame's menu.
    QTest::newRow("document, one")
        << document << QStringList { "/a" } << QStringList { "0 separator", "1 /a" };
    QTest::newRow("frame, five") << frame << FiveEntries
                                 << QStringList { "0 /e1", "1 /e2", "2 /e3", "3 /e4", "4 /e5" };
    QTest::newRow("document, five")
        << document << FiveEntries
        << QStringList { "0 separator", "1 /e1", "2 /e2", "3 /e3", "4 /e4", "5 /e5" };
}

void TestRecentFiles::menuItems()
{
    QFETCH(RecentMenuOwner, owner);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, items);

    QCOMPARE(described(recentMenuItems(owner, entries)), items);
}

void TestRecentFiles::firstOpenFillsBothMenus()
{
    // Follows the whole path from the store to the items, which the table tests check one stage at
    // a time.
    QVERIFY(recentMenuItems(RecentMenuOwner::Frame, recentFileEntries()).isEmpty());

    storeRecentFile("/home/user/a.txt");

    QCOMPARE(described(recentMenuItems(RecentMenuOwner::Frame, recentFileEntries())),
        QStringList { "0 /home/user/a.txt" });
    // The list needs its own parentheses, because the preprocessor would split the macro's
    // arguments at the comma inside the braces.
    QCOMPARE(described(recentMenuItems(RecentMenuOwner::DocumentWindow, recentFileEntries())),
        (QStringList { "0 separator", "1 /home/user/a.txt" }));
}

void TestRecentFiles::designCaptions()
{
    // The index counts as in a document window's menu: 0 is the separator, and the entries start
    // at 1.
    QCOMPARE(recentMenuDesignCaption(0), QStringLiteral("-"));
    QCOMPARE(recentMenuDesignCaption(1), QStringLiteral("RecentFile1"));
    QCOMPARE(recentMenuDesignCaption(5), QStringLiteral("RecentFile5"));
}

QTEST_GUILESS_MAIN(TestRecentFiles)
#include "tst_RecentFiles.moc"
