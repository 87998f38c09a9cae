/*
 * Drives the Find dialog and Find Next through key presses and clicks, then checks the editor's
 * selection, the messages shown and the shared search state. F2 in the editor opens the dialog,
 * which sets FreshSearch to -1 and proposes the selected word or the last search text. Find or
 * Cancel takes the text into SearchText, while a direction button writes SearchDirection at once.
 * F3 repeats the search from the editor, without the dialog once there is a text. The tests share
 * the search state and rely on the FrameFixture they build to reset it.
 */
#include "editor/rules/SearchState.h"
#include "editor/windows/frmFind.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "support/FrameFixture.h"
#include "textbox/RichTextBox.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

namespace {

// A key pressed in the document's editor, as the user types it there.
bool pressInEditor(FrameFixture &f, frmNotePad *doc, Qt::Key key)
{
    // A widget in an inactive window does not become the application's focus widget, so the frame
    // is activated first and both steps are waited for. A false return means that the window or
    // the focus did not arrive, and no key was sent.
    f.frame()->activateWindow();
    if (!QTest::qWaitForWindowActive(f.frame())) {
        return false;
    }
    doc->Text1->setFocus();
    if (!QTest::qWaitFor([doc] { return QApplication::focusWidget() == doc->Text1; })) {
        return false;
    }
    QTest::keyClick(doc->Text1, key);
    return true;
}

// Edit > Find by its key; the dialog it shows.
frmFind *openFind(FrameFixture &f, frmNotePad *doc)
{
    if (!pressInEditor(f, doc, Qt::Key_F2)) {
        return nullptr;
    }
    frmFind *dialog = frmFind::loaded();
    // A dialog that is loaded but hidden counts as not opened.
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// Waits, since a closed dialog may be unloaded a little later and loaded() could still return it
// just after the click.
bool dialogGone()
{
    return QTest::qWaitFor([] { return frmFind::loaded() == nullptr; });
}

// Counts the changes of a window's place in the stacking order.
class RaiseCounter : public QObject
{
public:
    int raises = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        raises += event->type() == QEvent::ZOrderChange ? 1 : 0;
        return false;
    }
};

QString notFound(const QString &searchText)
{
    return QStringLiteral("Cannot find \"%1\"").arg(searchText);
}

} // namespace

class TestFind : public QObject
{
    Q_OBJECT

private slots:
    void walks_data();
    void walks();
    void selectedWordIsProposedAndFoundAgain();
    void cancelTakesTextAndKeepsDirection();
    void findNextWithoutSearchTextOpensTheDialog();
    void findNextWhileDialogOpenUsesTakenText();
    void findButtonFollowsTheBox();
    void dialogLayout();
    void directionButtonOfSearchDirection();
    void closeBoxLeavesSearchState();
    void escapePressesCancel_data();
    void escapePressesCancel();
    void tabLandsOnTheChosenDirection_data();
    void tabLandsOnTheChosenDirection();
    void findWithoutDocumentTakesTextOnly();
    void editorFocusBringsTheDialogToTheFront();
    void startUpResetsTheSearchState();
};

void TestFind::walks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<bool>("up");
    // Selection start after Find and each following Find Next; -1: "Cannot find" was shown.
    QTest::addColumn<QList<int>>("found");

    // Down from 0, ignoring case: "The" at 0, then "the" at 4, then nothing more, as the search
    // does not wrap round to the start.
    QTest::newRow("The theme") << "The theme" << 0 << "the" << false << QList<int> { 0, 4, -1 };
    QTest::newRow("ababa up") << "ababa" << 5 << "b" << true << QList<int> { 3, 1, -1 };
    // The occurrence right before the caret is found first, not passed over.
    QTest::newRow("abab up") << "abab" << 4 << "b" << true << QList<int> { 3, 1, -1 };
    // The next search starts one character after the start of the last match, not after its end,
    // so "aa" is found at 0 and again at 1.
    QTest::newRow("overlapping down") << "aaa" << 0 << "aa" << false << QList<int> { 0, 1, -1 };
    QTest::newRow("overlapping up") << "aaa" << 3 << "aa" << true << QList<int> { 1, 0, -1 };
    QTest::newRow("up from the start") << "abc" << 0 << "a" << true << QList<int> { -1, -1 };
    QTest::newRow("down from the end") << "abc" << 3 << "c" << false << QList<int> { -1 };
    QTest::newRow("ignores case") << "hello Hello" << 0 << "HELLO" << false
                                  << QList<int> { 0, 6, -1 };
    // A line end counts as two characters here, so the letter b stands at 1, 5 and 9.
    QTest::newRow("across line ends")
        << "ab\r\nAB\r\nab" << 0 << "b" << false << QList<int> { 1, 5, 9, -1 };
    // The search ignores case, but the message must quote the text with its capitals unchanged.
    QTest::newRow("quoted as typed") << "xyz" << 0 << "Abc" << false << QList<int> { -1 };
}

