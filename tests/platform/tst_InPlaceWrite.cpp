/*
 * Checks what writeFileSafely() leaves behind when its process is killed, and whether mode bits
 * and file capabilities outlast a save. The program plays two parts: started with
 * ChildWriteArgument, main() does one save and exits; otherwise it runs the tests.
 * killedWriteIsNeverTorn() starts the program again as such a child, kills it at a chosen
 * KillPoint and has inspect() judge the bytes. Old files are all 'o' and new ones all 'n', so the
 * bytes alone tell how far a write got. The other two tests save within this process and are
 * skipped without root.
 */
#include "platform/SafeFileWrite.h"

#include "platform/FileDescriptor.h"
#include "support/ActingAs.h"
#include "support/SaveFolder.h"
#include "support/TestFiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

namespace {
// Run with this, the program writes a file of that many 'n' bytes, as the given user when one is
// named, after telling its parent on standard output that it is about to begin.
const char *const ChildWriteArgument = "--write-when-ready";
constexpr int KillsPerCase = 40;
const char *const CapabilityAttribute = "security.capability";
const QString PartialSuffix = QStringLiteral(".partial");

// The result is mostly used as a temporary, which lives to the end of the full expression:
// constData() may go straight into a system call but must not be stored.
QByteArray nameOf(const QString &path)
{
    return QFile::encodeName(path);
}

mode_t modeOf(const QString &path)
{
    struct stat info
    {
    };
    // The mask keeps the set-ID and sticky bits along with the permissions. A failed stat gives 0,
    // a mode that no row expects.
    return ::stat(nameOf(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

QStringList entriesOf(const QString &folder)
{
    // A folder that doesn't exist gives an empty list too, so comparing with an empty list passes
    // whether the folder was emptied or never made.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// cap_net_bind_service=ep in the system's version 2 form.
QByteArray bindServiceCapability()
{
    QByteArray value(20, '\0');
    value[3] = 0x02; // revision 2, little-endian
    value[0] = 0x01; // effective
    // The permitted word starts at byte 4, lowest byte first: bit 10 is bit 2 of the next byte, so
    // byte 5 gets 0x04.
    value[5] = 0x04; // permitted: bit 10
    return value;
}

QByteArray capabilityOf(const QString &path)
{
    QByteArray value(64, '\0');
    const ssize_t size = ::getxattr(
        nameOf(path).constData(), CapabilityAttribute, value.data(), size_t(value.size()));
    // A missing attribute makes the call fail and gives an empty value, which is what the row that
    // loses its capability compares with.
    return size < 0 ? QByteArray() : value.left(size);
}

// What a kill left in the file.
struct KillResult
{
    bool untorn = false; // the first k new bytes over the old ones, its size never ahead of them
    bool old = false;
    bool written = false;
};

// With 10 old and 13 new bytes, "nnnn" and six 'o' give k = 4, rest = 6 and size 10: untorn. The
// same start in a file already stretched to 13 bytes is torn. With 10 old and 6 new bytes, six 'n'
// and four 'o' are untorn, the old tail not yet cut off; at 8 bytes the file would be torn.
KillResult inspect(const QByteArray &bytes, qsizetype oldSize, qsizetype newSize)
{
    qsizetype k = 0;
    while (k < bytes.size() && bytes.at(k) == 'n') {
        ++k;
    }
    const qsizetype rest = qMax<qsizetype>(0, oldSize - k);
    KillResult result;
    result.written = bytes == QByteArray(newSize, 'n');
    result.old = bytes == QByteArray(oldSize, 'o');
    // Since the size is k + rest, counting rest 'o' bytes proves that everything after the first k
    // bytes is old.
    result.untorn
        = result.written || (k <= newSize && bytes.size() == k + rest && bytes.count('o') == rest);
    return result;
}

// Where a writer is killed: so long after it began, or once the byte at that offset is new.
struct KillPoint
{
    // Below zero means unset. With both unset the writer is left to finish, and kills() is false.
    qint64 afterMicroseconds = -1;
    qint64 whenByteWritten = -1;

    bool kills() const { return afterMicroseconds >= 0 || whenByteWritten >= 0; }
    QString describe() const
    {
        return afterMicroseconds >= 0
            ? QStringLiteral("killed %1 us into the write").arg(afterMicroseconds)
            : QStringLiteral("killed once byte %1 was written").arg(whenByteWritten);
    }
};
} // namespace

class TestInPlaceWrite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void killedWriteIsNeverTorn_data();
    void killedWriteIsNeverTorn();
    void modeBitsComeBack_data();
    void modeBitsComeBack();
    void capabilityComesBack_data();
    void capabilityComesBack();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString cacheCopies() const { return interruptedSaveFolder(); }

    // init() and cleanup() run around each data row, so no row shares its SaveFolder with another.
    std::unique_ptr<SaveFolder> m_dir;
};

void TestInPlaceWrite::init()
{
    m_dir = std::make_unique<SaveFolder>();
    QVERIFY(m_dir->ready());
}

void TestInPlaceWrite::cleanup()
{
    m_dir.reset();
}

void TestInPlaceWrite::killedWriteIsNeverTorn_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("foreignOwner"); // saved by nobody: its owner can't be kept
    QTest::addColumn<int>("oldSize");
    QTest::addColumn<int>("newSize");

    // Growing by 3 bytes, the file keeps its old size until the last 3 go in. In the shrinking row
    // 1990000 old bytes stay behind the new ones until the end is cut off.
    QTest::newRow("hard-linked, grows by 3 bytes") << true << false << 2990000 << 2990003;
    QTest::newRow("hard-linked, shrinks") << true << false << 2990000 << 1000000;
    QTest::newRow("owner can't be kept, grows") << false << true << 2990000 << 3500000;
    QTest::newRow("replaced, grows") << false << false << 2990000 << 2990003;
}

void TestInPlaceWrite::killedWriteIsNeverTorn()
{
    QFETCH(bool, linked);
    QFETCH(bool, foreignOwner);
    QFETCH(int, oldSize);
    QFETCH(int, newSize);
    if (foreignOwner && geteuid() != 0) {
        QSKIP("needs root to give the file away and act as another user");
    }
    // Replacing the file would part it from its other name or change its owner, so these rows
    // expect it to be written over where it is.
    const bool inPlace = linked || foreignOwner;
    const QString folder = path("folder");
    const QString file = path("folder/doc.txt");

    const auto prepare = [&] {
        // Both folders are emptied, or a copy left by the last kill would be counted against this
        // one.
        QDir(folder).removeRecursively();
        QDir(cacheCopies()).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
        writeTestFile(file, QByteArray(oldSize, 'o'));
        if (linked) {
            QCOMPARE(
                ::link(nameOf(file).constData(), nameOf(path("folder/link.txt")).constData()), 0);
        }
        if (foreignOwner) {
            QCOMPARE(::chown(nameOf(file).constData(), OtherUser, NoGroup), 0);
            // Nobody isn't the owner here, so the save depends on the write bit for others.
            QCOMPARE(::chmod(nameOf(file).constData(), 0666), 0);
        }
    };
    QStringList arguments { ChildWriteArgument, file, QString::number(newSize) };
    if (foreignOwner) {
        arguments << QString::number(Nobody) << QString::number(NoGroup);
    }
    // Starts the writer and kills it at the point given, or lets it finish for a point of none.
    const auto runWriter = [&](const KillPoint &point, qint64 *took) {
        // The same file all through an in-place write, so its new bytes can be watched.
        const FileDescriptor watch(::open(nameOf(file).constData(), O_RDONLY | O_CLOEXEC));
        QVERIFY(watch.isOpen());
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), arguments);
        QVERIFY(child.waitForStarted());
        // The child writes one byte just before it saves, so the clock starts there and leaves out
        // the time the process takes to start.
        QVERIFY(child.waitForReadyRead(30000));
        QElapsedTimer timer;
        timer.start();
        if (point.afterMicroseconds >= 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(point.afterMicroseconds));
        }
        const QDeadlineTimer deadline(30000);
        // Reads without a pause so that the kill follows the new byte closely. A timed point fails
        // the loop's condition at once. Past the end of a file still growing, pread() returns 0
        // and the wait goes on.
        for (char byte = 0; point.whenByteWritten >= 0 && byte != 'n';) {
            QVERIFY2(!deadline.hasExpired(), "the new byte never came");
            if (::pread(watch.get(), &byte, 1, off_t(point.whenByteWritten)) != 1) {
                byte = 0;
            }
        }
        // SIGKILL can't be caught, so the child gets no chance to tidy up.
        if (point.kills()) {
            ::kill(pid_t(child.processId()), SIGKILL);
        }
        QVERIFY(child.waitForFinished(30000));
        if (took) {
            *took = timer.nsecsElapsed() / 1000;
        }
        if (!point.kills()) {
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
        }
    };

    // How long a whole write takes here, so that timed kills spread over all of it, the copy,
    // the syncs and the renames; kills at written bytes spread over the new bytes going in.
    prepare();
    qint64 wholeWrite = 0;
    runWriter(KillPoint {}, &wholeWrite);
    QCOMPARE(testFileBytes(file), QByteArray(newSize, 'n'));
    QCOMPARE(entriesOf(cacheCopies()), QStringList());
    QList<KillPoint> points;
    // In place, 40 * 2 / 5 = 16 kills wait for a byte and 24 are timed; otherwise all 40 are
    // timed. A replaced file's new bytes go into another file, which the descriptor opened
    // beforehand would not see.
    const int atBytes = inPlace ? KillsPerCase * 2 / 5 : 0;
    const int timed = KillsPerCase - atBytes;
    for (int i = 0; i < timed; ++i) {
        // Runs from 0 to a quarter past the measured time: with 10000 us and 24 points, the second
        // lies at 543 us and the last at 12500 us.
        points.append({ wholeWrite * i * 5 / 4 / (timed - 1), -1 });
    }
    for (int i = 0; i < atBytes; ++i) {
        // Offsets stay below newSize, so the awaited byte does arrive: for 2990003 bytes the last
        // of the 16 is 2803127.
        points.append({ -1, qint64(newSize) * i / atBytes });
    }

    int caughtMidWrite = 0;
    int caughtBefore = 0;
    for (const KillPoint &point : std::as_const(points)) {
        prepare();
        runWriter(point, nullptr);
        // A failed check inside a lambda returns from the lambda alone, so the row has to be ended
        // here.
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString at = point.describe();

        const KillResult result = inspect(testFileBytes(file), oldSize, newSize);
        QVERIFY2(result.untorn, qPrintable(at + ": the file is torn"));
        QStringList complete;
        for (const QString &copy : entriesOf(cacheCopies())) {
            const QByteArray bytes = testFileBytes(QDir(cacheCopies()).filePath(copy));
            QVERIFY2(copy.startsWith("doc.txt."), qPrintable(at + ": a stranger " + copy));
            if (copy.endsWith(PartialSuffix)) {
                // The old file is still being copied under this name, so a shorter run of 'o',
                // even an empty one, is right.
                QVERIFY2(bytes.size() <= oldSize && bytes.count('o') == bytes.size(),
                    qPrintable(at + ": a partial copy that isn't the old file's start"));
            } else {
                QVERIFY2(bytes == QByteArray(oldSize, 'o'),
                    qPrintable(at + ": a copy named complete that isn't"));
                complete << copy;
            }
        }
        QVERIFY2(complete.size() <= 1, qPrintable(at + ": more than one copy"));
        if (!inPlace) {
            QVERIFY2(result.old || result.written, qPrintable(at + ": the file was written over"));
            QVERIFY2(entriesOf(cacheCopies()).isEmpty(), qPrintable(at + ": a copy was made"));
        }
        // Once old bytes have been written over, the complete copy is the one place that still
        // holds the whole old text.
        if (!result.old && !result.written) {
            QVERIFY2(complete.size() == 1, qPrintable(at + ": part written and no copy"));
            ++caughtMidWrite;
        }
        caughtBefore += result.old ? 1 : 0;
    }
    // Had all the kills missed these moments, the checks above would have passed without proving
    // anything.
    QVERIFY2(caughtBefore > 0, "no kill came before the write");
    if (inPlace) {
        QVERIFY2(caughtMidWrite > 0, "no kill came while the new bytes were written");
    }
}

