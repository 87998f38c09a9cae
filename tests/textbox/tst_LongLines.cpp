/*
 * Checks how the editor copes with lines longer than LongLineLength: it finds them, keeps their
 * glyphs, leaves big documents laid out when the width changes, holds the caret still and draws
 * only the part that shows. Such a line is held either in joined pieces or, with tabs or
 * right-to-left text, whole in one block, so the tests choose their text, or fill the document
 * directly, to get the form they need. Widget tests show the box first and let waiting events run
 * before they read layouts or scroll bars. Drawing is compared with Qt's own editor and then
 * measured with a device that counts characters.
 */
#include "support/PieceFixtures.h"
#include "textbox/EditorLayout.h"
#include "textbox/LineJoins.h"
#include "textbox/LongLines.h"
#include "textbox/RichTextBox.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

namespace {

// One character over LongLineLength is the shortest line that counts as long, so the default sits
// right at the limit.
QString longLine(int length = LongLineLength + 1)
{
    return QString(length, QLatin1Char('w'));
}

void settle()
{
    // An event can post further ones, such as a resize that leads to new scroll bar ranges and a
    // repaint, so one round may not be enough.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A paint device that keeps nothing but counts the characters of the text drawn on it.
class TextCounter : public QPaintDevice
{
public:
    explicit TextCounter(QSize size)
        : m_size(size)
    {
    }

    // The function is const while drawing has to raise the engine's count, hence the mutable
    // member.
    QPaintEngine *paintEngine() const override { return &m_engine; }
    qsizetype characters() const { return m_engine.characters; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt divides this metric by the same factor to get a fractional pixel ratio, so the
            // answer means exactly 1.
            return int(devicePixelRatioFScale());
        case PdmNumColors:
            return INT_MAX;
        default:
            // The resolutions in dots per inch come here too, and must not be zero for fonts to
            // get a size.
            return 96;
        }
    }

private:
    struct Engine : QPaintEngine
    {
        // A painter only becomes active if its engine begins with true; with false nothing would
        // be drawn or counted.
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override { }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        void drawRects(const QRectF *, int) override { }
        void drawPath(const QPainterPath &) override { }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawTextItem(const QPointF &, const QTextItem &item) override
        {
            // Counts the UTF-16 units handed to the engine, seen or not: text beyond the edges
            // counts, and text drawn twice counts twice.
            characters += item.text().size();
        }
        Type type() const override { return User; }

        // Not set back by begin(), so a counter adds up all the drawing done on it.
        qsizetype characters = 0;
    };

    QSize m_size;
    mutable Engine m_engine;
};

} // namespace

class TestLongLines : public QObject
{
    Q_OBJECT

private slots:
    void longLinesAreFound_data();
    void longLinesAreFound();
    void longLinesKeepTheirGlyphs_data();
    void longLinesKeepTheirGlyphs();
    void newWidthLeavesBigDocumentLaidOut_data();
    void newWidthLeavesBigDocumentLaidOut();
    void newWidthStillFitsTheScrollBars();
    void caretHoldsStillInALongLine_data();
    void caretHoldsStillInALongLine();
    void typingIntoALongLine();
    void paintDrawsTheShownPartAsQtWould_data();
    void paintDrawsTheShownPartAsQtWould();
    void breakingALongLineKeepsBothHalves();
};

void TestLongLines::longLinesAreFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("ordinary lines") << QString(100, QLatin1Char('a')) + "\r\nb" << false;
    QTest::newRow("just at the length") << longLine(LongLineLength) << false;
    QTest::newRow("one past") << longLine() << true;
    QTest::newRow("after short lines") << "a\r\nb\r\n" + longLine() << true;
    // The whole text is longer than LongLineLength but no line in it is, so adding up the
    // document's length would give the wrong answer.
    QTest::newRow("many short lines, long in all")
        << QString(LongLineLength, QLatin1Char('\n')) + "a" << false;
}

void TestLongLines::longLinesAreFound()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    RichTextBox box;
    box.setText(text);
    QCOMPARE(hasLongLine(box.document()), found);
    // Held in pieces, a line is as long as before.
    cutLongLines(box.document());
    QCOMPARE(hasLongLine(box.document()), found);
}

