/*
 * Drives the main frame and its document windows through menu items, toolbar buttons, keys and
 * direct calls, then compares captions, slots, focus and geometry. Each test builds its own
 * FrameFixture, which starts with one untitled document in slot 1, and reads the outcome from the
 * active document, the frame's slot tables or the global appState(). Slots count from 1, while the
 * documents() list is indexed from 0. The table and state flags are qint16, with -1 for true and 0
 * for false. Tests that need keyboard focus first wait for the frame to become the active window.
 */
#include "editor/commands/DocumentCommands.h"
#include "editor/rules/AppState.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "platform/Geometry.h"
#include "support/FrameFixture.h"
#include "textbox/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// The titles keep their ampersands and their order on the bar, so an expected list has to spell
// them as in "&File". The bar is read at the moment of the call, so a test asks again after each
// change of document.
QStringList menuBarTitles(frmMDI *frame)
{
    QStringList titles;
    for (QAction *action : frame->menuBar()->actions()) {
        titles << action->text();
    }
    return titles;
}

} // namespace

// Qt Test runs these slots in the order of declaration. A slot ending in _data is not a test: it
// is called first to fill the table for the slot of the same name, which then runs once for each
// row.
class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void startUpLeavesOneUntitledDocument();
    void frameLayout();
    void toolbarButtons_data();
    void toolbarButtons();
    void newCaptionsBySlot();
    void reusedSlotStartsUnchanged();
    void tablesKeepTheirLargestSize();
    void typingSetsChanged();
    void lastWindowClosing();
    void documentButtonsComeBackWithNew();
    void menuBarFollowsTheActiveDocument();
    void newWindowsCascadeInsideTheClientArea_data();
    void newWindowsCascadeInsideTheClientArea();
    void clientAreaScrollsToAWindowOutside();
    void closingActivatesThePreviousWindow_data();
    void closingActivatesThePreviousWindow();
    void focusGoesToNewOnlyWithToolbar();
    void focusOnNewIsVisible();
    void toolbarToggleAcrossWindows();
    void rightButtonMenuByCaption_data();
    void rightButtonMenuByCaption();
    void leftButtonPopsUpNothing();
    void menuShortcutsComeBeforeTheEditor();
    void frameShortcutsOnlyWithoutDocuments();
    void activeDocumentStaysWhileToolWindowHasFocus();
    void windowListActivatesDocuments();
    void tileAndArrange();
    void arrangeIconsWrapsToARowAbove();
    void restoredWindowIsFilledByEditor();
    void closingTheFrameEndsTheProgram();
    void exitOfTheFrameEndsAtOnce();
    void exitOfADocumentClosesTheFrame();
};

void TestFrame::startUpLeavesOneUntitledDocument()
{
    FrameFixture f;
    QCOMPARE(f.documents().size(), 1);
    frmNotePad *doc = f.active();
    // A failing QVERIFY or QCOMPARE returns from the test function, so this check keeps the lines
    // below from reading through a null pointer.
    QVERIFY(doc);
    QCOMPARE(doc->Caption(), QStringLiteral("Untitled"));
    QCOMPARE(doc->slot(), 1);
    // The slot number can be read in two forms, as a number from slot() and as text from Tag(),
    // and the two have to agree.
    QCOMPARE(doc->Tag(), QStringLiteral("1"));
    QCOMPARE(f.frame()->tables().slotCount(), 1);
    QCOMPARE(f.frame()->tables().slot(1).Changed, qint16(0));
    QCOMPARE(f.frame()->windowTitle(), QStringLiteral("Tarnwick for Windows95 v1.06"));
    QCOMPARE(appState().AllDocsClosed, qint16(0));
    QVERIFY(appState().ConfigPath.endsWith(QLatin1String("/config.dat")));
    QVERIFY(appState().HelpPath.endsWith(QLatin1String("/tw.hlp")));
    QVERIFY(appState().DictionaryPath.endsWith(QLatin1String("/tw_spell.dat")));
    // A doubled slash would show that the directory and the file name were joined with one
    // separator too many.
    QVERIFY(!appState().ConfigPath.contains(QLatin1String("//")));
    QVERIFY(f.frame()->isVisible());
    QVERIFY(!f.frame()->isMaximized());
}