void TestFind::walks()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, searchText);
    QFETCH(bool, up);
    QFETCH(QList<int>, found);

    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->Text1->setText(text);
    doc->Text1->setSelStart(caret);
    // An answer is put in place beforehand for each message the row expects; the message count is
    // compared once more after the walk to catch an extra one.
    for (int expected : found) {
        if (expected < 0) {
            f.dialogs.answerMessage(MsgResult::OK);
        }
    }

    frmFind *dialog = openFind(f, doc);
    QVERIFY(dialog);
    if (up) {
        QTest::mouseClick(dialog->optDirection[0], Qt::LeftButton);
    }
    QTest::keyClicks(dialog->Text1, searchText);
    QTest::mouseClick(dialog->cmdFind, Qt::LeftButton);
    QVERIFY(dialogGone());

    // These hold the expected selection, beginning with a bare caret. A failed search leaves them
    // as they are, so the checks below also show that it moved nothing: for "down from the end"
    // the caret stays at 3 with length 0.
    int selStart = caret;
    int selLength = 0;
    int messages = 0;
    for (int i = 0; i < found.size(); ++i) {
        // Result 0 belongs to the Find button clicked above; the later ones come from F3, which
        // has to search without bringing the dialog back.
        if (i > 0) {
            QVERIFY(pressInEditor(f, doc, Qt::Key_F3));
            QVERIFY(!frmFind::loaded());
        }
        if (found.at(i) >= 0) {
            selStart = found.at(i);
            selLength = int(searchText.size());
        } else {
            ++messages;
            QCOMPARE(f.dialogs.messages().size(), messages);
            const ScriptedDialogs::Question message = f.dialogs.messages().last();
            QCOMPARE(message.text, notFound(searchText));
            QCOMPARE(message.title, QStringLiteral("Text Not Found"));
            QCOMPARE(message.buttons, MsgButtons::OK);
            QCOMPARE(message.icon, MsgIcon::None);
        }
        QCOMPARE(doc->Text1->SelStart(), selStart);
        QCOMPARE(doc->Text1->SelLength(), selLength);
        // LastSearchPos follows the selection start, also after a failure, and the -1 that opening
        // the dialog put in FreshSearch has been cleared.
        QCOMPARE(searchState().LastSearchPos, selStart);
        QCOMPARE(searchState().FreshSearch, qint16(0));
    }
    QCOMPARE(f.dialogs.messages().size(), messages);
    QCOMPARE(searchState().SearchText, searchText);
    QCOMPARE(searchState().SearchDirection, qint16(up ? SearchUp : SearchDown));
}