void TestLongLines::longLinesKeepTheirGlyphs_data()
{
    QTest::addColumn<QString>("text");
    // One entry for each line, not for each block: the pieces of a line share its entry.
    QTest::addColumn<QList<bool>>("kept");
    QTest::newRow("one long line") << longLine() << QList<bool> { true };
    QTest::newRow("short, long, short")
        << "a\r\n" + longLine() + "\r\nb" << QList<bool> { false, true, false };
    QTest::newRow("short only") << "a\r\nb" << QList<bool> { false, false };
}

void TestLongLines::longLinesKeepTheirGlyphs()
{
    QFETCH(QString, text);
    QFETCH(QList<bool>, kept);
    RichTextBox box;
    box.setText(text);
    QCOMPARE(box.document()->lineCount(), kept.size());
    // Every piece of a line held in pieces.
    int line = -1;
    // The first block isn't joined, so it takes the number from -1 to 0. A joined block leaves the
    // number alone and is checked against its line's entry.
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
        line += isJoined(block) ? 0 : 1;
        QCOMPARE(block.layout()->cacheEnabled(), kept.at(line));
    }

    // A line that grows past the length by typing keeps its glyphs from then on. With a tab it is
    // held whole.
    box.setText(longLine(LongLineLength - 2) + "\t");
    QVERIFY(!box.document()->firstBlock().layout()->cacheEnabled());
    box.setSelStart(0);
    // The line was one short of LongLineLength, tab included. Three more characters take it two
    // past the length.
    box.setSelText(QStringLiteral("xyz"));
    QVERIFY(box.document()->firstBlock().layout()->cacheEnabled());
}

void TestLongLines::newWidthLeavesBigDocumentLaidOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("long line") << longLine();
    QString lines;
    // Big by its total alone, as no line in it is long. It has to be left laid out like the one
    // with a long line.
    while (lines.size() <= 2 * LongLineLength) {
        lines += QStringLiteral("a short line\r\n");
    }
    QTest::newRow("many short lines") << lines;
}

void TestLongLines::newWidthLeavesBigDocumentLaidOut()
{
    QFETCH(QString, text);
    RichTextBox box;
    box.resize(300, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setText(text);
    settle();
    // A layout made for another width would have a line of that width.
    QTextLayout *layout = box.document()->firstBlock().layout();
    QCOMPARE(layout->lineCount(), 1);
    // The line's width is what the layout was given to fill, the natural width is what the text
    // takes up. The first would follow a new layout even where the text stays the same.
    const qreal lineWidth = layout->lineAt(0).width();
    const qreal textWidth = layout->lineAt(0).naturalTextWidth();

    box.resize(500, 200);
    settle();
    QCOMPARE(layout->lineCount(), 1);
    QCOMPARE(layout->lineAt(0).width(), lineWidth);
    QCOMPARE(layout->lineAt(0).naturalTextWidth(), textWidth);

    // A small document is laid out again for the new width, as Qt does.
    box.setText(QStringLiteral("short"));
    settle();
    const qreal shortWidth = box.document()->firstBlock().layout()->lineAt(0).width();
    box.resize(400, 200);
    settle();
    QVERIFY(box.document()->firstBlock().layout()->lineAt(0).width() != shortWidth);
}

void TestLongLines::newWidthStillFitsTheScrollBars()
{
    RichTextBox box;
    box.resize(300, 200);
    box.setText(longLine());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    settle();
    const int before = box.horizontalScrollBar()->maximum();
    QVERIFY(before > 0);

    box.resize(600, 200);
    settle();

    // The layouts stay as they are, but the ranges must still follow the view: a wider page, and
    // so less left to scroll.
    QCOMPARE(box.horizontalScrollBar()->pageStep(), box.viewport()->width());
    QVERIFY(box.horizontalScrollBar()->maximum() < before);
}

void TestLongLines::caretHoldsStillInALongLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("held");
    QTest::newRow("long line") << "a\r\n" + longLine() << true;
    QTest::newRow("ordinary lines") << QStringLiteral("a\r\nb") << false;
}

