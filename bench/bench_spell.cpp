/*
 * Times the spelling checker against plain file reading and the hunspell program, and prints the
 * ratios. The slots run in the order they are declared and share members: initTestCase finds the
 * checker's window in the fixture's frame and prepares one text, which scan and hunspell both
 * check. scan and waiting click the window's own buttons and answer its waitingForAnswer signal,
 * each through a handler connected only for its own run.
 */
#include "BenchTiming.h"
#include "benches.h"

#include "editor/rules/AppState.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "platform/DoEvents.h"
#include "spellcheck/SpellCheck.h"
#include "spellcheck/WordListFile.h"
#include "spellcheck/WordStore.h"
#include "support/FrameFixture.h"
#include "support/TestFiles.h"
#include "textbox/RichTextBox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <ctime>
#include <memory>

namespace {

constexpr int Runs = 9;
constexpr int DocumentChars = 1000000;

// Ordinary prose whose every word the installed list holds.
const char *const Prose
    = "When the weather turned cold, the children gathered their books and walked home along the "
      "river.\r\nTheir mother had baked bread that morning, and the kitchen smelled warm and "
      "sweet.\r\nAfter dinner they read stories by the fire until it was late; then they climbed "
      "the stairs to bed.\r\nTomorrow would bring snow, and perhaps a quiet day without "
      "school!\r\n";

// Repeats the prose up to 1,000,000 characters, then cuts back to the last space. A word cut in
// half could be unknown to the list, and scan and hunspell both expect no unknown word.
QString document()
{
    const QString prose = QString::fromLatin1(Prose);
    QString text;
    text.reserve(DocumentChars + prose.size());
    while (text.size() < DocumentChars) {
        text += prose;
    }
    text.truncate(DocumentChars);
    // End on a whole word.
    text.truncate(text.lastIndexOf(u' '));
    return text;
}

// Counts each step from a separator to another character, so runs of separators count once and
// punctuation stays with its word: "cold, the children" gives 3.
int wordCount(const QString &text)
{
    int words = 0;
    bool inWord = false;
    for (const QChar c : text) {
        const bool space = c == u' ' || c == u'\r' || c == u'\n';
        words += (!space && !inWord) ? 1 : 0;
        inWord = !space;
    }
    return words;
}

// Processor time of the whole process, all threads together. It stands still while the process
// sleeps, so the difference of two readings shows the work done between them.
double cpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

// The installed word list's load beside reading the file and splitting it into lines (goal: under
// 100 ms and within 3 times); a scan of a 1,000,000-character document of known words through the
// real window and editor beside `hunspell -l -d en_US` on the same text (goal: no slower); the
// processor time a scan waiting at a word takes over 5 seconds (goal: next to none).
class SpellBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadFloor();
    void load();
    void scan();
    void hunspell();
    void waiting();
    void goals();

private:
    QString m_listPath;
    QString m_text;
    int m_words = 0;
    QTemporaryDir m_dir;
    std::unique_ptr<FrameFixture> m_fixture;
    SpellCheck *m_window = nullptr;
    double m_loadFloor = 0;
    double m_load = 0;
    double m_scan = 0;
    double m_hunspell = 0;
    // -1 means not measured, since 0 is a possible result.
    double m_waitCpu = -1;
};

void SpellBench::initTestCase()
{
    m_fixture = std::make_unique<FrameFixture>();
    m_listPath = appState().DictionaryPath;
    QVERIFY(QFile::exists(m_listPath));
    m_window = m_fixture->frame()->findChild<SpellCheck *>();
    QVERIFY(m_window);
    m_text = document();
    m_words = wordCount(m_text);
}

void SpellBench::loadFloor()
{
    qsizetype lines = 0;
    m_loadFloor = medianMs(Runs, [&] {
        QFile file(m_listPath);
        file.open(QIODevice::ReadOnly);
        lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n")).size();
    });
    // A file that did not open would give one empty piece, so this shows that the list was really
    // read.
    QVERIFY(lines > 30000);
    report(m_loadFloor);
}

