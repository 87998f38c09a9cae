#include "support/PieceFixtures.h"
#include "support/TwoEditors.h"
#include "textbox/LineJoins.h"
#include "textbox/RichTextBox.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

// A line held as pieces on a real X server: drag and drop, which the offscreen platform doesn't
// have, and the keys of the X11 key bindings.
namespace {

// The joins are back and hidden: the document shows one line for each line of its text.
void verifyJoinsBack(const RichTextBox &box, int blocks)
{
    QCOMPARE(box.document()->blockCount(), blocks);
    int shown = 0;
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
        shown += block.isVisible() ? 1 : 0;
    }
    QCOMPARE(shown, int(box.Text().count(QStringLiteral("\r\n"))) + 1);
}

} // namespace

class TestDesktopPieceEdits : public QObject
{
    Q_OBJECT

private slots:
    void dragMovesSelectionAcrossJoins_data();
    void dragMovesSelectionAcrossJoins();
    void deleteToLineEndAcrossJoins();
};

void TestDesktopPieceEdits::dragMovesSelectionAcrossJoins_data()
{
    QTest::addColumn<bool>("withinOneEditor");
    QTest::newRow("to another editor") << false;
    QTest::newRow("within one editor") << true;
}

void TestDesktopPieceEdits::dragMovesSelectionAcrossJoins()
{
    QFETCH(bool, withinOneEditor);
    const QString text = QStringLiteral("<>\r\nabcdef");
    TwoEditors editors;
    editors.left.setText(text);
    // "<>\nabc|def": the second line's start at Qt position 3, the join at 6.
    splitPiece(editors.left.document(), 6);
    const int blocks = editors.left.document()->blockCount();
    editors.right.setText(QStringLiteral("<>"));
    editors.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editors.window));
    QWindow *window = editors.window.windowHandle();
    // "abcd", from the line's start across the join, the caret at the start.
    QTextCursor selection(editors.left.document());
    selection.setPosition(8);
    selection.setPosition(3, QTextCursor::KeepAnchor);
    editors.left.setTextCursor(selection);
    QCOMPARE(editors.left.SelText(), QStringLiteral("abcd"));

    RichTextBox *target = withinOneEditor ? &editors.left : &editors.right;
    const QPoint start = placeOf(&editors.left, 4);
    const QPoint drop = placeOf(target, 1);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // The drag runs its own event loop from the move that starts it: the hand moves on from inside.
    QTimer::singleShot(0, [window, drop] {
        QTest::mouseMove(window, drop - QPoint(1, 0));
        QTest::mouseMove(window, drop);
        QTest::mouseRelease(window, Qt::LeftButton, {}, drop);
    });
    QTest::mouseMove(window, start + QPoint(QApplication::startDragDistance() + 5, 0));

    const QString moved
        = withinOneEditor ? QStringLiteral("<abcd>\r\nef") : QStringLiteral("<>\r\nef");
    QTRY_COMPARE(editors.left.Text(), moved);
    if (!withinOneEditor) {
        QCOMPARE(editors.right.Text(), QStringLiteral("<abcd>"));
    }
    QCOMPARE(editors.left.document()->lineCount(), 2);

    // One step to undo, and back.
    editors.left.document()->undo();
    QCOMPARE(editors.left.Text(), text);
    verifyJoinsBack(editors.left, blocks);
    editors.left.document()->redo();
    QCOMPARE(editors.left.Text(), moved);
}

void TestDesktopPieceEdits::deleteToLineEndAcrossJoins()
{
    const QKeySequence toLineEnd(QKeySequence::DeleteEndOfLine);
    if (toLineEnd.isEmpty()) {
        QSKIP("No key deletes to the line's end here");
    }
    const QString text = QStringLiteral("lorem ipsum dolor\r\nsit");
    RichTextBox box;
    box.setText(text);
    splitPiece(box.document(), 8);
    splitPiece(box.document(), 13);
    const int blocks = box.document()->blockCount();
    box.setSelStart(3);
    QPlainTextEdit plain;
    plain.setPlainText(RichTextBox::toQtText(text));
    QTextCursor caret(plain.document());
    caret.setPosition(3);
    plain.setTextCursor(caret);
    QTest::keySequence(&plain, toLineEnd);
    const QString expected = plain.toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QCOMPARE(expected, QStringLiteral("lor\r\nsit"));

    QTest::keySequence(&box, toLineEnd);
    QCOMPARE(box.Text(), expected);
    QCOMPARE(box.SelStart(), 3);
    QCOMPARE(box.SelLength(), 0);
    box.document()->undo();
    QCOMPARE(box.Text(), text);
    verifyJoinsBack(box, blocks);
    box.document()->redo();
    QCOMPARE(box.Text(), expected);
}

QTEST_MAIN(TestDesktopPieceEdits)
#include "tst_DesktopPieceEdits.moc"