void TestFind::selectedWordIsProposedAndFoundAgain()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->Text1->setText(QStringLiteral("one two one two"));
    doc->Text1->setSelStart(4);
    doc->Text1->setSelLength(3);

    frmFind *dialog = openFind(f, doc);
    QVERIFY(dialog);
    QCOMPARE(dialog->Text1->text(), QStringLiteral("two"));
    QVERIFY(dialog->cmdFind->isEnabled());
    // A fresh search accepts a match at the selection itself, so Find gives the selected word at 4
    // again. F3 is no longer fresh and goes on to 12.
    QCOMPARE(searchState().FreshSearch, qint16(-1));
    QTest::keyClick(dialog->Text1, Qt::Key_Return);
    QVERIFY(dialogGone());
    QCOMPARE(doc->Text1->SelStart(), 4);
    QCOMPARE(doc->Text1->SelText(), QStringLiteral("two"));

    QVERIFY(pressInEditor(f, doc, Qt::Key_F3));
    QCOMPARE(doc->Text1->SelStart(), 12);

    // With nothing selected, Find proposes the search text.
    doc->Text1->setSelStart(0);
    dialog = openFind(f, doc);
    QVERIFY(dialog);
    // The proposal now comes from SearchText, which still holds the word searched for above.
    QCOMPARE(dialog->Text1->text(), QStringLiteral("two"));
    dialog->close();
}

void TestFind::cancelTakesTextAndKeepsDirection()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->Text1->setText(QStringLiteral("xa xa"));
    doc->Text1->setSelStart(5);

    frmFind *dialog = openFind(f, doc);
    QVERIFY(dialog);
    QTest::keyClicks(dialog->Text1, QStringLiteral("XA"));
    QTest::mouseClick(dialog->optDirection[0], Qt::LeftButton);
    QTest::mouseClick(dialog->SSCommand2, Qt::LeftButton);
    QVERIFY(dialogGone());
    QCOMPARE(searchState().SearchText, QStringLiteral("XA"));
    QCOMPARE(searchState().SearchDirection, qint16(SearchUp));
    // Cancel leaves FreshSearch at -1, so the coming F3 counts as the first search and starts from
    // the caret at 5: it finds "xa" at 3, and the next F3 finds it at 0.
    QCOMPARE(searchState().FreshSearch, qint16(-1));
    QCOMPARE(doc->Text1->SelStart(), 5);

    QVERIFY(pressInEditor(f, doc, Qt::Key_F3));
    QVERIFY(!frmFind::loaded());
    QCOMPARE(doc->Text1->SelStart(), 3);
    QVERIFY(pressInEditor(f, doc, Qt::Key_F3));
    QCOMPARE(doc->Text1->SelStart(), 0);
    QCOMPARE(doc->Text1->SelText(), QStringLiteral("xa"));
}

void TestFind::findNextWithoutSearchTextOpensTheDialog()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->Text1->setText(QStringLiteral("some text"));
    // There is no text to look for yet, so F3 opens the dialog instead of reporting a failure.
    QVERIFY(pressInEditor(f, doc, Qt::Key_F3));
    frmFind *dialog = frmFind::loaded();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->Text1->text(), QString());
    QVERIFY(!dialog->cmdFind->isEnabled());
    QCOMPARE(searchState().FreshSearch, qint16(-1));
    QVERIFY(f.dialogs.messages().isEmpty());
    dialog->close();
}

void TestFind::findNextWhileDialogOpenUsesTakenText()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->Text1->setText(QStringLiteral("one two one"));
    doc->Text1->setSelStart(0);
    frmFind *dialog = openFind(f, doc);
    QVERIFY(dialog);
    QTest::keyClicks(dialog->Text1, QStringLiteral("one"));
    // Cancel is used here to fill SearchText with "one" without moving the selection.
    QTest::mouseClick(dialog->SSCommand2, Qt::LeftButton);
    QVERIFY(dialogGone());

    dialog = openFind(f, doc);
    QVERIFY(dialog);
    // This changes the box alone; SearchText stays "one" until Find or Cancel takes the new text.
    // F3 therefore finds 0 and then 8, and passes over "two" at 4.
    dialog->Text1->setText(QStringLiteral("two"));
    QVERIFY(pressInEditor(f, doc, Qt::Key_F3));
    QCOMPARE(doc->Text1->SelStart(), 0);
    QCOMPARE(doc->Text1->SelText(), QStringLiteral("one"));
    QVERIFY(pressInEditor(f, doc, Qt::Key_F3));
    QCOMPARE(doc->Text1->SelStart(), 8);
    // The dialog stays open meanwhile, showing what was typed.
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->Text1->text(), QStringLiteral("two"));
    dialog->close();
}

