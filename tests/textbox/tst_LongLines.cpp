#include "textbox/EditorLayout.h"
#include "textbox/LongLines.h"
#include "textbox/RichTextBox.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

namespace {

QString longLine(int length = LongLineLength + 1)
{
    return QString(length, QLatin1Char('w'));
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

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
}

void TestLongLines::longLinesKeepTheirGlyphs_data()
{
    QTest::addColumn<QString>("text");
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
    QCOMPARE(box.document()->blockCount(), kept.size());
    for (int i = 0; i < kept.size(); ++i) {
        QCOMPARE(box.document()->findBlockByNumber(i).layout()->cacheEnabled(), kept.at(i));
    }

    // A line that grows past the length by typing keeps its glyphs from then on.
    box.setText(longLine(LongLineLength - 1));
    QVERIFY(!box.document()->firstBlock().layout()->cacheEnabled());
    box.setSelStart(0);
    box.setSelText(QStringLiteral("xyz"));
    QVERIFY(box.document()->firstBlock().layout()->cacheEnabled());
}

void TestLongLines::newWidthLeavesBigDocumentLaidOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("long line") << longLine();
    QString lines;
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
    QStyleHints *hints = QGuiApplication::styleHints();
    const int blink = hints->cursorFlashTime();
    QVERIFY(blink > 0);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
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
    box.setText(longLine(2 * LongLineLength + 2));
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

QTEST_MAIN(TestLongLines)
#include "tst_LongLines.moc"