void TestLongLines::caretHoldsStillInALongLine()
{
    QFETCH(QString, text);
    QFETCH(bool, held);
    // The flash time belongs to the whole application, so a box that changes it has to give it
    // back, or the carets of other widgets would stop blinking too.
    QStyleHints *hints = QGuiApplication::styleHints();
    const int blink = hints->cursorFlashTime();
    // With a flash time of 0 from the start, a held caret couldn't be told from an ordinary one.
    QVERIFY(blink > 0);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // Made with new because the test deletes it before the window goes. The layout makes the
    // window its parent, and deleting it takes it off the window's children, so it isn't deleted
    // twice.
    auto *box = new RichTextBox;
    auto *other = new QLineEdit;
    layout->addWidget(box);
    layout->addWidget(other);
    box->setText(text);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(hints->cursorFlashTime(), held ? 0 : blink);

    // Elsewhere the caret blinks as before.
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(hints->cursorFlashTime(), blink);

    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    // Deleted while it has the focus: the blinking has to come back then as well, not just when
    // the focus moves on.
    delete box;
    QCOMPARE(hints->cursorFlashTime(), blink);
}

void TestLongLines::typingIntoALongLine()
{
    RichTextBox box;
    box.resize(300, 200);
    const QString line = longLine();
    box.setText("a\r\n" + line + "\r\nb");
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The first line takes 3 program positions, "a", CR and LF, so this is 5000 characters into
    // the long line.
    box.setSelStart(3 + 5000);

    QTest::keyClicks(&box, QStringLiteral("xy"));
    settle();

    QCOMPARE(box.SelStart(), 3 + 5002);
    QCOMPARE(box.Text(), "a\r\n" + line.left(5000) + "xy" + line.mid(5000) + "\r\nb");
    QVERIFY(box.document()->findBlockByNumber(1).layout()->cacheEnabled());
}

void TestLongLines::breakingALongLineKeepsBothHalves()
{
    RichTextBox box;
    box.resize(300, 200);
    // With a tab it is held whole.
    box.setText(longLine(2 * LongLineLength + 1) + "\t");
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setSelStart(LongLineLength + 1);

    QTest::keyClick(&box, Qt::Key_Return);
    settle();

    QCOMPARE(box.document()->blockCount(), 2);
    QVERIFY(box.document()->findBlockByNumber(0).layout()->cacheEnabled());
    // The text after the break is a new block: it keeps its glyphs too.
    QVERIFY(box.document()->findBlockByNumber(1).layout()->cacheEnabled());
}

void TestLongLines::paintDrawsTheShownPartAsQtWould_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("scrolled"); // part of the horizontal range
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    // True where more than the shown part may be drawn, which lifts the limit on the counted
    // characters. The next column says how the box holds the line, not what should be drawn.
    QTest::addColumn<bool>("wholeLine");
    QTest::addColumn<bool>("inPieces");

    const int length = 3 * LongLineLength;
    const QString words = QStringLiteral("lorem ipsum <b>dolor</b> sit amet, ");
    QString text;
    while (text.size() < length) {
        text += words;
    }
    text.truncate(length);
    QString tabbed = text;
    for (int i = 7; i < length; i += 101) {
        tabbed[i] = QLatin1Char('\t');
    }
    const auto mixedWith = [&](const QString &others) {
        QString mixed = text;
        // Overwrites as many characters as it puts in, so the line keeps its length and positions
        // such as the middle stay valid for each row.
        for (int i = 11; i + others.size() < length; i += 97) {
            mixed.replace(i, others.size(), others);
        }
        return mixed;
    };
    const int middle = length / 2;
    QTest::newRow("at the start") << text << 0.0 << 0 << 0 << false << false;
    QTest::newRow("in the middle") << text << 0.5 << 0 << 0 << false << false;
    QTest::newRow("at the end") << text << 1.0 << 0 << 0 << false << false;
    // Starts 2000 characters before the middle and ends 2000 after it, so both ends lie outside
    // the view and all the line's text in it is selected.
    QTest::newRow("selection across the shown part")
        << text << 0.5 << middle - 2000 << 4000 << false << false;
    QTest::newRow("selection from the middle") << text << 0.5 << middle + 3 << 5 << false << false;
    // Ten characters of the line, its CR LF and one character of the next line make 13.
    QTest::newRow("selection with the line end")
        << text << 1.0 << length - 10 << 13 << false << false;
    QTest::newRow("tabs") << tabbed << 0.5 << middle << 30 << false << false;
    QTest::newRow("other scripts")
        << mixedWith(QStringLiteral("\u65e5\u672c\u8a9e \u0391\u03b8\u03ae\u03bd\u03b1 ")) << 0.5
        << middle << 30 << false << false;
    QTest::newRow("right to left")
        << mixedWith(QStringLiteral("\u0627\u0644\u0639\u0631\u0628\u064a\u0629 ")) << 0.5 << middle
        << 30 << true << false;
    // Pieces of a line shorter than a long one, each drawn as part of a long line: the pieces'
    // kerning at their cuts differs from Qt's own past that.
    const QString shorter = text.left(15000);
    QTest::newRow("in pieces, in the middle") << shorter << 0.5 << 0 << 0 << false << true;
    QTest::newRow("in pieces, selection across a join")
        << shorter << 0.35 << 4000 << 2000 << false << true;
}

