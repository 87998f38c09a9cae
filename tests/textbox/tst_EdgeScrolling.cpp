/*
 * Sends keys to a shown editor and checks how far the view moves sideways, where the caret stands
 * and how often the scroll bars repaint; the rounding of the width is checked by table, without an
 * editor. Scrolling and painting can wait in the event queue, so settle() has to run between a key
 * and the values read after it. The tests share no state: each that needs an editor builds its
 * own.
 */
#include "textbox/EdgeScrolling.h"
#include "textbox/EditorLayout.h"
#include "textbox/RichTextBox.h"

#include <QScrollBar>
#include <QTest>

namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++count;
        }
        // False passes the event on, so the widget still paints while it is counted.
        return false;
    }
};

// Lets every waiting event run, paints included.
void settle()
{
    // Handling one event can post another, as a new layout asks for a repaint. The rounds are a
    // fixed number, not a wait for an empty queue.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The last line ends in CR LF too, so the text closes with an empty line, and typing at its end
// fills a new line.
QString lines(int count, int columns)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QString(columns, QLatin1Char('a')) + QStringLiteral("\r\n");
    }
    return text;
}

} // namespace

class TestEdgeScrolling : public QObject
{
    Q_OBJECT

private slots:
    void grownWidth_data();
    void grownWidth();
    void typingPastTheEdgeStepsAThird_data();
    void typingPastTheEdgeStepsAThird();
    void scrollBarsStayStillWhileALineGrows();
    void caretKeysStillScrollByThemselves();
};

void TestEdgeScrolling::grownWidth_data()
{
    QTest::addColumn<int>("exact");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("rounded");
    // The result is the whole steps that cover the width, plus one spare: 100 needs one step and
    // gives 200, 101 needs two and gives 300. Zero and less give the spare step alone.
    QTest::newRow("nothing") << 0 << 100 << 100;
    QTest::newRow("negative") << -5 << 100 << 100;
    QTest::newRow("one pixel") << 1 << 100 << 200;
    QTest::newRow("just under a step") << 99 << 100 << 200;
    QTest::newRow("a whole step") << 100 << 100 << 200;
    QTest::newRow("just over a step") << 101 << 100 << 300;
    QTest::newRow("step of one") << 7 << 1 << 8;
}

void TestEdgeScrolling::grownWidth()
{
    QFETCH(int, exact);
    QFETCH(int, step);
    QFETCH(int, rounded);
    QCOMPARE(EditorLayout::steppedWidth(exact, step), rounded);
}

void TestEdgeScrolling::typingPastTheEdgeStepsAThird_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("keys");
    QTest::newRow("new last line") << lines(300, 20) << 150;
    QTest::newRow("widest line grows") << lines(300, 60) << 150;
    QTest::newRow("one line") << QString(40, QLatin1Char('b')) << 150;
}

void TestEdgeScrolling::typingPastTheEdgeStepsAThird()
{
    QFETCH(QString, text);
    QFETCH(int, keys);
    RichTextBox box;
    box.resize(300, 200);
    box.setText(text);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setSelStart(box.textLength());
    settle();
    QScrollBar *bar = box.horizontalScrollBar();
    const int step = box.viewport()->width() / 3;
    int steps = 0;
    int lastValue = bar->value();

    for (int i = 0; i < keys; ++i) {
        QTest::keyClick(&box, Qt::Key_X);
        settle();
        // The caret is always in view, and the text moves only by steps (the editor may set the
        // caret a pixel off).
        const QRect caret = box.cursorRect();
        QVERIFY2(caret.left() >= 0 && caret.right() <= box.viewport()->width(),
            qPrintable(QStringLiteral("key %1").arg(i)));
        if (bar->value() != lastValue) {
            // The sign counts: with a step of 90, going from 180 to 271 passes, while going back
            // from 180 to 90 fails.
            QVERIFY2(qAbs(bar->value() - lastValue - step) <= 2,
                qPrintable(QStringLiteral("%1 to %2").arg(lastValue).arg(bar->value())));
            lastValue = bar->value();
            ++steps;
        }
    }

    QVERIFY(steps > 0);
    QVERIFY(steps < keys / 10);
    QVERIFY(box.Text().endsWith(QString(keys, QLatin1Char('x'))));
}

void TestEdgeScrolling::scrollBarsStayStillWhileALineGrows()
{
    RichTextBox box;
    box.resize(300, 200);
    box.setText(lines(300, 60));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The text's last two characters are CR LF, so the caret goes to the end of the last line that
    // has text.
    box.setSelStart(box.textLength() - 2);
    // These keys lengthen the line before the counters exist, so the paints they cause aren't
    // counted.
    QTest::keyClicks(&box, QString(60, QLatin1Char('x')));
    settle();
    PaintCounter horizontal(box.horizontalScrollBar());
    PaintCounter vertical(box.verticalScrollBar());
    const int keys = 100;

    for (int i = 0; i < keys; ++i) {
        QTest::keyClick(&box, Qt::Key_X);
        settle();
    }

    QVERIFY2(horizontal.count < keys / 5, qPrintable(QString::number(horizontal.count)));
    QVERIFY2(vertical.count < keys / 5, qPrintable(QString::number(vertical.count)));
}

void TestEdgeScrolling::caretKeysStillScrollByThemselves()
{
    RichTextBox box;
    box.resize(300, 200);
    box.setText(QString(400, QLatin1Char('c')));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    settle();
    QCOMPARE(box.horizontalScrollBar()->value(), 0);

    QTest::keyClick(&box, Qt::Key_End);
    settle();
    QVERIFY(box.horizontalScrollBar()->value() > 0);
    QVERIFY(box.cursorRect().right() <= box.viewport()->width());
    QTest::keyClick(&box, Qt::Key_Home);
    settle();
    QCOMPARE(box.horizontalScrollBar()->value(), 0);
}

QTEST_MAIN(TestEdgeScrolling)
#include "tst_EdgeScrolling.moc"