void TestFrame::frameLayout()
{
    FrameFixture f;
    // The installed workspace gives 570 x 328 under a window manager's frame (a desktop test);
    // here the toolbar spans whatever client area the frame has.
    QCOMPARE(f.frame()->picToolbar->height(), 29);
    QCOMPARE(f.frame()->picToolbar->width(), f.frame()->centralWidget()->width());
    QCOMPARE(f.frame()->clientArea()->background().color(), QColor(128, 128, 128));
    // An icon can be set and still have no picture behind it. Asking for a pixmap shows that there
    // is something to draw.
    QVERIFY(!f.frame()->windowIcon().pixmap(32).isNull());
    QVERIFY(!f.active()->windowIcon().pixmap(16).isNull());
}

void TestFrame::toolbarButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("left");
    // Buttons in a group start 24 pixels apart although each is 25 wide, so neighbours overlap by
    // one pixel: New covers 0 to 24 and Open starts at 24. A gap of 16 parts the groups: after
    // Save at 48 the next place would be 72, and Cut stands at 88.
    QTest::newRow("New") << "SSCommand2" << 0;
    QTest::newRow("Open") << "SSCommand1" << 24;
    QTest::newRow("Save") << "SSCommand7" << 48;
    QTest::newRow("Cut") << "SSCommand3" << 88;
    QTest::newRow("Copy") << "SSCommand4" << 112;
    QTest::newRow("Paste") << "SSCommand5" << 136;
    QTest::newRow("Print") << "SSCommand6" << 176;
}

void TestFrame::toolbarButtons()
{
    QFETCH(QString, name);
    QFETCH(int, left);
    FrameFixture f;
    // The lookup goes by object name among the toolbar's children, so renaming a button breaks its
    // row at run time and not when compiling.
    auto *button = f.frame()->picToolbar->findChild<QToolButton *>(name);
    QVERIFY(button);
    QVERIFY(button->isVisible());
    QCOMPARE(button->geometry(), QRect(left, 0, 25, 25));
    QVERIFY(!button->icon().pixmap(16).isNull());
    // A button may carry a text as long as its style keeps the text from being drawn.
    QVERIFY(button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly);
}

// A caption follows the slot number, except for the start-up document, which is a bare "Untitled"
// in slot 1. New takes a slot that has been freed before it adds another one.
void TestFrame::newCaptionsBySlot()
{
    FrameFixture f;
    f.frame()->SSCommand2->click();
    QCOMPARE(f.active()->Caption(), QStringLiteral("Untitled:2"));
    FrameFixture::choose(f.active(), "mnuFNew");
    QCOMPARE(f.active()->Caption(), QStringLiteral("Untitled:3"));
    QCOMPARE(f.documents().size(), 3);

    // Closing the second and choosing New reuses its slot.
    f.documents().at(1)->close();
    QCOMPARE(f.documents().size(), 2);
    FrameFixture::choose(f.active(), "mnuFNew");
    QCOMPARE(f.active()->Caption(), QStringLiteral("Untitled:2"));
    QCOMPARE(f.active()->slot(), 2);
    // Slot 2 was freed and taken again, so the count is still 3. A count of 4 would mean that New
    // had appended a slot without looking for a free one.
    QCOMPARE(f.frame()->tables().slotCount(), 3);

    // With "Untitled" closed, New opens Untitled:1.
    f.documents().at(0)->close();
    // Slot 1 is free again, but New writes the number into the caption this time, which tells this
    // document from the one made at start-up.
    FrameFixture::choose(f.active(), "mnuFNew");
    QCOMPARE(f.active()->Caption(), QStringLiteral("Untitled:1"));
}

void TestFrame::reusedSlotStartsUnchanged()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    // Text set from code counts as a change just as typed text does, so no key events are needed
    // to get the flag.
    doc->Text1->setText(QStringLiteral("changes to discard"));
    QCOMPARE(f.frame()->tables().slot(1).Changed, qint16(-1));
    doc->unloadWithoutPrompt();
    QCOMPARE(f.frame()->tables().slot(1).Closed, qint16(-1));
    // Unloading marks the slot Closed and leaves Changed at -1; the flag is back at 0 once New has
    // taken the slot. Code that reads Changed has to look at Closed as well, or a discarded
    // document still seems to hold unsaved text.
    QCOMPARE(f.frame()->tables().slot(1).Changed, qint16(-1));
    // No document is open any more, so New has to come from the frame's own menu.
    FrameFixture::choose(f.frame(), "mnuFNew");
    frmNotePad *fresh = f.active();
    QVERIFY(fresh);
    QCOMPARE(fresh->slot(), 1);
    QCOMPARE(fresh->Caption(), QStringLiteral("Untitled:1"));
    QCOMPARE(fresh->Text1->Text(), QString());
    QCOMPARE(f.frame()->tables().slot(1).Changed, qint16(0));
}

