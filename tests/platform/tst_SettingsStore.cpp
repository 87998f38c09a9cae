/*
 * Puts various things where the settings file should be and checks how getSetting() and
 * saveSetting() cope. makeStoreFile() builds each kind, from a FIFO to a file one byte over the
 * limit. What is no regular file or is too large must stay untouched, with the values kept in
 * memory and one message shown; a regular file up to the limit is read and written as the store.
 * TempSettings comes first in each test, since settingsFilePath() is expected to give a path
 * inside its folder.
 */
#include "platform/SettingsStore.h"

#include "support/ScriptedDialogs.h"
#include "support/TempSettings.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
const QString Application = QStringLiteral("Tarnwick");
const QString Section = QStringLiteral("Recent Files");
// The space in Section is written %20, as QSettings does in its INI files.
const QByteArray StoredEntry = "[Recent%20Files]\nRecentFile1=/stored.txt\n";

// lstat() describes the entry itself, so a name turned into a link would show as a change.
struct stat statOf(const QString &path)
{
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        info.st_ino = 0;
    }
    return info;
}

// Makes what stands at the store's name; empty when it could.
QString makeStoreFile(const QString &kind, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray name = QFile::encodeName(path);
    if (kind == "fifo") {
        return ::mkfifo(name.constData(), 0600) == 0 ? QString() : "can't make a fifo";
    }
    if (kind == "device") {
        // A null device of its own: a store that wrote over it would not reach the system's.
        return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0
            ? QString()
            : "needs root to make a device";
    }
    if (kind == "folder") {
        return QDir().mkpath(path) ? QString() : "can't make a folder";
    }
    // The entry comes first and truncate() then adds zero bytes up to the size. So even the
    // oversized files start with a readable entry, and a store that read them could give
    // /stored.txt where the test expects nothing.
    writeTestFile(path, StoredEntry);
    const qint64 size = kind == "sparse 1 TB file" ? qint64(1) << 40
        : kind == "one byte too large"             ? MaxSettingsFileBytes + 1
        : kind == "largest read"                   ? MaxSettingsFileBytes
                                                   : StoredEntry.size();
    return ::truncate(name.constData(), off_t(size)) == 0 ? QString() : "can't size the file";
}
} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void unusableFileIsLeftAlone_data();
    void unusableFileIsLeftAlone();
    void fileOfSaneSizeIsTheStore_data();
    void fileOfSaneSizeIsTheStore();
};

void TestSettingsStore::unusableFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("fifo") << "fifo"
                          << "it is not a regular file";
    QTest::newRow("device") << "device"
                            << "it is not a regular file";
    QTest::newRow("folder") << "folder"
                            << "it is not a regular file";
    QTest::newRow("sparse 1 TB file") << "sparse 1 TB file"
                                      << "it is larger than 1048576 bytes";
    // MaxSettingsFileBytes has to be 1048576, or 1 MB, for this text to match; the file here has
    // 1048577 bytes.
    QTest::newRow("one byte too large") << "one byte too large"
                                        << "it is larger than 1048576 bytes";
}

void TestSettingsStore::unusableFileIsLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    TempSettings settings;
    const QString path = settingsFilePath(Application);
    QCOMPARE(path, settings.path() + "/Tarnwick/Tarnwick.ini");
    const QString failure = makeStoreFile(kind, path);
    if (!failure.isEmpty()) {
        QSKIP(qPrintable(failure));
    }
    const struct stat before = statOf(path);
    ScriptedDialogs dialogs;
    dialogs.answerMessage(MsgResult::OK);

    // Nothing is read from it: a FIFO would hold this in open(), a huge file would be read whole.
    QCOMPARE(getSetting(Application, Section, "RecentFile1"), QString());
    saveSetting(Application, Section, "RecentFile1", "/new.txt");
    // A second section shows that the values in memory aren't limited to the recent files.
    saveSetting(Application, "Ports", "LPT1", "/tmp/lpt1");

    // The values live until the program ends.
    QCOMPARE(getSetting(Application, Section, "RecentFile1"), QString("/new.txt"));
    QCOMPARE(getSetting(Application, "Ports", "LPT1"), QString("/tmp/lpt1"));
    QCOMPARE(getSetting(Application, Section, "RecentFile2"), QString());
    // Said once.
    QCOMPARE(dialogs.messages().size(), 1);
    const ScriptedDialogs::Question message = dialogs.messages().constFirst();
    QCOMPARE(message.text,
        "Tarnwick did not read its settings file " + path + ": " + reason
            + ". The recent-file list starts empty and is kept only until Tarnwick ends; the file "
              "is left as it is.");
    QCOMPARE(message.icon, MsgIcon::Exclamation);
    QCOMPARE(message.title, QStringLiteral("Tarnwick"));
    // Not written over.
    const struct stat after = statOf(path);
    // A new inode would mean that the file was replaced; a changed size or time, that it was
    // written.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // System is in the filter because QDir leaves out FIFOs and devices without it. The single
    // name also shows that no other visible file was put beside the store.
    QCOMPARE(QDir(QFileInfo(path).path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
        QStringList { "Tarnwick.ini" });
}

void TestSettingsStore::fileOfSaneSizeIsTheStore_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("small") << "small";
    // Exactly MaxSettingsFileBytes long, so the limit itself is still allowed; one more byte is
    // refused in the other test.
    QTest::newRow("largest read") << "largest read";
}

void TestSettingsStore::fileOfSaneSizeIsTheStore()
{
    QFETCH(QString, kind);
    TempSettings settings;
    const QString path = settingsFilePath(Application);
    QCOMPARE(makeStoreFile(kind, path), QString());
    ScriptedDialogs dialogs;

    QCOMPARE(getSetting(Application, Section, "RecentFile1"), QString("/stored.txt"));
    saveSetting(Application, Section, "RecentFile2", "/new.txt");

    QVERIFY(dialogs.asked().isEmpty());
    // Looked up in the file right after the save, so the value must have reached the file and not
    // only memory.
    QVERIFY(testFileBytes(path).contains("RecentFile2=/new.txt"));
    // A later run finds it there.
    setSettingsFolder(settings.path());
    QCOMPARE(getSetting(Application, Section, "RecentFile2"), QString("/new.txt"));
}

QTEST_MAIN(TestSettingsStore)
#include "tst_SettingsStore.moc"