void TestLongLines::paintDrawsTheShownPartAsQtWould()
{
    QFETCH(QString, line);
    QFETCH(double, scrolled);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(bool, wholeLine);
    QFETCH(bool, inPieces);
    const QString after = QStringLiteral("next line");

    RichTextBox box;
    box.resize(400, 120);
    if (inPieces) {
        box.setText(line + "\r\n" + after);
        // Two lines held whole would be two blocks, so a third shows that the long line is in
        // pieces.
        QVERIFY(box.document()->blockCount() > 2);
    } else {
        // Held whole, as a line with tabs or right-to-left text is; the editor's loading would cut
        // the others.
        box.document()->setPlainText(RichTextBox::toQtText(line + "\r\n" + after));
    }
    box.setSelStart(selStart);
    box.setSelLength(selLength);
    // Qt's own editor with the same text, selection and scrolling draws the whole line.
    QPlainTextEdit plain;
    plain.setFrameShape(QFrame::NoFrame);
    plain.setLineWrapMode(QPlainTextEdit::NoWrap);
    plain.setFont(box.font());
    plain.resize(box.size());
    plain.setPlainText(line + "\n" + after);
    QTextCursor selection(plain.document());
    selection.setPosition(selStart);
    selection.setPosition(
        qMin(selStart + selLength - 1, int(line.size()) + 1), QTextCursor::KeepAnchor);
    plain.setTextCursor(selection);
    box.show();
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    const int x = int(scrolled * plain.horizontalScrollBar()->maximum());
    plain.horizontalScrollBar()->setValue(x);
    // A scroll bar clips a value beyond its maximum. Raising the maximum where it is smaller lets
    // both editors show the same place.
    box.horizontalScrollBar()->setMaximum(qMax(box.horizontalScrollBar()->maximum(), x));
    box.horizontalScrollBar()->setValue(x);
    settle();
    QCOMPARE(box.horizontalScrollBar()->value(), plain.horizontalScrollBar()->value());

    // The same picture, but that Qt's own drawing of so long a line may put a selection's end a
    // character off, and the editor's width counts in steps, which shows more of a selected line
    // end at the right edge.
    const QImage shown = box.viewport()->grab().toImage();
    const QImage qtShown = plain.viewport()->grab().toImage();
    QCOMPARE(shown.size(), qtShown.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Each pixel that isn't equal counts, however small the difference, and at most half a
            // percent may differ: 200 in a view of 400 by 100.
            differing += shown.pixel(x, y) != qtShown.pixel(x, y);
        }
    }
    QVERIFY2(
        differing <= shown.width() * shown.height() / 200, qPrintable(QString::number(differing)));

    // Only what the width shows is drawn, not the whole line, but where right-to-left text shows.
    TextCounter counter(box.viewport()->size());
    // Paints the same view once more, this time on the counting device instead of into a picture.
    box.viewport()->render(&counter);
    // Without this, a view that draws no text at all would pass the upper limit below.
    QVERIFY(counter.characters() > 0);
    if (!wholeLine) {
        QVERIFY2(counter.characters() < 1000, qPrintable(QString::number(counter.characters())));
    }
}

QTEST_MAIN(TestLongLines)
#include "tst_LongLines.moc"