// One slot from start-up and three clicks make 4, and 4 it stays when all the documents are
// closed. The slot count therefore does not tell how many documents are open; HasOpenDocs()
// answers whether there is one.
void TestFrame::tablesKeepTheirLargestSize()
{
    FrameFixture f;
    for (int i = 0; i < 3; ++i) {
        f.frame()->SSCommand2->click();
    }
    QCOMPARE(f.frame()->tables().slotCount(), 4);
    for (frmNotePad *doc : f.documents()) {
        doc->close();
    }
    QCOMPARE(f.documents().size(), 0);
    QCOMPARE(f.frame()->tables().slotCount(), 4);
    QCOMPARE(f.frame()->tables().HasOpenDocs(), qint16(0));
}

void TestFrame::typingSetsChanged()
{
    FrameFixture f;
    // A widget gets the keyboard focus only while its window is the active one, so the wait comes
    // before setFocus().
    QVERIFY(QTest::qWaitForWindowActive(f.frame()));
    f.active()->Text1->setFocus();
    QTest::keyClicks(f.active()->Text1, QStringLiteral("x"));
    QCOMPARE(f.active()->Text1->Text(), QStringLiteral("x"));
    QCOMPARE(f.frame()->tables().slot(1).Changed, qint16(-1));
}

void TestFrame::lastWindowClosing()
{
    FrameFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.frame()));
    f.active()->Text1->setFocus();
    FrameFixture::choose(f.active(), "mnuFClose");
    QCOMPARE(f.documents().size(), 0);
    QVERIFY(!f.active());
    QVERIFY(f.documentButtonsHidden());
    QVERIFY(f.frame()->SSCommand2->isVisible());
    QVERIFY(f.frame()->SSCommand1->isVisible());
    QCOMPARE(appState().AllDocsClosed, qint16(-1));
    // The focus was in the editor that has just been closed, and New has to receive it. The change
    // may come after the command has returned, so QTRY_COMPARE runs the event loop until it holds
    // or the time is up.
    QTRY_COMPARE(QApplication::focusWidget(), f.frame()->SSCommand2);
    // With no document left, the bar shows the frame's own four menus in place of the six that a
    // document brings.
    QCOMPARE(
        menuBarTitles(f.frame()), QStringList({ "&File", "&Options", "System Edit", "&Help" }));
}

void TestFrame::documentButtonsComeBackWithNew()
{
    FrameFixture f;
    f.active()->close();
    QVERIFY(f.documentButtonsHidden());
    FrameFixture::choose(f.frame(), "mnuFNew");
    QVERIFY(f.documentButtonsShown());
    // New leaves AllDocsClosed for the Open command to clear.
    QCOMPARE(appState().AllDocsClosed, qint16(-1));
}

void TestFrame::menuBarFollowsTheActiveDocument()
{
    FrameFixture f;
    const QStringList documentMenus({ "&File", "&Edit", "&Tools", "&Options", "&Window", "&Help" });
    QCOMPARE(menuBarTitles(f.frame()), documentMenus);
    frmNotePad *first = f.active();
    f.frame()->SSCommand2->click();
    frmNotePad *second = f.active();
    QVERIFY(second != first);
    // Both documents have the same six titles, so the titles cannot tell whose menus are shown.
    // Comparing the first action by pointer can.
    QCOMPARE(f.frame()->menuBar()->actions().first(), second->mnuFile->menuAction());
    f.frame()->showDocWindow(first);
    QCOMPARE(f.active(), first);
    QCOMPARE(f.frame()->menuBar()->actions().first(), first->mnuFile->menuAction());
    // The active document closes here, so the bar must pass to the menus of the other one and keep
    // no action of the window that is going away.
    first->close();
    QCOMPARE(f.active(), second);
    QCOMPARE(f.frame()->menuBar()->actions().first(), second->mnuFile->menuAction());
    QCOMPARE(menuBarTitles(f.frame()), documentMenus);
}