void TestFind::findButtonFollowsTheBox()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->Text1->setText(QStringLiteral("abc"));
    frmFind *dialog = openFind(f, doc);
    QVERIFY(dialog);
    QVERIFY(!dialog->cmdFind->isEnabled());

    // Enter in the empty box does nothing.
    QTest::keyClick(dialog->Text1, Qt::Key_Return);
    QTest::keyClick(dialog->Text1, Qt::Key_Enter);
    QVERIFY(dialog->isVisible());
    QCOMPARE(frmFind::loaded(), dialog);
    // Still -1 as set on opening: an accepted Enter would have run a search and cleared it.
    QCOMPARE(searchState().FreshSearch, qint16(-1));

    QTest::keyClicks(dialog->Text1, QStringLiteral("b"));
    QVERIFY(dialog->cmdFind->isEnabled());
    // Emptying the box has to disable the button again, and Return must then do nothing, just as
    // before the first letter was typed.
    QTest::keyClick(dialog->Text1, Qt::Key_Backspace);
    QVERIFY(!dialog->cmdFind->isEnabled());
    QTest::keyClick(dialog->Text1, Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    // Typing alone takes no text, and neither did the ignored Return and Enter keys.
    QCOMPARE(searchState().SearchText, QString());

    QTest::keyClicks(dialog->Text1, QStringLiteral("c"));
    QTest::keyClick(dialog->Text1, Qt::Key_Enter);
    QVERIFY(dialogGone());
    QCOMPARE(doc->Text1->SelStart(), 2);
    QCOMPARE(doc->Text1->SelLength(), 1);
    QVERIFY(f.dialogs.messages().isEmpty());
}

void TestFind::escapePressesCancel_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("in the text box") << "Text1";
    QTest::newRow("on a direction") << "optDirection1";
    QTest::newRow("on Find") << "cmdFind";
}

void TestFind::escapePressesCancel()
{
    QFETCH(QString, focus);
    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->Text1->setText(QStringLiteral("abc"));
    doc->Text1->setSelStart(0);
    frmFind *dialog = openFind(f, doc);
    QVERIFY(dialog);
    // The editor's window was active when F2 was pressed, so the dialog has to be made active
    // before one of its children can receive the focus.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    dialog->Text1->setText(QStringLiteral("b"));
    auto *target = dialog->findChild<QWidget *>(focus);
    QVERIFY(target);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);

    QTest::keyClick(target, Qt::Key_Escape);

    QVERIFY(dialogGone());
    // Cancel: the text taken, nothing searched.
    QCOMPARE(searchState().SearchText, QStringLiteral("b"));
    // The document does contain "b", at 1, so a search would have left a selection of length 1.
    QCOMPARE(doc->Text1->SelLength(), 0);
}

void TestFind::tabLandsOnTheChosenDirection_data()
{
    // 1 is Down and 0 is Up: the indexes of optDirection and also the values stored in
    // SearchDirection.
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Down, Tab from the text") << 1 << false;
    QTest::newRow("Up, Tab from the text") << 0 << false;
    QTest::newRow("Down, Shift+Tab from Find") << 1 << true;
    QTest::newRow("Up, Shift+Tab from Find") << 0 << true;
}