void TestInPlaceWrite::modeBitsComeBack_data()
{
    QTest::addColumn<uint>("owner");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("kept");

    // Saved by nobody, in the group nogroup; the file is group nogroup.
    QTest::newRow("set-user-ID, saved by its owner") << uint(Nobody) << 04755 << 04755;
    QTest::newRow("set-group-ID, saved by its owner") << uint(Nobody) << 02775 << 02775;
    QTest::newRow("both, saved by its owner") << uint(Nobody) << 06775 << 06775;
    QTest::newRow("plain mode, saved by its owner") << uint(Nobody) << 0640 << 0640;
    // Only the owner may set them again.
    QTest::newRow("set-user-ID of another owner: lost") << 0u << 04777 << 0777;
}

void TestInPlaceWrite::modeBitsComeBack()
{
    QFETCH(uint, owner);
    QFETCH(int, mode);
    QFETCH(int, kept);
    if (geteuid() != 0) {
        QSKIP("needs root to set owners and act as another user");
    }
    const QString file = path("doc.txt");
    writeTestFile(file, QByteArray(5000, 'o'));
    // A second name: written in place, where the system drops the bits.
    QCOMPARE(::link(nameOf(file).constData(), nameOf(path("link.txt")).constData()), 0);
    QCOMPARE(::chown(nameOf(file).constData(), owner, NoGroup), 0);
    // The mode comes after the owner, because a change of owner can clear the set-ID bits.
    QCOMPARE(::chmod(nameOf(file).constData(), mode_t(mode)), 0);

    QString error;
    {
        ActingAs nobody(Nobody, NoGroup);
        QVERIFY(nobody.ok());
        error = writeFileSafely(nameOf(file), "new");
    }

    // Bits that can't be set again are no error: the row that loses them expects an empty message
    // too.
    QCOMPARE(error, QString());
    // Read by the other name: a replaced file would have left the old 5000 bytes here.
    QCOMPARE(testFileBytes(path("link.txt")), QByteArray("new"));
    QCOMPARE(int(modeOf(file)), kept);
    QCOMPARE(entriesOf(cacheCopies()), QStringList());
}

