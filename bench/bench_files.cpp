#include "BenchTiming.h"
#include "benches.h"

#include "editor/commands/OpenSaveCommands.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "support/FrameFixture.h"
#include "textbox/RichTextBox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr int FileBytes = 3000000;
constexpr int Runs = 9;

// FileBytes of ordinary prose in CR LF lines, the last one cut to fit.
QByteArray largeFile()
{
    const QByteArray line("The quick brown fox jumps over the lazy dog, again and again.\r\n");
    QByteArray bytes;
    bytes.reserve(FileBytes);
    while (bytes.size() + line.size() <= FileBytes) {
        bytes += line;
    }
    bytes += QByteArray(FileBytes - 2 - bytes.size(), 'x') + "\r\n";
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

} // namespace

// Load and Save of the largest file Open takes, each beside the floor of the plain Qt calls it
// stands on, measured in the same run. Goals: the load within 1.5 times its floor, the save within
// 5 times its floor.
class FilesBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadFloor();
    void load();
    void saveFloor();
    void save();
    void goals();

private:
    QString m_loadPath;
    QString m_savePath;
    QByteArray m_bytes;
    std::unique_ptr<FrameFixture> m_fixture;
    QTemporaryDir m_dir;
    double m_loadFloor = 0;
    double m_load = 0;
    double m_saveFloor = 0;
    double m_save = 0;
};

void FilesBench::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_bytes = largeFile();
    QCOMPARE(m_bytes.size(), FileBytes);
    m_loadPath = m_dir.filePath(QStringLiteral("large.txt"));
    m_savePath = m_dir.filePath(QStringLiteral("saved.txt"));
    writeFile(m_loadPath, m_bytes);
    m_fixture = std::make_unique<FrameFixture>();
}

void FilesBench::loadFloor()
{
    // The same widget a document window holds, at the same size.
    const QSize size = m_fixture->active()->Text1->size();
    m_loadFloor = medianMs(Runs, [&] {
        QFile file(m_loadPath);
        file.open(QIODevice::ReadOnly);
        const QString text = QString::fromUtf8(file.readAll());
        QPlainTextEdit edit;
        edit.setLineWrapMode(QPlainTextEdit::NoWrap);
        edit.resize(size);
        edit.show();
        edit.setPlainText(text);
    });
    report(m_loadFloor);
}

void FilesBench::load()
{
    frmNotePad *doc = nullptr;
    m_load = medianMs(
        Runs, [&] { doc = LoadDocFile(m_loadPath); },
        [&] {
            QVERIFY(doc);
            QCOMPARE(doc->Text1->textLength(), FileBytes);
            doc->unloadWithoutPrompt();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    report(m_load);
}

void FilesBench::saveFloor()
{
    const QByteArray bytes = m_bytes + "\r\n";
    const QString path = m_dir.filePath(QStringLiteral("floor.txt"));
    m_saveFloor = medianMs(Runs, [&] {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    });
    report(m_saveFloor);
}

void FilesBench::save()
{
    // QtTest may run a benchmark function again: start from the same file each time.
    writeFile(m_savePath, m_bytes);
    frmNotePad *doc = LoadDocFile(m_savePath);
    QVERIFY(doc);
    m_save = medianMs(Runs, [&] { FrameFixture::choose(doc, "mnuFSave"); });
    // Each save writes the unchanged text and CR LF.
    QCOMPARE(QFileInfo(m_savePath).size(), qint64(FileBytes + 2));
    report(m_save);
}

void FilesBench::goals()
{
    qInfo("load %.1f ms, floor %.1f ms: %.2f times (goal 1.5)", m_load, m_loadFloor,
        m_load / m_loadFloor);
    qInfo("save %.1f ms, floor %.1f ms: %.2f times (goal 5)", m_save, m_saveFloor,
        m_save / m_saveFloor);
}

QObject *createFilesBench()
{
    return new FilesBench;
}

#include "bench_files.moc"