void TestFrame::newWindowsCascadeInsideTheClientArea_data()
{
    QTest::addColumn<QSize>("frameSize"); // empty: as start-up leaves it
    QTest::addColumn<bool>("designSize");
    // A default QSize is invalid, and the test then leaves the frame's size alone. The exact
    // window size is asked for only in the tall frame; the other rows check the fit and the steps.
    QTest::newRow("frame at start-up") << QSize() << false;
    QTest::newRow("tall frame") << QSize(700, 700) << true;
    QTest::newRow("frame smaller than a window") << QSize(300, 250) << false;
}

void TestFrame::newWindowsCascadeInsideTheClientArea()
{
    QFETCH(QSize, frameSize);
    QFETCH(bool, designSize);
    FrameFixture f;
    if (frameSize.isValid()) {
        f.frame()->resize(frameSize);
    }
    // This is read after the resize. The viewport is the parent of the document windows, so its
    // rectangle and their geometry() use the same coordinates and contains() can compare them
    // directly.
    const QRect area = f.frame()->clientArea()->viewport()->rect();
    QList<QPoint> places;
    // Twenty windows have to be more than one run of the cascade can hold in each of the three
    // frames, because the last check asks for at least one return to the top left.
    for (int n = 0; n < 20; ++n) {
        CreateUntitledDoc();
        frmNotePad *doc = f.active();
        QVERIFY2(area.contains(doc->geometry()), qPrintable(doc->Caption()));
        // At 15 twips to the pixel, 5670 / 15 = 378 and 4245 / 15 = 283.
        if (designSize) {
            // The design client area of a document window: 5670 x 4245 twips.
            QCOMPARE(doc->widget()->size(), QSize(378, 283));
        }
        places << doc->pos();
    }
    // Each place one step down and right of the one before, or the top left again.
    const QPoint step = places.at(1) - places.at(0);
    // The step is measured from the first two new windows and not written down as a number. Should
    // the second of them already be back at the origin, the step is not positive and the test
    // stops here.
    QVERIFY(step.x() > 0 && step.x() == step.y());
    bool wrapped = false;
    for (int n = 1; n < places.size(); ++n) {
        // A return to the origin is the one break in the steps that is accepted. The loop begins
        // at 1, so a first window at the origin is not taken for a return.
        if (places.at(n) == QPoint(0, 0)) {
            wrapped = true;
        } else {
            QCOMPARE(places.at(n) - places.at(n - 1), step);
        }
    }
    // Without this check the test would also pass if the cascade had never come to the edge of the
    // client area.
    QVERIFY(wrapped);
}

void TestFrame::clientAreaScrollsToAWindowOutside()
{
    FrameFixture f;
    QMdiArea *area = f.frame()->clientArea();
    QVERIFY(QTest::qWaitForWindowExposed(f.frame()));
    // The bar has to be hidden before the move, or seeing it afterwards would prove nothing.
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    // Just 40 pixels of the window stay inside the right edge, and the rest can be reached only by
    // scrolling.
    f.active()->move(area->viewport()->width() - 40, 0);
    QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
    f.active()->move(0, area->viewport()->height() - 20);
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
}

void TestFrame::closingActivatesThePreviousWindow_data()
{
    // A row must close fewer windows than it opens, because the test reads the slot of the active
    // document after each close and fails if there is none.
    QTest::addColumn<int>("windows");
    // Slot numbers: a number activates that window, 0 closes the active one.
    QTest::addColumn<QList<int>>("steps");
    // The active slot after each close.
    QTest::addColumn<QList<int>>("activeAfterCloses");
    QTest::newRow("three, the newest closes") << 3 << QList<int> { 0 } << QList<int> { 2 };
    QTest::newRow("three, closed one after another")
        << 3 << QList<int> { 0, 0 } << QList<int> { 2, 1 };
    QTest::newRow("three, the first chosen again")
        << 3 << QList<int> { 1, 3, 0 } << QList<int> { 1 };
    // Choosing 2 and then 4 turns the activation order 1, 2, 3, 4 into 1, 3, 2, 4, latest last.
    // Closing 4 activates 2, closing 2 activates 3, and closing 3 activates 1.
    QTest::newRow("four, in activation order")
        << 4 << QList<int> { 2, 4, 0, 0, 0 } << QList<int> { 2, 3, 1 };
    // The three choices lead to the order 4, 3, 1, 2. Windows then come back as 1, 3 and 4, which
    // neither the slot numbers nor the order of opening would give.
    QTest::newRow("four, a window in the middle chosen last")
        << 4 << QList<int> { 3, 1, 2, 0, 0, 0 } << QList<int> { 1, 3, 4 };
}

