#include "support/ExactText.h"
#include "support/TwoEditors.h"
#include "textbox/RichTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

// The editor's text on a real X server: the selection clipboard, the middle button and drag and
// drop, which the offscreen platform doesn't have.
namespace {

// Qt's length of the program's text: one break for each CR LF.
int qtLength(const QString &text)
{
    return int(text.size() - text.count(QStringLiteral("\r\n")));
}

} // namespace

class TestDesktopRichTextBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void selectionAndMiddleButtonCarryTextExactly();
    void dragAndDropCarriesTextExactly_data();
    void dragAndDropCarriesTextExactly();
};

void TestDesktopRichTextBox::initTestCase()
{
    QVERIFY(QGuiApplication::clipboard()->supportsSelection());
}

void TestDesktopRichTextBox::selectionAndMiddleButtonCarryTextExactly()
{
    TwoEditors editors;
    editors.left.setText("[" + ExactText + "]");
    editors.right.setText(QStringLiteral("<>"));
    editors.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editors.window));
    QWindow *window = editors.window.windowHandle();

    // Selected with the mouse, the text is the selection.
    const QPoint from = placeOf(&editors.left, 1);
    const QPoint to = placeOf(&editors.left, 1 + qtLength(ExactText));
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    QCOMPARE(editors.left.SelText(), ExactText);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection), ExactText);

    // The middle button puts it in where it clicks.
    QTest::mouseClick(window, Qt::MiddleButton, {}, placeOf(&editors.right, 1));
    QCOMPARE(editors.right.Text(), "<" + ExactText + ">");
    QCOMPARE(editors.left.Text(), "[" + ExactText + "]");

    // So does exact text another program selected.
    editors.right.setText(QStringLiteral("<>"));
    QGuiApplication::clipboard()->setText("(" + ExactText + ")", QClipboard::Selection);
    QTest::mouseClick(window, Qt::MiddleButton, {}, placeOf(&editors.right, 1));
    QCOMPARE(editors.right.Text(), "<(" + ExactText + ")>");
}

void TestDesktopRichTextBox::dragAndDropCarriesTextExactly_data()
{
    QTest::addColumn<bool>("withinOneEditor");
    QTest::newRow("to another editor") << false;
    QTest::newRow("within one editor") << true;
}

void TestDesktopRichTextBox::dragAndDropCarriesTextExactly()
{
    QFETCH(bool, withinOneEditor);
    TwoEditors editors;
    editors.left.setText("[" + ExactText + "]<>");
    editors.right.setText(QStringLiteral("<>"));
    editors.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editors.window));
    QWindow *window = editors.window.windowHandle();
    editors.left.setSelStart(1);
    editors.left.setSelLength(ExactText.size());

    RichTextBox *target = withinOneEditor ? &editors.left : &editors.right;
    const int targetPosition = withinOneEditor ? qtLength(ExactText) + 3 : 1;
    const QPoint start = placeOf(&editors.left, 2);
    const QPoint drop = placeOf(target, targetPosition);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // The drag runs its own event loop from the move that starts it: the hand moves on from inside.
    QTimer::singleShot(0, [window, drop] {
        QTest::mouseMove(window, drop - QPoint(1, 0));
        QTest::mouseMove(window, drop);
        QTest::mouseRelease(window, Qt::LeftButton, {}, drop);
    });
    QTest::mouseMove(window, start + QPoint(QApplication::startDragDistance() + 5, 0));

    if (withinOneEditor) {
        QTRY_COMPARE(editors.left.Text(), "[]<" + ExactText + ">");
    } else {
        QTRY_COMPARE(editors.right.Text(), "<" + ExactText + ">");
        QCOMPARE(editors.left.Text(), QStringLiteral("[]<>"));
    }
}

QTEST_MAIN(TestDesktopRichTextBox)
#include "tst_DesktopRichTextBox.moc"