void TestFind::tabLandsOnTheChosenDirection()
{
    QFETCH(int, chosen);
    QFETCH(bool, backwards);
    FrameFixture f;
    frmFind *dialog = openFind(f, f.active());
    QVERIFY(dialog);
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // With an empty box the Find button is disabled and could not take the focus, yet it is one
    // end of the path in each row.
    dialog->Text1->setText(QStringLiteral("b"));
    dialog->optDirection[chosen]->setChecked(true);
    // Going forwards the path is text box, chosen direction, Find; backwards it runs the other
    // way.
    QWidget *from = backwards ? static_cast<QWidget *>(dialog->cmdFind) : dialog->Text1;
    QWidget *beyond = backwards ? static_cast<QWidget *>(dialog->Text1) : dialog->cmdFind;
    from->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), from);
    // Qt treats Tab with Shift held as a step backwards.
    const Qt::KeyboardModifiers shift = backwards ? Qt::ShiftModifier : Qt::NoModifier;

    QTest::keyClick(from, Qt::Key_Tab, shift);
    QTRY_COMPARE(QApplication::focusWidget(), dialog->optDirection[chosen]);
    // The group is one stop: the next Tab leaves it.
    QTest::keyClick(dialog->optDirection[chosen], Qt::Key_Tab, shift);
    QTRY_COMPARE(QApplication::focusWidget(), beyond);
    QVERIFY(dialog->optDirection[chosen]->isChecked());

    // An arrow key moves within the group and chooses the other direction.
    dialog->optDirection[chosen]->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), dialog->optDirection[chosen]);
    // Up lies to the left of Down, so Left leads from 1 to 0 and Right from 0 to 1.
    QTest::keyClick(dialog->optDirection[chosen], chosen == 1 ? Qt::Key_Left : Qt::Key_Right);
    QTRY_VERIFY(dialog->optDirection[1 - chosen]->isChecked());
    QCOMPARE(searchState().SearchDirection, qint16(1 - chosen));
    QCOMPARE(QApplication::focusWidget(), dialog->optDirection[1 - chosen]);
}

void TestFind::dialogLayout()
{
    FrameFixture f;
    frmFind *dialog = openFind(f, f.active());
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Find"));
    QCOMPARE(dialog->size(), QSize(330, 135));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QCOMPARE(dialog->windowType(), Qt::Tool);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(dialog->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(dialog->font().pointSizeF(), 8.25);
    QVERIFY(dialog->font().bold());

    // Centred by the outer size known when it loads, before the window system adds its frame.
    const QPoint offCentre
        = dialog->frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center();
    // manhattanLength() adds the offsets across and down, so together they may come to 8 pixels,
    // which leaves room for a border added after centring.
    QVERIFY2(offCentre.manhattanLength() <= 8, qPrintable(QString::number(offCentre.x())));

    QCOMPARE(dialog->SSFrame1->title(), QStringLiteral("Find Text"));
    QCOMPARE(dialog->SSFrame1->geometry(), QRect(8, 0, 233, 65));
    // Geometry is relative to the parent: the box at 16, 24 inside a group at 8, 0 lies at 24, 24
    // in the dialog.
    QCOMPARE(dialog->Text1->parentWidget(), dialog->SSFrame1);
    QCOMPARE(dialog->Text1->geometry(), QRect(16, 24, 201, 19));
    QCOMPARE(dialog->SSFrame2->title(), QStringLiteral("Direction"));
    QCOMPARE(dialog->SSFrame2->geometry(), QRect(8, 72, 233, 57));
    QCOMPARE(dialog->optDirection[0]->text(), QStringLiteral("&Up"));
    QCOMPARE(dialog->optDirection[0]->parentWidget(), dialog->SSFrame2);
    QCOMPARE(dialog->optDirection[0]->geometry(), QRect(8, 24, 41, 17));
    QCOMPARE(dialog->optDirection[1]->text(), QStringLiteral("&Down"));
    QCOMPARE(dialog->optDirection[1]->geometry(), QRect(136, 24, 57, 17));
    QCOMPARE(dialog->cmdFind->text(), QStringLiteral("Find"));
    QCOMPARE(dialog->cmdFind->geometry(), QRect(248, 16, 73, 25));
    QCOMPARE(dialog->SSCommand2->text(), QStringLiteral("Cancel"));
    // The lower edge, 104 + 25 = 129, is level with that of the Direction group, 72 + 57.
    QCOMPARE(dialog->SSCommand2->geometry(), QRect(248, 104, 73, 25));
    QTRY_COMPARE(QApplication::focusWidget(), dialog->Text1);
    dialog->close();
}

void TestFind::directionButtonOfSearchDirection()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    QCOMPARE(searchState().SearchDirection, qint16(SearchDown));
    frmFind *dialog = openFind(f, doc);
    QVERIFY(dialog);
    QVERIFY(dialog->optDirection[1]->isChecked());
    QTest::mouseClick(dialog->optDirection[0], Qt::LeftButton);
    QCOMPARE(searchState().SearchDirection, qint16(SearchUp));
    dialog->close();
    // The first dialog has to be gone, or the buttons checked next could be its own rather than
    // ones set from SearchDirection on loading.
    QVERIFY(dialogGone());

    dialog = openFind(f, doc);
    QVERIFY(dialog);
    QVERIFY(dialog->optDirection[0]->isChecked());
    QVERIFY(!dialog->optDirection[1]->isChecked());
    QTest::mouseClick(dialog->optDirection[1], Qt::LeftButton);
    QCOMPARE(searchState().SearchDirection, qint16(SearchDown));
    dialog->close();
}