void TestFrame::closingActivatesThePreviousWindow()
{
    QFETCH(int, windows);
    QFETCH(QList<int>, steps);
    QFETCH(QList<int>, activeAfterCloses);
    FrameFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.frame()));
    // The fixture already holds window 1, so counting starts at 2.
    for (int n = 2; n <= windows; ++n) {
        CreateUntitledDoc();
    }
    QList<int> active;
    for (int step : steps) {
        if (step == 0) {
            f.active()->close();
            QVERIFY(f.active());
            active << f.active()->slot();
            // The frame's active document and the active window of the MDI area have to be the
            // same one after each close.
            QCOMPARE(f.frame()->clientArea()->activeSubWindow(), f.active());
        } else {
            // The windows were opened one after another with no slot freed in between, so slot n
            // belongs to the nth window.
            f.frame()->showDocWindow(f.frame()->tables().window(step));
        }
    }
    QCOMPARE(active, activeAfterCloses);
}

void TestFrame::focusOnNewIsVisible()
{
    FrameFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.frame()));
    QToolButton *newButton = f.frame()->SSCommand2;
    f.active()->Text1->setFocus();
    // The first picture must wait until the focus has really reached the editor. Otherwise both
    // pictures could show the button in the same state.
    QTRY_COMPARE(QApplication::focusWidget(), f.active()->Text1);
    const QImage unfocused = newButton->grab().toImage();

    FrameFixture::choose(f.active(), "mnuFNew");
    QTRY_COMPARE(QApplication::focusWidget(), newButton);
    const QImage focused = newButton->grab().toImage();
    QVERIFY(focused != unfocused);
    // A frame inside the border: the picture in the middle stays as it was.
    const QRect middle(newButton->width() / 2 - 4, newButton->height() / 2 - 4, 8, 8);
    // The square is centred: for a button 25 pixels wide it starts at 25 / 2 - 4 = 8 and covers
    // columns 8 to 15. A focus mark drawn across the icon would fail here.
    QCOMPARE(focused.copy(middle), unfocused.copy(middle));
}

void TestFrame::focusGoesToNewOnlyWithToolbar()
{
    FrameFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.frame()));
    f.active()->Text1->setFocus();
    FrameFixture::choose(f.active(), "mnuFNew");
    QTRY_COMPARE(QApplication::focusWidget(), f.frame()->SSCommand2);

    // Toolbar hidden: New leaves the focus where it is.
    emit f.active()->mnuOptions->aboutToShow();
    FrameFixture::choose(f.active(), "mnuOToolbar");
    QVERIFY(f.frame()->picToolbar->isHidden());
    f.active()->Text1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), f.active()->Text1);
    FrameFixture::choose(f.active(), "mnuFNew");
    // The new caption proves that New did run, so the focus check after it cannot pass merely
    // because nothing happened.
    QCOMPARE(f.active()->Caption(), QStringLiteral("Untitled:3"));
    QVERIFY(QApplication::focusWidget() != f.frame()->SSCommand2);

    // Shown again, the document buttons are there.
    emit f.active()->mnuOptions->aboutToShow();
    FrameFixture::choose(f.active(), "mnuOToolbar");
    QVERIFY(f.frame()->picToolbar->isVisible());
    QVERIFY(f.documentButtonsShown());
}

void TestFrame::toolbarToggleAcrossWindows()
{
    FrameFixture f;
    frmNotePad *first = f.active();
    f.frame()->SSCommand2->click();
    frmNotePad *second = f.active();

    // The menu is not really opened, so its aboutToShow() is sent by hand. Each document has a
    // toolbar item of its own, and the check mark is read only after this signal, when it has to
    // match the toolbar.
    emit first->mnuOptions->aboutToShow();
    QVERIFY(first->mnuOToolbar->isChecked());
    first->mnuOToolbar->trigger();
    QVERIFY(f.frame()->picToolbar->isHidden());
    // The frame's own item has to follow as well, since the frame's menus are the ones on the bar
    // once no document is open.
    QVERIFY(!f.frame()->mnuOToolbar->isChecked());

    emit second->mnuOptions->aboutToShow();
    QVERIFY(!second->mnuOToolbar->isChecked());
    second->mnuOToolbar->trigger();
    // isHidden() looks only at the toolbar's own hidden state, whereas isVisible() also depends on
    // its parents being shown.
    QVERIFY(!f.frame()->picToolbar->isHidden());
    QVERIFY(f.frame()->mnuOToolbar->isChecked());
}

