/*
 * Drives real document windows with very large text and prints how the times compare with their
 * goals. QtTest calls the slots in the order they are declared, and they share results through
 * members: initTestCase writes the two files and makes the fixture, the measuring slots store
 * medians, and goals reads them last. A missed goal is only printed; the QVERIFY and QCOMPARE
 * checks are what can fail the run. A ratio means something only when both of its slots have run.
 */
#include "BenchTiming.h"
#include "benches.h"

#include "editor/commands/OpenSaveCommands.h"
#include "editor/windows/frmNotePad.h"
#include "support/FrameFixture.h"
#include "textbox/RichTextBox.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <map>
#include <memory>

namespace {

constexpr int LineLength = 3000000;
// Odd, so the median is a time really measured; keyInTheLine also expects one inserted character
// per run.
constexpr int Runs = 5;
constexpr int TypedKeys = 200;
constexpr int ShortLineLength = 80;

QString longLine()
{
    const QString words = QStringLiteral("The quick brown fox jumps over the lazy dog, again. ");
    QString line;
    line.reserve(LineLength + words.size());
    while (line.size() < LineLength) {
        line += words;
    }
    // 57,693 copies of the 52-character phrase make 3,000,036 characters, so this drops the last
    // 36; the reserve above leaves room for that overshoot.
    line.truncate(LineLength);
    return line;
}

// 37,500 lines of 78 characters and CR LF: 3,000,000 bytes.
QString largeDocument()
{
    const QString line = QString(78, QLatin1Char('a')) + QStringLiteral("\r\n");
    QString text;
    text.reserve(3000000);
    for (int i = 0; i < 37500; ++i) {
        text += line;
    }
    return text;
}

// Delivers events in three rounds, since handling one event can post others, such as a repaint
// after a layout. Called inside a timed function, it makes the display work count too.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Types TypedKeys characters at the end of the editor's text, each shown before the next.
void typeAtEnd(QPlainTextEdit *edit)
{
    edit->moveCursor(QTextCursor::End);
    settle();
    for (int i = 0; i < TypedKeys; ++i) {
        QTest::keyClick(edit, Qt::Key_X);
        settle();
    }
}

} // namespace

// Work on big documents, each beside a floor measured in the same run. The open of a 3,000,000
// character line and a key typed into it, beside one full layout of that line by QTextLayout (goal
// for the open: within 1.5 layouts); TypedKeys keys typed at the end of a 3 MB document, past the
// right edge, beside a bare QPlainTextEdit doing the same (goal: no slower).
class EditingBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneLayoutOfTheLine();
    void openTheLine();
    void keyInTheLine();
    void typingFloor();
    void typingPastTheEdge();
    void actionInALine_data();
    void actionInALine();
    void goals();

private:
    QTemporaryDir m_dir;
    QString m_linePath;
    QString m_line;
    QString m_shortLinePath;
    // Declared after m_dir, so it is destroyed first, while the folder of the opened files still
    // exists.
    std::unique_ptr<FrameFixture> m_fixture;
    double m_layout = 0;
    double m_open = 0;
    double m_key = 0;
    double m_typingFloor = 0;
    double m_typing = 0;
    // Median ms of each action, by action name, in the long line and in the short one.
    std::map<QString, double> m_inLongLine;
    std::map<QString, double> m_inShortLine;
};

