/*
 * Saves files with writeFileSafely() and checks what is left on disk: content, mode, owner, links
 * and stray files. The inode number tells two ways of saving apart: a replaced file gets a new
 * one, while a file written in place keeps its own and has its old text copied to the cache folder
 * until the write is done. A save returns an empty string on success and an error text otherwise.
 * init() gives each test a fresh SaveFolder, which also holds the cache. The program doubles as
 * the child process that the last test kills, so main() looks at its arguments first.
 */
#include "platform/SafeFileWrite.h"

#include "support/ActingAs.h"
#include "support/SaveFolder.h"
#include "support/TestFiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

namespace {
const char *const ChildWriteArgument = "--write-and-wait-to-be-killed";

QByteArray nameOf(const QString &path)
{
    return QFile::encodeName(path);
}

// Follows symbolic links. A failed stat() gives inode 0, which stands for a file that couldn't be
// looked at.
struct stat statOf(const QString &path)
{
    struct stat info
    {
    };
    if (::stat(nameOf(path).constData(), &info) != 0) {
        info.st_ino = 0;
    }
    return info;
}

// True when the file holds exactly `size` bytes, each `byte`.
bool isFileOf(const QString &path, char byte, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != size) {
        return false;
    }
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(1 << 20);
        if (chunk.count(byte) != chunk.size()) {
            return false;
        }
    }
    return true;
}