void TestFind::closeBoxLeavesSearchState()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->Text1->setText(QStringLiteral("abc"));
    frmFind *dialog = openFind(f, doc);
    QVERIFY(dialog);
    QTest::keyClicks(dialog->Text1, QStringLiteral("abc"));
    // Unlike Cancel, the close box takes nothing: SearchText stays empty, while FreshSearch keeps
    // the -1 set on opening.
    QVERIFY(dialog->close());
    QVERIFY(dialogGone());
    QCOMPARE(searchState().SearchText, QString());
    QCOMPARE(searchState().SearchDirection, qint16(SearchDown));
    QCOMPARE(searchState().FreshSearch, qint16(-1));
    QCOMPARE(doc->Text1->SelLength(), 0);
    QVERIFY(f.dialogs.messages().isEmpty());
}

void TestFind::findWithoutDocumentTakesTextOnly()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    frmFind *dialog = openFind(f, doc);
    QVERIFY(dialog);
    QTest::keyClicks(dialog->Text1, QStringLiteral("gone"));
    // The dialog outlives the document it was opened from, so Find has to cope with having none to
    // search.
    doc->close();
    QVERIFY(f.documents().isEmpty());
    QVERIFY(dialog->isVisible());

    QTest::mouseClick(dialog->cmdFind, Qt::LeftButton);
    QVERIFY(dialogGone());
    QCOMPARE(searchState().SearchText, QStringLiteral("gone"));
    QVERIFY(f.dialogs.messages().isEmpty());
}

void TestFind::editorFocusBringsTheDialogToTheFront()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    frmFind *dialog = openFind(f, doc);
    QVERIFY(dialog);
    f.frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.frame()));
    // The focus has to start elsewhere, since setting it on a widget that already has it sends no
    // focus event and would bring nothing forward.
    f.frame()->SSCommand2->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), f.frame()->SSCommand2);

    RaiseCounter counter;
    dialog->installEventFilter(&counter);
    doc->Text1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), doc->Text1);
    QVERIFY(counter.raises >= 1);
    QVERIFY(dialog->isVisible());
    // In front, yet the focus stays in the editor.
    QCOMPARE(QApplication::activeWindow(), f.frame());
    dialog->removeEventFilter(&counter);
    dialog->close();

    // With the dialog gone, the editor's focus brings nothing up.
    QVERIFY(dialogGone());
    // Moving away and back gives the editor a new focus event, this time with no dialog to raise.
    f.frame()->SSCommand2->setFocus();
    doc->Text1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), doc->Text1);
    QVERIFY(!frmFind::loaded());
}

void TestFind::startUpResetsTheSearchState()
{
    SearchState &state = searchState();
    // Values unlike the starting ones are put in first, so that the checks can tell a reset from a
    // state that was not touched.
    state.SearchText = QStringLiteral("left over");
    state.SearchDirection = SearchUp;
    state.LastSearchPos = 7;
    state.FreshSearch = -1;
    // Building the fixture is the start-up under test; state is a reference, so the lines below
    // read what start-up wrote.
    FrameFixture f;
    QCOMPARE(state.SearchText, QString());
    QCOMPARE(state.SearchDirection, qint16(SearchDown));
    QCOMPARE(state.LastSearchPos, 0);
    QCOMPARE(state.FreshSearch, qint16(0));
}

QTEST_MAIN(TestFind)
#include "tst_Find.moc"