void EditingBench::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_line = longLine();
    m_linePath = m_dir.filePath(QStringLiteral("line.txt"));
    QFile file(m_linePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The text is ASCII, so bytes and characters are equal in number and textLength can be checked
    // against LineLength.
    file.write(m_line.toUtf8());
    file.close();
    m_shortLinePath = m_dir.filePath(QStringLiteral("short.txt"));
    QFile shortFile(m_shortLinePath);
    QVERIFY(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(m_line.left(ShortLineLength).toUtf8());
    shortFile.close();
    m_fixture = std::make_unique<FrameFixture>();
}

void EditingBench::oneLayoutOfTheLine()
{
    const QFont font = m_fixture->active()->Text1->font();
    m_layout = medianMs(Runs, [&] {
        QTextLayout layout(m_line, font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        // No width is set on the line, so with wrapping off endLayout fills this single line with
        // the whole text.
        layout.createLine();
        layout.endLayout();
    });
    QTest::setBenchmarkResult(m_layout, QTest::WalltimeMilliseconds);
}

void EditingBench::openTheLine()
{
    // Shared by both functions: the first opens the window within the timing, the second closes it
    // outside, so each run opens the file anew.
    frmNotePad *doc = nullptr;
    m_open = medianMs(
        Runs,
        [&] {
            doc = LoadDocFile(m_linePath);
            doc->showMaximized();
            doc->Text1->setFocus();
            settle();
        },
        [&] {
            QVERIFY(doc);
            QCOMPARE(doc->Text1->textLength(), LineLength);
            doc->unloadWithoutPrompt();
            settle();
        });
    QTest::setBenchmarkResult(m_open, QTest::WalltimeMilliseconds);
}

void EditingBench::keyInTheLine()
{
    frmNotePad *doc = LoadDocFile(m_linePath);
    QVERIFY(doc);
    doc->showMaximized();
    doc->Text1->setFocus();
    // The caret goes to 1,500,000 and is not put back between runs, so the five keys go in one
    // after another.
    doc->Text1->setSelStart(LineLength / 2);
    settle();
    m_key = medianMs(Runs, [&] {
        QTest::keyClick(doc->Text1, Qt::Key_X);
        settle();
    });
    // One character per run, 3,000,000 + 5, shows that the keys reached the editor.
    QCOMPARE(doc->Text1->textLength(), LineLength + Runs);
    doc->unloadWithoutPrompt();
    settle();
    QTest::setBenchmarkResult(m_key, QTest::WalltimeMilliseconds);
}

void EditingBench::typingFloor()
{
    const QSize size = m_fixture->active()->Text1->size();
    // Converted once, before the timing, so the floor does not pay for it.
    const QString text = RichTextBox::toQtText(largeDocument());
    // Each run times the whole life of a new widget: setup, text, show, keys and destruction.
    // typingPastTheEdge takes the same steps, so the two medians can be divided.
    m_typingFloor = medianMs(Runs, [&] {
        QPlainTextEdit edit;
        edit.setLineWrapMode(QPlainTextEdit::NoWrap);
        edit.setFont(m_fixture->active()->Text1->font());
        edit.resize(size);
        edit.setPlainText(text);
        edit.show();
        typeAtEnd(&edit);
    });
    QTest::setBenchmarkResult(m_typingFloor, QTest::WalltimeMilliseconds);
}

void EditingBench::typingPastTheEdge()
{
    const QSize size = m_fixture->active()->Text1->size();
    const QString text = largeDocument();
    m_typing = medianMs(Runs, [&] {
        RichTextBox edit;
        edit.setFont(m_fixture->active()->Text1->font());
        edit.resize(size);
        edit.setText(text);
        edit.show();
        typeAtEnd(&edit);
    });
    QTest::setBenchmarkResult(m_typing, QTest::WalltimeMilliseconds);
}

// One key or caret move from the middle of a line, until shown, in the long line and in an
// 80-character one, both opened as files.
void EditingBench::actionInALine_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("longLine");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    const struct
    {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
    } actions[] = {
        { "key", Qt::Key_X, Qt::NoModifier },
        { "Home", Qt::Key_Home, Qt::NoModifier },
        { "End", Qt::Key_End, Qt::NoModifier },
        { "Left", Qt::Key_Left, Qt::NoModifier },
        { "Right", Qt::Key_Right, Qt::NoModifier },
        { "Shift+Right", Qt::Key_Right, Qt::ShiftModifier },
    };
    // Six actions with two lines each give 12 rows, for example "Home in the long line". The plain
    // action name goes in as data because goals pairs the long and short results by it.
    for (const auto &action : actions) {
        for (const bool longLine : { true, false }) {
            const QString row
                = QStringLiteral("%1 in the %2 line")
                      .arg(QLatin1String(action.name),
                          longLine ? QStringLiteral("long") : QStringLiteral("short"));
            QTest::newRow(qPrintable(row))
                << QString::fromLatin1(action.name) << longLine << action.key << action.modifiers;
        }
    }
}

void EditingBench::actionInALine()
{
    QFETCH(QString, action);
    QFETCH(bool, longLine);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    frmNotePad *doc = LoadDocFile(longLine ? m_linePath : m_shortLinePath);
    QVERIFY(doc);
    doc->showMaximized();
    doc->Text1->setFocus();
    const int middle = (longLine ? LineLength : ShortLineLength) / 2;
    // Runs after each timed action, so moving back is not timed. Without it the second End would
    // start at the end of the line and have nowhere to go.
    const auto toMiddle = [&] {
        doc->Text1->setSelStart(middle);
        settle();
    };
    // medianMs calls it only after a run, so the first run needs this call.
    toMiddle();
    const double ms = medianMs(
        Runs,
        [&] {
            QTest::keyClick(doc->Text1, Qt::Key(key), modifiers);
            settle();
        },
        toMiddle);
    (longLine ? m_inLongLine : m_inShortLine)[action] = ms;
    doc->unloadWithoutPrompt();
    settle();
    QTest::setBenchmarkResult(ms, QTest::WalltimeMilliseconds);
}

void EditingBench::goals()
{
    for (const auto &[action, inLong] : m_inLongLine) {
        const double inShort = m_inShortLine[action];
        // The lower bound keeps the division finite when the short time is 0, as it is for an
        // action missing from that map. 6 ms against 2.5 ms gives 2.4.
        const double ratio = inLong / qMax(inShort, 0.001);
        // The ratio alone is not enough for key: 120 ms against 60 ms is 2 times, but misses the
        // 100 ms limit.
        const bool held = ratio <= 3 && (action != QLatin1String("key") || inLong <= 100);
        qInfo("%s: %.1f ms in the %d-character line, %.2f ms in the %d-character one: %.1f times "
              "(goal 3%s): %s",
            qPrintable(action), inLong, LineLength, inShort, ShortLineLength, ratio,
            action == QLatin1String("key") ? ", and 100 ms" : "", held ? "holds" : "missed");
    }
    qInfo("open of the long line %.0f ms, one layout of it %.0f ms: %.2f layouts (goal 1.5): %s",
        m_open, m_layout, m_open / m_layout, m_open <= 1.5 * m_layout ? "holds" : "missed");
    qInfo("key in the long line %.0f ms: %.2f layouts", m_key, m_key / m_layout);
    qInfo("%d keys past the right edge %.0f ms, bare QPlainTextEdit %.0f ms: %.2f times (goal 1)",
        TypedKeys, m_typing, m_typingFloor, m_typing / m_typingFloor);
}

QObject *createEditingBench()
{
    return new EditingBench;
}

#include "bench_editing.moc"
