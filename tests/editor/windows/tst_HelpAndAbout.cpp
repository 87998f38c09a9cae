/*
 * Checks that F1 and the help menu items ask for the help contents, and that the about box hides
 * the frame until it is closed. The fixture's scripted dialogs record the help requests, and the
 * F1 test then opens the help file itself to see that the topic exists. Both features are tried
 * from the frame and from a document window.
 */
#include "editor/rules/AppState.h"
#include "editor/windows/about.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "platform/HelpWindow.h"
#include "support/FrameFixture.h"
#include "textbox/RichTextBox.h"

#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <QToolButton>

namespace {

// Searches the application's top-level windows for a visible box and gives null when there is
// none; a box that is closed but not yet deleted is passed over.
about *openAboutBox()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<about *>(window); box && box->isVisible()) {
            return box;
        }
    }
    return nullptr;
}

} // namespace

class TestHelpAndAbout : public QObject
{
    Q_OBJECT

private slots:
    void f1ShowsTheContents_data();
    void f1ShowsTheContents();
    void helpFromTheMenus_data();
    void helpFromTheMenus();
    void aboutHidesTheFrameUntilClosed_data();
    void aboutHidesTheFrameUntilClosed();
};

void TestHelpAndAbout::f1ShowsTheContents_data()
{
    QTest::addColumn<bool>("withDocument");
    QTest::newRow("document window") << true;
    QTest::newRow("frame, every window closed") << false;
}

void TestHelpAndAbout::f1ShowsTheContents()
{
    QFETCH(bool, withDocument);
    FrameFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.frame()));
    QWidget *target = nullptr;
    if (withDocument) {
        target = f.active()->Text1;
    } else {
        // With its document closed, the frame needs a focused widget of its own to receive F1.
        f.active()->close();
        target = f.frame()->SSCommand2;
    }
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);

    QTest::keyClick(target, Qt::Key_F1);

    QCOMPARE(f.dialogs.helps().size(), 1);
    // In a recorded help request, text is the topic and title is the path of the help file.
    const ScriptedDialogs::Question help = f.dialogs.helps().first();
    QCOMPARE(help.text, QStringLiteral("CONTENTS"));
    QCOMPARE(help.title, appState().HelpPath);
    const CommonDialog &dialog = f.frame()->CMDialog1;
    QCOMPARE(dialog.HelpFile, appState().HelpPath);
    QCOMPARE(dialog.HelpCommand, 257);
    QCOMPARE(dialog.HelpKey, QStringLiteral("CONTENTS"));

    // The help file installed beside the program has that topic.
    HelpWindow *window = HelpWindow::open(dialog.HelpFile, dialog.HelpKey);
    QVERIFY(window->showsTopic());
    window->close();
}

void TestHelpAndAbout::helpFromTheMenus_data()
{
    QTest::addColumn<bool>("frame");
    QTest::newRow("Tarnwick Help of the frame") << true;
    QTest::newRow("Tarnwick Help of a document window") << false;
}

void TestHelpAndAbout::helpFromTheMenus()
{
    QFETCH(bool, frame);
    FrameFixture f;
    if (frame) {
        FrameFixture::choose(f.frame(), "TarnwickHelp");
    } else {
        FrameFixture::choose(f.active(), "TWHelp");
    }
    QCOMPARE(f.dialogs.helps().size(), 1);
    QCOMPARE(f.dialogs.helps().first().text, QStringLiteral("CONTENTS"));
    QCOMPARE(f.dialogs.helps().first().title, appState().HelpPath);
}

void TestHelpAndAbout::aboutHidesTheFrameUntilClosed_data()
{
    QTest::addColumn<bool>("fromFrame");
    QTest::newRow("About Tarnwick of the frame") << true;
    QTest::newRow("About Tarnwick of a document window") << false;
}

void TestHelpAndAbout::aboutHidesTheFrameUntilClosed()
{
    QFETCH(bool, fromFrame);
    FrameFixture f;
    // The button adds a second document, so that one can be minimised and the other maximised.
    f.frame()->SSCommand2->click();
    frmNotePad *first = f.documents().first();
    frmNotePad *second = f.active();
    second->Text1->setText(QStringLiteral("kept"));
    first->showMinimized();
    f.frame()->showDocWindow(second);
    second->showMaximized();
    // Read once the second document is maximised, as Qt can add a maximised subwindow's title to
    // that of its main window.
    const QString title = f.frame()->windowTitle();

    FrameFixture::choose(fromFrame ? static_cast<QObject *>(f.frame()) : second,
        fromFrame ? "AboutMenu" : "AboutTW");

    // A QPointer turns null when the box is deleted, which the test waits for below.
    QPointer<about> box = openAboutBox();
    QVERIFY(box);
    QVERIFY(!f.frame()->isVisible());
    // The counter stays at 0 until the first tick of the timer raises it to 1.
    QCOMPARE(box->pictureCounter(), 0);
    QTRY_COMPARE(box->pictureCounter(), 1);

    box->close();
    // The frame has to be back as soon as close() returns; the deletion of the box may come later,
    // from the event loop.
    QVERIFY(f.frame()->isVisible());
    QTRY_VERIFY(box.isNull());
    QCOMPARE(f.frame()->windowTitle(), title);
    QCOMPARE(f.documents(), (QList<frmNotePad *> { first, second }));
    QCOMPARE(f.active(), second);
    QCOMPARE(f.frame()->clientArea()->currentSubWindow(), second);
    QVERIFY(second->isMaximized());
    QVERIFY(first->isMinimized());
    QCOMPARE(second->Text1->Text(), QStringLiteral("kept"));
}

QTEST_MAIN(TestHelpAndAbout)
#include "tst_HelpAndAbout.moc"
