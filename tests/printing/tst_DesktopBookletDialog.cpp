#include "BookletFrameSupport.h"

#include "platform/Geometry.h"
#include "support/DesktopWindows.h"
#include "support/TestFiles.h"
#include "support/X11Window.h"

#include <QApplication>

// The Print Booklet dialog on a real X server with openbox: which window has the keys.
class TestDesktopBookletDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void frameActivationGivesTheEditorTheKeys_data();
    void frameActivationGivesTheEditorTheKeys();
};

void TestDesktopBookletDialog::init()
{
    qunsetenv("TARNWICK_LPT1");
}

void TestDesktopBookletDialog::cleanup()
{
    resetPrintState();
}

void TestDesktopBookletDialog::frameActivationGivesTheEditorTheKeys_data()
{
    QTest::addColumn<int>("commands");
    QTest::newRow("Print Booklet") << 1;
    QTest::newRow("Print Booklet, chosen again") << 2;
}

void TestDesktopBookletDialog::frameActivationGivesTheEditorTheKeys()
{
    QFETCH(int, commands);
    QTemporaryDir dir;
    // Opened at start-up, which leaves the focus on the toolbar's New button.
    FrameFixture f(writeTestFile(dir.filePath(QStringLiteral("book.txt")), "ab"));
    QVERIFY(framed(f.frame()));
    QTRY_VERIFY(f.frame()->isActiveWindow());
    frmNotePad *doc = f.active();
    QVERIFY(doc);
    for (int i = 0; i < commands; ++i) {
        FrameFixture::choose(doc, "PrintBooklet");
    }
    QWidget *shown = dialog();
    QVERIFY(shown);
    QVERIFY(!isTopmost(shown));
    QVERIFY(framed(shown));
    QTRY_VERIFY(X11Window::isActive(shown));

    // As a click on the frame's caption bar activates it.
    QVERIFY(activated(f.frame()));
    QTRY_VERIFY(X11Window::hasInputFocus(f.frame()));
    QTRY_COMPARE(QApplication::focusWidget(), doc->Text1);
    doc->Text1->moveCursor(QTextCursor::End);
    X11Window::typeKey('c');
    QTRY_COMPARE(doc->Text1->Text(), QStringLiteral("abc"));
    // The dialog stays open beside the frame.
    QVERIFY(shown->isVisible());
}

QTEST_MAIN(TestDesktopBookletDialog)
#include "tst_DesktopBookletDialog.moc"