void TestFrame::rightButtonMenuByCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("html");
    QTest::newRow("Untitled.HTML") << "Untitled.HTML" << true;
    QTest::newRow(".HTM path") << "/HOME/ANN/PAGE.HTM" << true;
    QTest::newRow(".HTML path") << "/HOME/ANN/PAGE.HTML" << true;
    QTest::newRow("Untitled") << "Untitled" << false;
    QTest::newRow("Untitled:4") << "Untitled:4" << false;
    QTest::newRow(".TXT path") << "/HOME/ANN/NOTES.TXT" << false;
    // The ending is matched in capitals, so this path gets the Edit menu although PAGE.HTML gets
    // the HTML one. Code that sets a caption from a path has to put it in capitals for the HTML
    // menu to be chosen.
    QTest::newRow("lower-case html") << "/home/ann/page.html" << false;
}

void TestFrame::rightButtonMenuByCaption()
{
    QFETCH(QString, caption);
    QFETCH(bool, html);
    FrameFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.frame()));
    frmNotePad *doc = f.active();
    doc->setCaption(caption);
    QMenu *expected = html ? doc->mnuHTML : doc->mnuEdit;
    QCOMPARE(doc->popupMenu(), expected);
    if (html) {
        // Until the HTML commands fill it, the pop-up has nothing to show.
        expected->addAction(QStringLiteral("placeholder"));
    }
    // The viewport is the child that receives the mouse in a scrolling editor, so the event goes
    // there. Only the press is sent: the menu has to open without waiting for the release.
    QTest::mousePress(doc->Text1->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QTRY_COMPARE(QApplication::activePopupWidget(), expected);
    // An open pop-up would hold on to mouse and keys, so it is closed before the row ends.
    expected->close();
}

void TestFrame::leftButtonPopsUpNothing()
{
    FrameFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.frame()));
    QTest::mouseClick(f.active()->Text1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    // Waiting events are handled first, so that a menu opened a little later than the click would
    // still be noticed.
    QApplication::processEvents();
    QVERIFY(!QApplication::activePopupWidget());
}