void TestInPlaceWrite::capabilityComesBack_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("asNobody"); // a saver who may not set capabilities
    QTest::addColumn<bool>("kept");

    QTest::newRow("in place, by root") << true << false << true;
    QTest::newRow("replaced, by root") << false << false << true;
    QTest::newRow("in place, by its owner without the right: lost") << true << true << false;
}

void TestInPlaceWrite::capabilityComesBack()
{
    QFETCH(bool, linked);
    QFETCH(bool, asNobody);
    QFETCH(bool, kept);
    if (geteuid() != 0) {
        QSKIP("needs root to set a file capability");
    }
    const QString file = path("doc.txt");
    writeTestFile(file, QByteArray(5000, 'o'));
    QCOMPARE(::chown(nameOf(file).constData(), Nobody, NoGroup), 0);
    QCOMPARE(::chmod(nameOf(file).constData(), 0755), 0);
    const QByteArray capability = bindServiceCapability();
    // Set after the owner, because Linux drops a file's capabilities when its owner changes.
    if (::setxattr(nameOf(file).constData(), CapabilityAttribute, capability.constData(),
            size_t(capability.size()), 0)
        != 0) {
        QSKIP("this file system holds no file capabilities");
    }
    if (linked) {
        QCOMPARE(::link(nameOf(file).constData(), nameOf(path("link.txt")).constData()), 0);
    }

    QString error;
    if (asNobody) {
        ActingAs nobody(Nobody, NoGroup);
        QVERIFY(nobody.ok());
        error = writeFileSafely(nameOf(file), "new");
    } else {
        error = writeFileSafely(nameOf(file), "new");
    }

    QCOMPARE(error, QString());
    QCOMPARE(testFileBytes(file), QByteArray("new"));
    QCOMPARE(capabilityOf(file), kept ? capability : QByteArray());
    QCOMPARE(int(modeOf(file)), 0755);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if ((argc == 4 || argc == 6) && qstrcmp(argv[1], ChildWriteArgument) == 0) {
        // The user goes last: once setuid() has given up root, the groups could no longer be
        // changed.
        if (argc == 6
            && (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(atoi(argv[5]))) != 0
                || ::setuid(uid_t(atoi(argv[4]))) != 0)) {
            return 2;
        }
        // Built before the parent is told, so that the time measured there doesn't include filling
        // the buffer.
        const QByteArray content(QByteArray(argv[3]).toLongLong(), 'n');
        if (::write(STDOUT_FILENO, "w", 1) != 1) {
            return 3;
        }
        return writeFileSafely(argv[2], content).isEmpty() ? 0 : 1;
    }
    TestInPlaceWrite test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_InPlaceWrite.moc"
