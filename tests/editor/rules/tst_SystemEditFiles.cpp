/*
 * Checks the fixed list of five system files, and that each of its C: paths can be read from a
 * temporary directory standing in for the drive. TARNWICK_DRIVE_C names that directory while the
 * files are read.
 */
#include "editor/rules/DocumentFile.h"
#include "editor/rules/SystemEditFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSystemEditFiles : public QObject
{
    Q_OBJECT

private slots:
    void fiveFilesInOrder();
    void eachOpensUnderDriveC();
};

void TestSystemEditFiles::fiveFilesInOrder()
{
    QCOMPARE(systemEditFiles(),
        (QStringList { "C:\\AUTOEXEC.BAT", "C:\\CONFIG.SYS", "C:\\WINDOWS\\WIN.INI",
            "C:\\WINDOWS\\SYSTEM.INI", "C:\\WINDOWS\\PROTOCOL.INI" }));
}

void TestSystemEditFiles::eachOpensUnderDriveC()
{
    QTemporaryDir drive;
    QVERIFY(drive.isValid());
    QVERIFY(QDir(drive.path()).mkdir("Windows"));
    // The order is that of systemEditFiles, as the texts are compared by position. Each path
    // differs from the listed one in letter case, so the lookup has to ignore case.
    const QStringList onDisk { "autoexec.bat", "config.sys", "Windows/win.ini",
        "Windows/SYSTEM.INI", "Windows/protocol.ini" };
    for (const QString &name : onDisk) {
        QFile file(drive.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
    qputenv("TARNWICK_DRIVE_C", QFile::encodeName(drive.path()));

    QStringList texts;
    for (const QString &path : systemEditFiles()) {
        const DocumentText read = readDocumentFile(path);
        texts.append(read.ok() ? read.text : "can't open " + path);
    }
    QFile::remove(drive.filePath("Windows/protocol.ini"));
    const DocumentText missing = readDocumentFile(systemEditFiles().last());
    // Unset before the comparisons, because a failing QCOMPARE returns from the function at once
    // and would leave the variable set.
    qunsetenv("TARNWICK_DRIVE_C");

    QCOMPARE(texts, onDisk);
    QCOMPARE(missing.status, DocumentText::Status::CantOpen);
}

QTEST_GUILESS_MAIN(TestSystemEditFiles)
#include "tst_SystemEditFiles.moc"
