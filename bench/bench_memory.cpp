#include "benches.h"

#include "editor/commands/OpenSaveCommands.h"
#include "editor/windows/frmNotePad.h"
#include "support/FrameFixture.h"
#include "textbox/RichTextBox.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

constexpr int FileBytes = 3000000;
constexpr int Documents = 5;
constexpr int Rounds = 3;

// FileBytes in 80-column CR LF lines (37,500 of them).
QByteArray largeFile()
{
    QByteArray line(78, 'a');
    for (int i = 0; i < line.size(); i += 6) {
        line[i] = ' ';
    }
    line += "\r\n";
    QByteArray bytes;
    bytes.reserve(FileBytes);
    while (bytes.size() + line.size() <= FileBytes) {
        bytes += line;
    }
    return bytes;
}

// Resident memory in MB once the waiting events have run: closed windows are gone and whatever the
// program gives back on its own has gone back.
double residentMb()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace

// What each further 3 MB document costs beside a bare QPlainTextEdit holding the same text, and
// what closing them gives back, round after round. Goals: a document within its floor plus 1 MB;
// after every round of closing, within 10 MB of the level before the round.
class MemoryBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void floor();
    void documents();
    void goals();

private:
    QString m_path;
    QTemporaryDir m_dir;
    std::unique_ptr<FrameFixture> m_fixture;
    double m_floorPerDoc = 0;
    double m_perDoc = 0;
    double m_before = 0;
    std::vector<double> m_afterClose;
};

void MemoryBench::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("large.txt"));
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(largeFile()), qint64(FileBytes));
    file.close();
    m_fixture = std::make_unique<FrameFixture>();
}

void MemoryBench::floor()
{
    const QSize size = m_fixture->active()->Text1->size();
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = RichTextBox::toQtText(QString::fromUtf8(file.readAll()));
    const double before = residentMb();
    {
        std::vector<std::unique_ptr<QPlainTextEdit>> edits;
        for (int i = 0; i < Documents; ++i) {
            auto edit = std::make_unique<QPlainTextEdit>();
            edit->setLineWrapMode(QPlainTextEdit::NoWrap);
            edit->resize(size);
            edit->show();
            edit->setPlainText(text);
            QCoreApplication::processEvents();
            edits.push_back(std::move(edit));
        }
        m_floorPerDoc = (residentMb() - before) / Documents;
    }
    // The bare widgets' memory goes back before the program's own documents are measured.
    malloc_trim(0);
    qInfo("bare QPlainTextEdit: %.1f MB each", m_floorPerDoc);
}

void MemoryBench::documents()
{
    m_before = residentMb();
    for (int round = 0; round < Rounds; ++round) {
        const double start = residentMb();
        QList<frmNotePad *> docs;
        for (int i = 0; i < Documents; ++i) {
            frmNotePad *doc = LoadDocFile(m_path);
            QVERIFY(doc);
            QCoreApplication::processEvents();
            docs.append(doc);
        }
        const double perDoc = (residentMb() - start) / Documents;
        if (round == 0) {
            m_perDoc = perDoc;
        }
        for (frmNotePad *doc : docs) {
            doc->unloadWithoutPrompt();
        }
        m_afterClose.push_back(residentMb());
        qInfo("round %d: %.1f MB each, %.1f MB after closing (%.1f before)", round + 1, perDoc,
            m_afterClose.back(), m_before);
    }
}

void MemoryBench::goals()
{
    qInfo("memory per document %.1f MB, bare QPlainTextEdit %.1f MB: %.2f times, %+.1f MB "
          "(goal at most +1 MB)",
        m_perDoc, m_floorPerDoc, m_perDoc / m_floorPerDoc, m_perDoc - m_floorPerDoc);
    for (size_t round = 0; round < m_afterClose.size(); ++round) {
        qInfo("after closing round %zu: %+.1f MB against before (goal within 10 MB)", round + 1,
            m_afterClose[round] - m_before);
    }
}

QObject *createMemoryBench()
{
    return new MemoryBench;
}

#include "bench_memory.moc"
