/*
 * Checks how DOS-style paths such as C:\WINDOWS\WIN.INI are mapped to files below a folder that
 * plays drive C. TARNWICK_DRIVE_C points that drive at a temporary folder, which init() fills
 * before a test or data row and cleanup() empties afterwards. resolveDrivePath() has three
 * outcomes to tell apart: a mapped path, an ordinary path handed back as it is, and no value for a
 * drive without a folder. The tests depend on a file system that distinguishes case.
 */
#include "platform/DrivePaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestDrivePaths : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void resolvesUnderDriveC_data();
    void resolvesUnderDriveC();
    void exactCaseWinsOverOtherCase();
    void otherPathsPassUnchanged_data();
    void otherPathsPassUnchanged();
    void otherDrivesHaveNoFolder();
    void driveCFallsBackToWinePrefix();

private:
    void makeFile(const QString &relativePath);

    // Lives as long as the test object, so its path is the same for all the tests while its
    // contents are renewed.
    QTemporaryDir m_drive;
};

void TestDrivePaths::init()
{
    QVERIFY(m_drive.isValid());
    // encodeName() gives the path in the bytes the file system uses, as an environment variable
    // holds bytes and not a QString.
    qputenv("TARNWICK_DRIVE_C", QFile::encodeName(m_drive.path()));
    makeFile(QStringLiteral("autoexec.bat"));
    // The names on disk are in mixed case on purpose, so a lookup that just lowered or raised the
    // case would miss some of them.
    makeFile(QStringLiteral("Config.Sys"));
    makeFile(QStringLiteral("windows/win.ini"));
    makeFile(QStringLiteral("windows/System.ini"));
}

void TestDrivePaths::cleanup()
{
    qunsetenv("TARNWICK_DRIVE_C");
    // Removes the folder itself along with its contents, so the next line has to create it again
    // for the following init().
    QDir(m_drive.path()).removeRecursively();
    QDir().mkpath(m_drive.path());
}

// Creates an empty file and any folders missing above it. The file is closed when the QFile goes
// out of scope.
void TestDrivePaths::makeFile(const QString &relativePath)
{
    const QString path = m_drive.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TestDrivePaths::resolvesUnderDriveC_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    QTest::newRow("file in root") << "C:\\AUTOEXEC.BAT"
                                  << "autoexec.bat";
    QTest::newRow("mixed case on disk") << "C:\\CONFIG.SYS"
                                        << "Config.Sys";
    QTest::newRow("folder and file") << "C:\\WINDOWS\\WIN.INI"
                                     << "windows/win.ini";
    QTest::newRow("lower-case drive") << "c:\\windows\\SYSTEM.INI"
                                      << "windows/System.ini";
    // The part that exists takes its case from the disk and the missing part keeps the case typed:
    // WINDOWS becomes windows, but PROTOCOL.INI stays. A new file thus gets the name the user gave
    // it.
    QTest::newRow("missing file keeps its name") << "C:\\WINDOWS\\PROTOCOL.INI"
                                                 << "windows/PROTOCOL.INI";
    QTest::newRow("missing folder keeps the rest") << "C:\\Temp\\New\\A.TXT"
                                                   << "Temp/New/A.TXT";
    QTest::newRow("forward slashes") << "C:/windows/Win.Ini"
                                     << "windows/win.ini";
    QTest::newRow("doubled separator") << "C:\\\\WINDOWS\\\\WIN.INI"
                                       << "windows/win.ini";
    // "." stays in windows, the first ".." goes up to the root and the second has nowhere to go.
    // The path cannot leave the drive's folder and ends at autoexec.bat.
    QTest::newRow("dot and dot-dot") << "C:\\WINDOWS\\.\\..\\..\\AUTOEXEC.BAT"
                                     << "autoexec.bat";
}

void TestDrivePaths::resolvesUnderDriveC()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);

    QVERIFY(isDrivePath(path));
    QCOMPARE(resolveDrivePath(path), std::optional<QString>(m_drive.filePath(expected)));
}

void TestDrivePaths::exactCaseWinsOverOtherCase()
{
    // With WIN.INI beside win.ini, both match when case is ignored, so the exact spelling has to
    // decide. The folder WINDOWS still matches windows, since it has no exact counterpart.
    makeFile(QStringLiteral("windows/WIN.INI"));

    QCOMPARE(resolveDrivePath(QStringLiteral("C:\\WINDOWS\\WIN.INI")),
        std::optional<QString>(m_drive.filePath(QStringLiteral("windows/WIN.INI"))));
    QCOMPARE(resolveDrivePath(QStringLiteral("C:\\WINDOWS\\win.ini")),
        std::optional<QString>(m_drive.filePath(QStringLiteral("windows/win.ini"))));
}

// A drive path must begin with a letter, a colon and a separator. "C:" elsewhere in the path, or
// without a separator after it, does not count.
void TestDrivePaths::otherPathsPassUnchanged_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("absolute") << "/home/user/C:\\notes.txt";
    QTest::newRow("relative") << "notes.txt";
    QTest::newRow("drive without separator") << "C:notes.txt";
    QTest::newRow("drive alone") << "C:";
    QTest::newRow("empty") << "";
}

void TestDrivePaths::otherPathsPassUnchanged()
{
    QFETCH(QString, path);

    QVERIFY(!isDrivePath(path));
    // The result holds a value even here; std::nullopt is kept for a drive that has no folder.
    QCOMPARE(resolveDrivePath(path), std::optional<QString>(path));
}

void TestDrivePaths::otherDrivesHaveNoFolder()
{
    QCOMPARE(resolveDrivePath(QStringLiteral("D:\\NOTES\\A.TXT")), std::nullopt);
    QCOMPARE(resolveDrivePath(QStringLiteral("a:\\README")), std::nullopt);
    QCOMPARE(driveFolder(QLatin1Char('Z')), std::nullopt);
}

void TestDrivePaths::driveCFallsBackToWinePrefix()
{
    // init() has set this variable, and it must go first for the fallback to be reached.
    qunsetenv("TARNWICK_DRIVE_C");
    const QByteArray oldPrefix = qgetenv("WINEPREFIX");
    // qgetenv() returns an empty array both for an unset variable and for an empty one, so whether
    // it was set is noted separately.
    const bool hadPrefix = qEnvironmentVariableIsSet("WINEPREFIX");

    qputenv("WINEPREFIX", "/opt/prefix");
    QCOMPARE(driveFolder(QLatin1Char('C')), std::optional<QString>("/opt/prefix/drive_c"));
    qunsetenv("WINEPREFIX");
    // With neither variable set, the folder is .wine/drive_c in the home directory. The lower-case
    // letter shows that the drive's case does not matter.
    QCOMPARE(
        driveFolder(QLatin1Char('c')), std::optional<QString>(QDir::homePath() + "/.wine/drive_c"));

    if (hadPrefix) {
        qputenv("WINEPREFIX", oldPrefix);
    }
}

// Nothing here needs a window, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(TestDrivePaths)
#include "tst_DrivePaths.moc"