void TestFrame::menuShortcutsComeBeforeTheEditor()
{
    FrameFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.frame()));
    frmNotePad *doc = f.active();
    doc->Text1->setText(QStringLiteral("abc"));
    // The caret stands before the "a", so a Delete that reached the editor would remove a letter
    // and show up in the text check. At the end of the text it would change nothing.
    doc->Text1->setSelStart(0);
    doc->Text1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), doc->Text1);

    // Only which item the key reaches counts here, not what the command does.
    for (QAction *item : { doc->mnuEDelete, doc->mnuFSaveAs, doc->mnuECopy }) {
        // disconnect() without arguments drops all receivers of the item's signals. It has to come
        // before the spies are made, or they would be cut off too.
        item->disconnect();
    }
    QSignalSpy deletes(doc->mnuEDelete, &QAction::triggered);
    QSignalSpy saveAs(doc->mnuFSaveAs, &QAction::triggered);
    QSignalSpy copies(doc->mnuECopy, &QAction::triggered);
    QTest::keyClick(doc->Text1, Qt::Key_Delete);
    QTest::keyClick(doc->Text1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(doc->Text1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(deletes.count(), 1);
    // Ctrl+A belongs to Save As here. Had the editor taken it in the usual way, the whole text
    // would be selected and SelLength() would not be 0.
    QCOMPARE(saveAs.count(), 1);
    QCOMPARE(copies.count(), 1);
    // The editor itself did not act on the keys.
    QCOMPARE(doc->Text1->Text(), QStringLiteral("abc"));
    QCOMPARE(doc->Text1->SelLength(), 0);

    // The New item kept its connections, so this key goes all the way through to a second
    // document.
    QTest::keyClick(doc->Text1, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(f.documents().size(), 2);
    QCOMPARE(f.active()->Caption(), QStringLiteral("Untitled:2"));
}

void TestFrame::frameShortcutsOnlyWithoutDocuments()
{
    FrameFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.frame()));
    frmNotePad *doc = f.active();
    doc->Text1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), doc->Text1);
    // Both menu bars carry Ctrl+O and F1; only the one shown answers. The commands themselves are
    // left out: only which item the key reaches counts here.
    for (QAction *item :
        { f.frame()->mnuFOpen, doc->mnuFOpen, f.frame()->TarnwickHelp, doc->TWHelp }) {
        item->disconnect();
    }
    QSignalSpy frameOpen(f.frame()->mnuFOpen, &QAction::triggered);
    QSignalSpy docOpen(doc->mnuFOpen, &QAction::triggered);
    QSignalSpy frameHelp(f.frame()->TarnwickHelp, &QAction::triggered);
    QSignalSpy docHelp(doc->TWHelp, &QAction::triggered);
    QTest::keyClick(doc->Text1, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(doc->Text1, Qt::Key_F1);
    // If both items were live for the same key, Qt would find the shortcut ambiguous and trigger
    // neither. A count of 1 therefore also shows that the other bar was out of play.
    QCOMPARE(docOpen.count(), 1);
    QCOMPARE(docHelp.count(), 1);
    QCOMPARE(frameOpen.count(), 0);
    QCOMPARE(frameHelp.count(), 0);

    doc->close();
    // keyClick() needs a widget to send to. The focus may be nowhere for a moment after the close,
    // so the test waits for it to settle.
    QTRY_VERIFY(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(frameOpen.count(), 1);
    QCOMPARE(frameHelp.count(), 1);
}

void TestFrame::activeDocumentStaysWhileToolWindowHasFocus()
{
    FrameFixture f;
    QVERIFY(QTest::qWaitForWindowActive(f.frame()));
    frmNotePad *doc = f.active();
    // The frame is the parent, yet this window lives on the stack. Locals are destroyed in reverse
    // order, so it leaves the frame before the fixture goes, and the frame does not try to delete
    // it.
    QWidget tool(f.frame(), Qt::Tool);
    tool.resize(100, 50);
    tool.show();
    tool.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tool));
    // For QMdiArea no sub-window is active while a window outside the area is. A frame that simply
    // followed the area would lose its document and its menus at this point.
    QCOMPARE(f.active(), doc);
    QCOMPARE(f.frame()->menuBar()->actions().first(), doc->mnuFile->menuAction());
}

void TestFrame::windowListActivatesDocuments()
{
    FrameFixture f;
    frmNotePad *first = f.active();
    f.frame()->SSCommand2->click();
    frmNotePad *second = f.active();
    emit second->mnuFile->aboutToShow();
    QStringList entries;
    QAction *firstEntry = nullptr;
    for (QAction *action : second->mnuFile->actions()) {
        // The window entries are the checkable items of the File menu. A star is added for a check
        // mark, so one comparison covers the order, the names and which document is active.
        if (action->isCheckable() && !action->isSeparator()) {
            entries << action->text() + (action->isChecked() ? "*" : "");
            // The leading space and the match at the end pick "&1 Untitled" and pass over "&2
            // Untitled:2".
            if (action->text().endsWith(QLatin1String(" Untitled"))) {
                firstEntry = action;
            }
        }
    }
    QCOMPARE(entries, QStringList({ "&1 Untitled", "&2 Untitled:2*" }));
    QVERIFY(firstEntry);
    firstEntry->trigger();
    QCOMPARE(f.active(), first);

    // Opened again, the list is built afresh.
    emit second->mnuFile->aboutToShow();
    // The menu has now been announced three times for two windows. A list that was added to and
    // not replaced would hold 6 entries.
    emit second->mnuFile->aboutToShow();
    int count = 0;
    for (QAction *action : second->mnuFile->actions()) {
        count += action->isCheckable() ? 1 : 0;
    }
    QCOMPARE(count, 2);
}

