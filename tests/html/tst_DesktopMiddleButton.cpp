#include "HtmlTestHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

// The middle button on a real X server, where it pastes the selection. Nothing owns the selection
// on this fresh server, so it holds no format at all: a click must leave the text as it was, and
// pop up no menu.
class TestDesktopMiddleButton : public QObject
{
    Q_OBJECT

private slots:
    void clickWithNoSelectionChangesNothing_data();
    void clickWithNoSelectionChangesNothing();
};

void TestDesktopMiddleButton::clickWithNoSelectionChangesNothing_data()
{
    QTest::addColumn<bool>("fontInsert"); // Font Insert's text box, else the document's editor
    QTest::newRow("HTML document") << false;
    QTest::newRow("Font Insert's text box") << true;
}

void TestDesktopMiddleButton::clickWithNoSelectionChangesNothing()
{
    QFETCH(bool, fontInsert);
    QVERIFY(QGuiApplication::clipboard()->supportsSelection());
    QVERIFY(QGuiApplication::clipboard()->mimeData(QClipboard::Selection)->formats().isEmpty());
    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->setCaption(QStringLiteral("Untitled.HTML"));
    doc->Text1->setText(QStringLiteral("kept"));
    QPlainTextEdit *box = doc->Text1;
    if (fontInsert) {
        auto *dialog = qobject_cast<Fnt *>(openTagDialog(f, QStringLiteral("Fnt")));
        QVERIFY(dialog);
        box = dialog->Text2;
        box->setPlainText(QStringLiteral("kept"));
    }
    QVERIFY(QTest::qWaitForWindowExposed(box->window()));

    QTest::mouseClick(box->viewport(), Qt::MiddleButton, {}, QPoint(10, 10));
    QApplication::processEvents();

    QCOMPARE(box->toPlainText(), QStringLiteral("kept"));
    QVERIFY(!QApplication::activePopupWidget());
}

QTEST_MAIN(TestDesktopMiddleButton)
#include "tst_DesktopMiddleButton.moc"