void SpellBench::load()
{
    int filed = 0;
    m_load = medianMs(Runs, [&] {
        // A new store for each run, so that every load starts empty; the count is taken before the
        // store is destroyed.
        WordStore store;
        LoadDictionary(store, m_listPath, [] { return doEvents(); });
        filed = store.wordCount();
    });
    QCOMPARE(filed, m_window->state().words.wordCount());
    report(m_load);
}

void SpellBench::scan()
{
    RichTextBox *editor = m_fixture->active()->Text1;
    editor->setText(m_text);
    m_fixture->frame()->tables().document(1).markUnchanged();
    int stops = 0;
    // If the scan stops at a word, Ignore lets it go on instead of waiting for an answer; the
    // count then fails the check below.
    const QMetaObject::Connection stopping
        = connect(m_window, &SpellCheck::waitingForAnswer, m_window, [&] {
              ++stops;
              m_window->cmdIgnore->click();
          });
    QElapsedTimer timer;
    timer.start();
    // click() returns when the scan is over, so the clock can be read directly after it.
    m_window->cmdStart->click();
    m_scan = double(timer.nsecsElapsed()) / 1e6;
    // The handler refers to a local counter and would also answer at once in waiting, so it must
    // go.
    disconnect(stopping);
    QCOMPARE(stops, 0);
    QCOMPARE(editor->SelStart(), editor->textLength());
    report(m_scan);
}

void SpellBench::hunspell()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("hunspell"));
    if (program.isEmpty()) {
        // Skipping leaves m_hunspell at 0, and goals then leaves out the comparison.
        QSKIP("hunspell is not installed (apt-get install hunspell hunspell-en-us)");
    }
    const QString path = m_dir.filePath(QStringLiteral("document.txt"));
    writeTestFile(path, m_text.toUtf8());
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(
        program, { QStringLiteral("-l"), QStringLiteral("-d"), QStringLiteral("en_US"), path });
    QVERIFY(process.waitForFinished(120000));
    m_hunspell = double(timer.nsecsElapsed()) / 1e6;
    QCOMPARE(process.exitCode(), 0);
    // With -l hunspell lists only the unknown words, so empty output matches the zero stops in
    // scan.
    QCOMPARE(process.readAllStandardOutput().trimmed(), QByteArray());
    report(m_hunspell);
}

void SpellBench::waiting()
{
    m_fixture->active()->Text1->setText(QStringLiteral("zqxv"));
    double cpuAtWait = 0;
    const QMetaObject::Connection waiting
        = connect(m_window, &SpellCheck::waitingForAnswer, m_window, [&] {
              cpuAtWait = cpuMs();
              // The timer fires while the scan still waits, takes the difference (1200 and 1203 ms
              // give 3), then clicks Ignore so that the scan can end. The locals it refers to are
              // alive, since the click on cmdStart has not returned.
              QTimer::singleShot(5000, m_window, [&] {
                  m_waitCpu = cpuMs() - cpuAtWait;
                  m_window->cmdIgnore->click();
              });
          });
    m_window->cmdStart->click();
    disconnect(waiting);
    QVERIFY(m_waitCpu >= 0);
    report(m_waitCpu);
}

void SpellBench::goals()
{
    qInfo("word list load %.1f ms, read and split %.1f ms: %.2f times (goal under 100 ms, within "
          "3 times)",
        m_load, m_loadFloor, m_load / m_loadFloor);
    // Milliseconds become seconds first: 180,000 words in 600 ms are 300,000 words/s.
    qInfo("scan of %d characters, %d words: %.0f ms, %.0f words/s", int(m_text.size()), m_words,
        m_scan, m_words / (m_scan / 1e3));
    if (m_hunspell > 0) {
        qInfo("hunspell -l -d en_US on the same text: %.0f ms, %.0f words/s; scan takes %.2f times "
              "hunspell's time (goal at most 1)",
            m_hunspell, m_words / (m_hunspell / 1e3), m_scan / m_hunspell);
    }
    qInfo("processor time while waiting 5 s at a word: %.1f ms", m_waitCpu);
}

QObject *createSpellBench()
{
    return new SpellBench;
}

#include "bench_spell.moc"