void TestFrame::tileAndArrange()
{
    FrameFixture f;
    f.frame()->SSCommand2->click();
    QList<frmNotePad *> docs = f.documents();
    FrameFixture::choose(f.active(), "mnuWTile");
    const QRect area = f.frame()->clientArea()->viewport()->rect();
    // Two windows are tiled as rows of full width. Halves are whole numbers: a height of 301 gives
    // 150 to each and leaves one pixel free at the bottom.
    QCOMPARE(docs.at(0)->geometry(), QRect(0, 0, area.width(), area.height() / 2));
    QCOMPARE(docs.at(1)->geometry(), QRect(0, area.height() / 2, area.width(), area.height() / 2));

    FrameFixture::choose(f.active(), "mnuWCascade");
    QVERIFY(docs.at(0)->geometry().topLeft() != docs.at(1)->geometry().topLeft());

    docs.at(0)->showMinimized();
    docs.at(1)->showMinimized();
    // One icon is pulled out of line, so that arranging has something to put right.
    docs.at(0)->move(100, 10);
    FrameFixture::choose(docs.at(1), "mnuWArrange");
    for (frmNotePad *doc : docs) {
        QCOMPARE(doc->geometry().bottom(), area.bottom());
    }
    QCOMPARE(docs.at(0)->x(), 0);
    // Icons are packed without a gap: the first starts at 0 and the second where the first one's
    // width ends.
    QCOMPARE(docs.at(1)->x(), docs.at(0)->width());
}

void TestFrame::arrangeIconsWrapsToARowAbove()
{
    FrameFixture f;
    const QRect area = f.frame()->clientArea()->viewport()->rect();
    f.active()->showMinimized();
    const QSize icon = f.active()->size();
    const int perRow = area.width() / icon.width();
    // perRow is a divisor further down, and an area narrower than one icon would make it 0.
    QVERIFY(perRow >= 1);
    // A full row, and two more icons: they start a row of their own above it.
    while (f.documents().size() < perRow + 2) {
        f.frame()->SSCommand2->click();
    }
    const QList<frmNotePad *> docs = f.documents();
    for (frmNotePad *doc : docs) {
        doc->showMinimized();
        // All icons are put on the same spot, so none can be in its right place by luck.
        doc->move(40, 30);
    }
    FrameFixture::choose(docs.at(0), "mnuWArrange");
    for (int i = 0; i < docs.size(); ++i) {
        // Rows count upwards from the bottom edge. With three icons to a row, index 4 gives row 4
        // / 3 = 1 and column 4 % 3 = 1, so its top lies two icon heights above the bottom.
        const int row = i / perRow;
        QCOMPARE(docs.at(i)->geometry(),
            QRect(QPoint((i % perRow) * icon.width(), area.height() - (row + 1) * icon.height()),
                icon));
    }
}

void TestFrame::restoredWindowIsFilledByEditor()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->resize(300, 200);
    const QSize filled = doc->Text1->size();
    doc->showMinimized();
    QVERIFY(doc->isMinimized());
    doc->showNormal();
    doc->resize(320, 240);
    // The editor may get its new size in a later event, so the change is waited for before its
    // edges are compared with the window's.
    QTRY_VERIFY(doc->Text1->size() != filled);
    QCOMPARE(doc->Text1->geometry().bottomRight(), doc->contentsRect().bottomRight());
    QCOMPARE(doc->Text1->x(), doc->contentsRect().x());
}

void TestFrame::closingTheFrameEndsTheProgram()
{
    FrameFixture f;
    f.frame()->SSCommand2->click();
    f.frame()->SSCommand2->click();
    QSignalSpy ended(f.frame(), &frmMDI::programEnded);
    QVERIFY(f.frame()->close());
    // Three documents close on the way, and the signal must still come once and not once for each
    // window.
    QCOMPARE(ended.count(), 1);
    QCOMPARE(f.documents().size(), 0);
    QCOMPARE(f.frame()->tables().HasOpenDocs(), qint16(0));
}

void TestFrame::exitOfTheFrameEndsAtOnce()
{
    FrameFixture f;
    // The test is about the frame's own Exit, which is on the bar only when no document is open.
    f.active()->close();
    QSignalSpy ended(f.frame(), &frmMDI::programEnded);
    FrameFixture::choose(f.frame(), "mnuFExit");
    QCOMPARE(ended.count(), 1);
}

void TestFrame::exitOfADocumentClosesTheFrame()
{
    FrameFixture f;
    f.frame()->SSCommand2->click();
    QSignalSpy ended(f.frame(), &frmMDI::programEnded);
    // This item belongs to a document that its own command closes. Two documents and the frame go,
    // and again there is a single signal.
    FrameFixture::choose(f.active(), "mnuFExit");
    QCOMPARE(ended.count(), 1);
    QVERIFY(!f.frame()->isVisible());
    QCOMPARE(f.documents().size(), 0);
}

// The macro supplies main() with the QApplication that widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