// Hidden is in the filter so that a leftover temporary file shows up even under a dot name. The
// names come back sorted, which the list comparisons rely on.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A small tmpfs, unmounted on every path out of the test.
class SmallTmpfs
{
public:
    SmallTmpfs(const QString &folder, const char *size)
        : m_folder(nameOf(folder))
    {
        const QByteArray options = QByteArray("size=") + size;
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    // Runs before cleanup() drops the folder that holds the mount point. MNT_DETACH takes the
    // mount off the tree even while a file in it is still open.
    ~SmallTmpfs()
    {
        if (m_mounted) {
            ::umount2(m_folder.constData(), MNT_DETACH);
        }
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;
    bool mounted() const { return m_mounted; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};
} // namespace

class TestSafeFileWrite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newFileTakesTheUmask();
    void keepsModeBits_data();
    void keepsModeBits();
    void keepsOwnerAndGroup();
    void keepsExtendedAttributes();
    void hardLinksSeeTheNewText();
    void followsSymbolicLinks();
    void linkToAMissingFileStaysALink();
    void writesInPlaceWhatCantBeReplaced_data();
    void writesInPlaceWhatCantBeReplaced();
    void fullDiskLeavesOldFileWhole_data();
    void fullDiskLeavesOldFileWhole();
    void inPlaceNeedsItsCopy();
    void specialFilesAreWrittenNotReplaced_data();
    void specialFilesAreWrittenNotReplaced();
    void fifoReaderGoneFailsTheSave();
    void killedInPlaceWriteLeavesOldFileOrCopy();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString cacheCopies() const { return interruptedSaveFolder(); }

    std::unique_ptr<SaveFolder> m_dir;
};

// The last check makes sure that copies go under the test's own folder, so that the tests don't
// write to or clear the user's real cache.
void TestSafeFileWrite::init()
{
    m_dir = std::make_unique<SaveFolder>();
    QVERIFY(m_dir->ready());
    QVERIFY(interruptedSaveFolder().startsWith(path("cache")));
}

void TestSafeFileWrite::cleanup()
{
    m_dir.reset();
}

void TestSafeFileWrite::newFileTakesTheUmask()
{
    // The umask belongs to the whole process, so it is put back before the first QCOMPARE, which
    // returns from the test on failure. 0666 less the bits of 027 gives the 0640 expected below.
    const mode_t saved = ::umask(027);
    const QString error = writeFileSafely(nameOf(path("new.txt")), "new");
    ::umask(saved);

    QCOMPARE(error, QString());
    QCOMPARE(testFileBytes(path("new.txt")), QByteArray("new"));
    QCOMPARE(statOf(path("new.txt")).st_mode & 07777, mode_t(0640));
    QCOMPARE(entriesOf(m_dir->path()), QStringList({ "cache", "new.txt" }));
}

void TestSafeFileWrite::keepsModeBits_data()
{
    QTest::addColumn<int>("mode");

    QTest::newRow("0644") << 0644;
    QTest::newRow("0600") << 0600;
    QTest::newRow("read-only 0444, saved by root") << 0444;
    QTest::newRow("set-user-ID 04755") << 04755;
    QTest::newRow("set-group-ID 02775") << 02775;
    QTest::newRow("sticky 01644") << 01644;
    QTest::newRow("0777") << 0777;
}

void TestSafeFileWrite::keepsModeBits()
{
    QFETCH(int, mode);
    if ((mode & 0200) == 0 && geteuid() != 0) {
        QSKIP("only root may write a read-only file");
    }
    const QString file = path("doc.txt");
    writeTestFile(file, "old");
    QCOMPARE(::chmod(nameOf(file).constData(), mode_t(mode)), 0);
    const ino_t oldInode = statOf(file).st_ino;

    QCOMPARE(writeFileSafely(nameOf(file), "new text"), QString());

    QCOMPARE(testFileBytes(file), QByteArray("new text"));
    // The mask 07777 takes in the set-ID and sticky bits with the nine permission bits and leaves
    // out the file type.
    QCOMPARE(int(statOf(file).st_mode & 07777), mode);
    // Replaced, not rewritten in place: no copy was needed.
    QVERIFY(statOf(file).st_ino != oldInode);
    QCOMPARE(entriesOf(m_dir->path()), QStringList({ "cache", "doc.txt" }));
    QCOMPARE(entriesOf(cacheCopies()), QStringList());
}

void TestSafeFileWrite::keepsOwnerAndGroup()
{
    if (geteuid() != 0) {
        QSKIP("needs root to give a file away");
    }
    const QString file = path("doc.txt");
    writeTestFile(file, "old");
    QCOMPARE(::chown(nameOf(file).constData(), Nobody, NoGroup), 0);
    QCOMPARE(::chmod(nameOf(file).constData(), 0640), 0);

    // A file that root creates belongs to root, so a replacement passes only if it is given the
    // old owner and group.
    QCOMPARE(writeFileSafely(nameOf(file), "new"), QString());

    const struct stat info = statOf(file);
    QCOMPARE(info.st_uid, Nobody);
    QCOMPARE(info.st_gid, NoGroup);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    QCOMPARE(testFileBytes(file), QByteArray("new"));
}

void TestSafeFileWrite::keepsExtendedAttributes()
{
    const QString file = path("doc.txt");
    writeTestFile(file, "old");
    // The length is given because the value holds a zero byte: 5 characters, the zero, then 6 more
    // make 12. Without it the value would end before the zero.
    const QByteArray value("kept \0 bytes", 12);
    if (::setxattr(nameOf(file).constData(), "user.tarnwick.test", value.constData(),
            size_t(value.size()), 0)
        != 0) {
        QSKIP("this file system holds no user attributes");
    }

    QCOMPARE(writeFileSafely(nameOf(file), "new"), QString());

    QByteArray read(64, '\0');
    const ssize_t size = ::getxattr(
        nameOf(file).constData(), "user.tarnwick.test", read.data(), size_t(read.size()));
    QCOMPARE(size, ssize_t(value.size()));
    QCOMPARE(read.left(size), value);
    QCOMPARE(testFileBytes(file), QByteArray("new"));
}

// A replaced file would leave the other name with the old text, so the save has to write into the
// same inode. Going from 5000 bytes to 5 also shows that the old tail is cut off.
void TestSafeFileWrite::hardLinksSeeTheNewText()
{
    const QString file = path("doc.txt");
    writeTestFile(file, QByteArray(5000, 'o'));
    QVERIFY(QDir().mkpath(path("other")));
    const QString link = path("other/link.txt");
    QCOMPARE(::link(nameOf(file).constData(), nameOf(link).constData()), 0);
    const ino_t inode = statOf(file).st_ino;

    QCOMPARE(writeFileSafely(nameOf(file), "short"), QString());

    QCOMPARE(testFileBytes(file), QByteArray("short"));
    QCOMPARE(testFileBytes(link), QByteArray("short"));
    QCOMPARE(statOf(file).st_ino, inode);
    QCOMPARE(statOf(file).st_nlink, nlink_t(2));
    QCOMPARE(entriesOf(cacheCopies()), QStringList());
}

// Renaming a new file over the link would turn the link into a plain file and leave the target
// old, so the save has to act on what the link points to.
void TestSafeFileWrite::followsSymbolicLinks()
{
    writeTestFile(path("target.txt"), "old");
    QVERIFY(QFile::link(path("target.txt"), path("link.txt")));

    QCOMPARE(writeFileSafely(nameOf(path("link.txt")), "new"), QString());

    QVERIFY(QFileInfo(path("link.txt")).isSymLink());
    QCOMPARE(testFileBytes(path("target.txt")), QByteArray("new"));
}

void TestSafeFileWrite::linkToAMissingFileStaysALink()
{
    QVERIFY(QFile::link(path("target.txt"), path("link.txt")));

    const mode_t saved = ::umask(027);
    const QString error = writeFileSafely(nameOf(path("link.txt")), "new");
    ::umask(saved);

    QCOMPARE(error, QString());
    QVERIFY(QFileInfo(path("link.txt")).isSymLink());
    QCOMPARE(testFileBytes(path("target.txt")), QByteArray("new"));
    QCOMPARE(statOf(path("target.txt")).st_mode & 07777, mode_t(0640));
    QCOMPARE(entriesOf(m_dir->path()), QStringList({ "cache", "link.txt", "target.txt" }));
}

void TestSafeFileWrite::writesInPlaceWhatCantBeReplaced_data()
{
    QTest::addColumn<uint>("owner");
    QTest::addColumn<uint>("group");
    // Each mode still lets the saver open the file for writing: through the group bits where
    // OtherUser owns it, through the owner's bits elsewhere. So it is the replacing that is
    // barred, not the writing.
    QTest::addColumn<int>("mode");
    QTest::addColumn<uint>("folderOwner");
    QTest::addColumn<int>("folderMode");

    // The saver is nobody:nogroup.
    QTest::newRow("owner can't be kept") << uint(OtherUser) << uint(NoGroup) << 0664 << 0u << 0777;
    // An ordinary user can give a file only to groups it belongs to, so a new file couldn't be put
    // in OtherGroup.
    QTest::newRow("group can't be kept") << uint(Nobody) << uint(OtherGroup) << 0666 << 0u << 0777;
    // In a sticky folder only the file's owner, the folder's owner or root may rename over a file;
    // here these are OtherUser and root.
    QTest::newRow("sticky folder refuses the rename")
        << uint(OtherUser) << uint(NoGroup) << 0666 << 0u << 01777;
    // Without the write bit no new name can be made in the folder, even by its owner, while the
    // 0644 file itself stays writable to its owner.
    QTest::newRow("folder can't hold a temporary file")
        << uint(Nobody) << uint(NoGroup) << 0644 << uint(Nobody) << 0555;
}

void TestSafeFileWrite::writesInPlaceWhatCantBeReplaced()
{
    QFETCH(uint, owner);
    QFETCH(uint, group);
    QFETCH(int, mode);
    QFETCH(uint, folderOwner);
    QFETCH(int, folderMode);
    if (geteuid() != 0) {
        QSKIP("needs root to set owners and act as another user");
    }
    const QString folder = path("folder");
    const QString file = path("folder/doc.txt");
    QVERIFY(QDir().mkpath(folder));
    writeTestFile(file, QByteArray(3000, 'o'));
    QCOMPARE(::chown(nameOf(file).constData(), owner, group), 0);
    QCOMPARE(::chmod(nameOf(file).constData(), mode_t(mode)), 0);
    QCOMPARE(::chown(nameOf(folder).constData(), folderOwner, 0), 0);
    QCOMPARE(::chmod(nameOf(folder).constData(), mode_t(folderMode)), 0);
    const ino_t inode = statOf(file).st_ino;

    QString error;
    {
        ActingAs nobody(Nobody, NoGroup);
        QVERIFY(nobody.ok());
        error = writeFileSafely(nameOf(file), "new");
    }

    QCOMPARE(error, QString());
    QCOMPARE(testFileBytes(file), QByteArray("new"));
    const struct stat info = statOf(file);
    QCOMPARE(info.st_ino, inode);
    QCOMPARE(info.st_uid, uid_t(owner));
    QCOMPARE(info.st_gid, gid_t(group));
    QCOMPARE(int(info.st_mode & 07777), mode);
    QCOMPARE(entriesOf(folder), QStringList { "doc.txt" });
    QCOMPARE(entriesOf(cacheCopies()), QStringList());
}

void TestSafeFileWrite::fullDiskLeavesOldFileWhole_data()
{
    QTest::addColumn<bool>("linked"); // a second name: written in place
    QTest::addColumn<int>("newSize");
    QTest::addColumn<int>("error");

    QTest::newRow("replaced, disk full") << false << 70000 << ENOSPC;
    QTest::newRow("in place, disk full") << true << 70000 << ENOSPC;
    // The disk holds 64 KB, or 65536 bytes. 40000 bytes fit only because they take the place of
    // the old 30000: side by side the two would need 70000. The copy of the old text lies in the
    // cache folder, off this disk.
    QTest::newRow("in place, fits") << true << 40000 << 0;
}

void TestSafeFileWrite::fullDiskLeavesOldFileWhole()
{
    QFETCH(bool, linked);
    QFETCH(int, newSize);
    QFETCH(int, error);
    if (geteuid() != 0) {
        QSKIP("needs root to mount a small tmpfs");
    }
    const QString disk = path("disk");
    QVERIFY(QDir().mkpath(disk));
    SmallTmpfs tmpfs(disk, "64k");
    if (!tmpfs.mounted()) {
        QSKIP("can't mount a tmpfs here");
    }
    const QString file = path("disk/doc.txt");
    const QByteArray old(30000, 'o');
    writeTestFile(file, old);
    if (linked) {
        QCOMPARE(::link(nameOf(file).constData(), nameOf(path("disk/link.txt")).constData()), 0);
    }

    const QByteArray content(newSize, 'n');
    const QString failure = writeFileSafely(nameOf(file), content);

    QCOMPARE(failure, error == 0 ? QString() : qt_error_string(error));
    QCOMPARE(testFileBytes(file), error == 0 ? content : old);
    QCOMPARE(entriesOf(disk),
        linked ? QStringList({ "doc.txt", "link.txt" }) : QStringList { "doc.txt" });
    QCOMPARE(entriesOf(cacheCopies()), QStringList());
}

// Two names force the write in place, and that is allowed only with the old text kept elsewhere
// first. With no place for the copy, the save has to give up before it touches the file.
void TestSafeFileWrite::inPlaceNeedsItsCopy()
{
    const QString file = path("doc.txt");
    writeTestFile(file, "old");
    QCOMPARE(::link(nameOf(file).constData(), nameOf(path("link.txt")).constData()), 0);
    // The cache folder lies under a plain file: no copy can be kept there.
    writeTestFile(path("blocked"), "");
    qputenv("XDG_CACHE_HOME", nameOf(path("blocked/cache")));

    const QString error = writeFileSafely(nameOf(file), "new");

    QVERIFY(!error.isEmpty());
    QCOMPARE(testFileBytes(file), QByteArray("old"));
}

void TestSafeFileWrite::specialFilesAreWrittenNotReplaced_data()
{
    QTest::addColumn<QString>("name"); // a path, or "fifo" / "fifo with reader" made by the test
    QTest::addColumn<int>("error");

    QTest::newRow("null device") << "/dev/null" << 0;
    QTest::newRow("full device") << "/dev/full" << ENOSPC;
    // Opening a FIFO for writing without waiting fails with ENXIO when nobody reads it; a waiting
    // open would hang the save here.
    QTest::newRow("fifo with no reader") << "fifo" << ENXIO;
    QTest::newRow("fifo with a reader") << "fifo with reader" << 0;
}

void TestSafeFileWrite::specialFilesAreWrittenNotReplaced()
{
    QFETCH(QString, name);
    QFETCH(int, error);
    const bool fifo = name.startsWith("fifo");
    const QString target = fifo ? path(name) : name;
    int reader = -1;
    if (fifo) {
        QCOMPARE(::mkfifo(nameOf(target).constData(), 0600), 0);
        if (name.endsWith("reader")) {
            // O_NONBLOCK lets this open return before there is a writer; the reader has to exist
            // before the save opens its end.
            reader = ::open(nameOf(target).constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(reader >= 0);
        }
    }

    const QString failure = writeFileSafely(nameOf(target), "through");
    char buffer[16] = {};
    // The pipe keeps the 7 bytes after the writer has closed it, as long as this reader is open,
    // so reading after the save is in time.
    const ssize_t count = reader >= 0 ? ::read(reader, buffer, sizeof buffer) : 0;
    if (reader >= 0) {
        ::close(reader);
    }

    QCOMPARE(failure, error == 0 ? QString() : qt_error_string(error));
    QVERIFY(!QFileInfo(target).isFile());
    if (reader >= 0) {
        QCOMPARE(QByteArray(buffer, int(count)), QByteArray("through"));
    }
}

void TestSafeFileWrite::fifoReaderGoneFailsTheSave()
{
    const QString fifo = path("fifo");
    QCOMPARE(::mkfifo(nameOf(fifo).constData(), 0600), 0);
    const int reader = ::open(nameOf(fifo).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    // Reads a little once the save has begun, then goes away while the save still writes.
    std::thread readAndLeave([reader] {
        char buffer[16];
        const QDeadlineTimer deadline(30000);
        // read() gives 0 while no writer has the FIFO open and -1 when there is one but no data
        // yet, so both mean try again, for at most 30 seconds.
        while (::read(reader, buffer, sizeof buffer) <= 0 && !deadline.hasExpired()) {
            std::this_thread::yield();
        }
        ::close(reader);
    });

    // 16 MB is far more than a pipe holds, so the save is still writing when the only reader
    // closes, and its write fails with EPIPE.
    const QString failure = writeFileSafely(nameOf(fifo), QByteArray(16 << 20, 't'));
    // Joined before the checks: a failing one returns, and destroying a thread that isn't joined
    // ends the program.
    readAndLeave.join();

    // Still here: the save failed instead of the program ending.
    QCOMPARE(failure, qt_error_string(EPIPE));
    sigset_t pending;
    // A SIGPIPE that was blocked during the write and left pending would strike as soon as it was
    // unblocked.
    sigpending(&pending);
    QVERIFY(!sigismember(&pending, SIGPIPE));
}

// Kills a child process in the middle of an in-place write and checks that the old text still
// exists whole, in the file or in its copy. If the child finishes first, the next attempt writes
// twice as much: 256 MB, 512 MB, 1 GB, then 2 GB. Running out of attempts without a kill in
// mid-write fails the test, since nothing would have been proved.
void TestSafeFileWrite::killedInPlaceWriteLeavesOldFileOrCopy()
{
    const QString file = path("doc.txt");
    const QString link = path("link.txt");
    qint64 oldSize = 32 << 20;
    qint64 newSize = 256 << 20;
    bool caughtMidWrite = false;
    for (int attempt = 0; attempt < 4 && !caughtMidWrite; ++attempt) {
        QFile::remove(file);
        QFile::remove(link);
        QDir(cacheCopies()).removeRecursively();
        writeTestFile(file, QByteArray(oldSize, 'o'));
        // A second name makes the write go in place.
        QCOMPARE(::link(nameOf(file).constData(), nameOf(link).constData()), 0);

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
            { ChildWriteArgument, file, QString::number(newSize) });
        QVERIFY(child.waitForStarted());
        // Killed as soon as the first new byte is in the file.
        const int watch = ::open(nameOf(link).constData(), O_RDONLY);
        // Opened on the second name, which shares the inode, so the descriptor sees what the child
        // writes in place.
        QVERIFY(watch >= 0);
        const QDeadlineTimer deadline(60000);
        char first = 'o';
        while (first != 'n' && child.state() == QProcess::Running && !deadline.hasExpired()) {
            // An empty file, as after truncation, gives no byte; the marker goes back to 'o' and
            // the watch goes on.
            if (::pread(watch, &first, 1, 0) != 1) {
                first = 'o';
            }
            std::this_thread::yield();
        }
        ::close(watch);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());
        QVERIFY(!deadline.hasExpired());

        const QStringList copies = entriesOf(cacheCopies());
        if (isFileOf(file, 'n', newSize)) {
            // Finished before the kill: nothing to recover, nothing left behind.
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(copies, QStringList());
            newSize *= 2;
            continue;
        }
        caughtMidWrite = true;
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // If the kill came before the file was changed, the old text is still there and no copy is
        // asked for. Otherwise exactly one copy must hold all 32 MB of it.
        if (!isFileOf(file, 'o', oldSize)) {
            QCOMPARE(copies.size(), 1);
            QVERIFY(copies.first().startsWith("doc.txt."));
            QVERIFY2(isFileOf(QDir(cacheCopies()).filePath(copies.first()), 'o', oldSize),
                "the copy in the cache folder doesn't hold the old file");
        }
    }
    QVERIFY2(caughtMidWrite, "every write finished before it could be killed");
}

// Run with ChildWriteArgument, the program writes a file of that many 'n' bytes in place and ends.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Four arguments, counting the program's name: the switch, the file and the size follow it.
    // The exit code tells whether the save worked, and the tests are not run.
    if (argc == 4 && qstrcmp(argv[1], ChildWriteArgument) == 0) {
        const QByteArray content(QByteArray(argv[3]).toLongLong(), 'n');
        return writeFileSafely(argv[2], content).isEmpty() ? 0 : 1;
    }
    TestSafeFileWrite test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_SafeFileWrite.moc"
