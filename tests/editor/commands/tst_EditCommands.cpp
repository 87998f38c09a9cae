/*
 * Drives the editor's edit, font and toolbar commands through a real frame window and checks the
 * text, caret, clipboard, changed flag and menu marks they leave. A test builds a FrameFixture,
 * takes the active document from it, prepares text and selection, and then triggers a menu item,
 * toolbar button, key or command function. The system clipboard is the state shared between tests,
 * so it is emptied before each one. Font tests queue their dialog answers before choosing the menu
 * item, because the font box is asked for while that item runs. Tests that depend on the keyboard
 * focus wait for it first.
 */
#include "editor/commands/ClipboardCommands.h"
#include "editor/commands/OpenSaveCommands.h"
#include "editor/windows/frmFind.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "support/ExactText.h"
#include "support/FrameFixture.h"
#include "support/TestFiles.h"
#include "textbox/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// The clipboard belongs to the application, not to a window, so what one test leaves there would
// be seen by the next.
QClipboard *clipboard()
{
    return QGuiApplication::clipboard();
}

// Positions count characters of the text with its line ends as CR LF, so a line end takes two:
// start 0 and length 4 cover all of "a\r\nb".
void select(RichTextBox *editor, int start, int length)
{
    editor->setSelStart(start);
    editor->setSelLength(length);
}

// The editor with the keyboard focus in the active frame, as a user typing in it has.
bool focusEditor(FrameFixture &f, frmNotePad *doc)
{
    // Qt reports a focus widget only while one of the application's windows is active, so the
    // frame has to become active before the focus can be checked.
    if (!QTest::qWaitForWindowActive(f.frame())) {
        return false;
    }
    // The focus may arrive later through the event loop, so the result is polled. A timeout gives
    // false, which callers turn into a failure with QVERIFY.
    doc->Text1->setFocus();
    return QTest::qWaitFor([doc] { return QApplication::focusWidget() == doc->Text1; });
}

} // namespace

// QTest runs the private slots as tests, and a slot ending in _data supplies the rows for the slot
// of the same name. Every test builds its own FrameFixture, so no window, font or document carries
// over from one to the next.
class TestEditCommands : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this by its name before every test function and again before every data row.
    void init();

    void cutCopyPasteFromTheEditMenu();
    void cutAndCopyWithNothingSelected_data();
    void cutAndCopyWithNothingSelected();
    void pasteWithEmptyClipboard_data();
    void pasteWithEmptyClipboard();
    void pasteTakesPlainTextOnly();
    void toolbarPastesIntoNewDocumentWhileButtonHasFocus();
    void toolbarCutAndCopyActOnActiveDocument();
    void clipboardCommandsWithoutDocumentDoNothing();
    void everyClipboardKeyCarriesTextExactly_data();
    void everyClipboardKeyCarriesTextExactly();
    void textCutWithQtsKeysIsPastedAndSavedExactly();

    void deleteKey_data();
    void deleteKey();
    void deleteOnToolbarButtonDoesNothing();
    void deleteInFindBox();
    void selectAll();

    void selectFontThenSystemFont();
    void selectFontOpensWithLastConfirmedValues();
    void cancelInFontBoxKeepsFontAndMarks();
    void fontMarksBelongToOneWindow();

    void toolbarMarkFollowsToolbarInFrameAndWindows();
};

void TestEditCommands::init()
{
    // The rows of pasteWithEmptyClipboard rely on this, as they never empty the clipboard
    // themselves.
    clipboard()->clear();
}

// One document goes through copy, cut and paste in turn, so each step starts from the text and
// clipboard the step before it left.
void TestEditCommands::cutCopyPasteFromTheEditMenu()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    startUnchanged(f, doc, QStringLiteral("one two three"));

    select(doc->Text1, 4, 3);
    FrameFixture::choose(doc, "mnuECopy");
    QCOMPARE(clipboard()->text(), QStringLiteral("two"));
    QCOMPARE(doc->Text1->Text(), QStringLiteral("one two three"));
    // The changed flag is 0 for an unchanged document and -1 for a changed one. Copying leaves it
    // at 0.
    QCOMPARE(changedOf(f, doc), qint16(0));

    select(doc->Text1, 0, 4);
    FrameFixture::choose(doc, "mnuECut");
    QCOMPARE(clipboard()->text(), QStringLiteral("one "));
    QCOMPARE(doc->Text1->Text(), QStringLiteral("two three"));
    QCOMPARE(changedOf(f, doc), qint16(-1));

    // The selected character is the space after "two". The clipboard still holds "one " from the
    // cut, so the paste gives "two" + "one " + "three".
    select(doc->Text1, 3, 1);
    FrameFixture::choose(doc, "mnuEPaste");
    QCOMPARE(doc->Text1->Text(), QStringLiteral("twoone three"));
    // The caret ends up behind the pasted text: start 3 plus 4 pasted characters is 7.
    QCOMPARE(doc->Text1->SelStart(), 7);
    QCOMPARE(doc->Text1->SelLength(), 0);

    // Line ends travel as CR LF both ways.
    doc->Text1->setText(QStringLiteral("a\r\nb"));
    // The text is four characters long, CR and LF counted separately, so this selects all of it.
    select(doc->Text1, 0, 4);
    FrameFixture::choose(doc, "mnuECut");
    QCOMPARE(clipboard()->text(), QStringLiteral("a\r\nb"));
    FrameFixture::choose(doc, "mnuEPaste");
    // The second paste goes in at the caret the first one left behind its text, so the two copies
    // stand one after the other instead of the second replacing the first.
    FrameFixture::choose(doc, "mnuEPaste");
    QCOMPARE(doc->Text1->Text(), QStringLiteral("a\r\nba\r\nb"));
}

void TestEditCommands::cutAndCopyWithNothingSelected_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("Cut") << "mnuECut";
    QTest::newRow("Copy") << "mnuECopy";
}

// With nothing selected, both commands still write to the clipboard: the earlier text gives way to
// an empty one. The document, its caret and its changed flag stay as they were.
void TestEditCommands::cutAndCopyWithNothingSelected()
{
    QFETCH(QString, item);
    FrameFixture f;
    frmNotePad *doc = f.active();
    startUnchanged(f, doc, QStringLiteral("keep me"));
    doc->Text1->setSelStart(2);
    // Without text put there first, the empty clipboard checked below could simply be the one
    // init() left.
    clipboard()->setText(QStringLiteral("earlier"));

    FrameFixture::choose(doc, qPrintable(item));

    QCOMPARE(clipboard()->text(), QString());
    QCOMPARE(doc->Text1->Text(), QStringLiteral("keep me"));
    QCOMPARE(doc->Text1->SelStart(), 2);
    QCOMPARE(changedOf(f, doc), qint16(0));
}

void TestEditCommands::pasteWithEmptyClipboard_data()
{
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<qint16>("changedFlag");
    // Start 2 and length 3 cover "cde" in "abcdefg", which leaves "abfg" and a changed document.
    QTest::newRow("selection is deleted") << 2 << 3 << "abfg" << qint16(-1);
    QTest::newRow("no selection, nothing changes") << 2 << 0 << "abcdefg" << qint16(0);
}

// Pasting an empty clipboard replaces the selection with nothing, so it acts as a delete. With no
// selection there is nothing to replace, and the document must not count as changed.
void TestEditCommands::pasteWithEmptyClipboard()
{
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, expected);
    QFETCH(qint16, changedFlag);
    FrameFixture f;
    frmNotePad *doc = f.active();
    startUnchanged(f, doc, QStringLiteral("abcdefg"));
    select(doc->Text1, selStart, selLength);
    // Checks the precondition set up by init(), since text left on the clipboard would make both
    // rows meaningless.
    QVERIFY(clipboard()->text().isEmpty());

    FrameFixture::choose(doc, "mnuEPaste");

    QCOMPARE(doc->Text1->Text(), expected);
    QCOMPARE(doc->Text1->SelStart(), selStart);
    QCOMPARE(changedOf(f, doc), changedFlag);
}

void TestEditCommands::pasteTakesPlainTextOnly()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    // The clipboard takes ownership of the mime data handed to setMimeData, so it is not deleted
    // here, and the second half of the test needs a new object.
    auto *formatted = new QMimeData;
    formatted->setHtml(QStringLiteral("<b>bold</b> <i>words</i>"));
    formatted->setText(QStringLiteral("bold words"));
    clipboard()->setMimeData(formatted);

    FrameFixture::choose(doc, "mnuEPaste");
    QCOMPARE(doc->Text1->Text(), QStringLiteral("bold words"));

    // Only a formatted form and no plain text: nothing goes in.
    auto *htmlOnly = new QMimeData;
    htmlOnly->setHtml(QStringLiteral("<b>html</b>"));
    clipboard()->setMimeData(htmlOnly);
    FrameFixture::choose(doc, "mnuEPaste");
    // The text is the same as after the first paste: the HTML was neither inserted as markup nor
    // turned into the plain word "html".
    QCOMPARE(doc->Text1->Text(), QStringLiteral("bold words"));
}

// A toolbar paste has to go by the active document and not by the focus widget, which is a button
// here.
void TestEditCommands::toolbarPastesIntoNewDocumentWhileButtonHasFocus()
{
    FrameFixture f;
    // Activates the frame first, because the focus check on the button further down can't succeed
    // in an inactive window.
    QVERIFY(focusEditor(f, f.active()));
    clipboard()->setText(QStringLiteral("pasted"));

    FrameFixture::choose(f.active(), "mnuFNew");
    frmNotePad *fresh = f.active();
    QCOMPARE(fresh->Caption(), QStringLiteral("Untitled:2"));
    // The New command moves the focus to this button, possibly only after events have run, so the
    // comparison is retried.
    QTRY_COMPARE(QApplication::focusWidget(), f.frame()->SSCommand2);

    QTest::mouseClick(f.frame()->SSCommand5, Qt::LeftButton);
    QCOMPARE(fresh->Text1->Text(), QStringLiteral("pasted"));
    // The first document had the keyboard focus before New was chosen, yet it must stay empty.
    QCOMPARE(f.documents().first()->Text1->Text(), QString());
    QCOMPARE(changedOf(f, fresh), qint16(-1));
}

void TestEditCommands::toolbarCutAndCopyActOnActiveDocument()
{
    FrameFixture f;
    frmNotePad *first = f.active();
    first->Text1->setText(QStringLiteral("first"));
    // This button opens a second document, which becomes the active one.
    f.frame()->SSCommand2->click();
    frmNotePad *second = f.active();
    second->Text1->setText(QStringLiteral("second"));
    select(second->Text1, 0, 3);
    // The inactive document gets its selection last, so a command that went by the latest
    // selection instead of the active document would put "first" on the clipboard.
    select(first->Text1, 0, 5);

    QTest::mouseClick(f.frame()->SSCommand4, Qt::LeftButton);
    QCOMPARE(clipboard()->text(), QStringLiteral("sec"));
    // The copy left the selection in place, so the cut takes the same three letters and "second"
    // becomes "ond".
    QTest::mouseClick(f.frame()->SSCommand3, Qt::LeftButton);
    QCOMPARE(second->Text1->Text(), QStringLiteral("ond"));
    QCOMPARE(first->Text1->Text(), QStringLiteral("first"));
}

// With the last document closed there is no document menu left to choose from, so the command
// functions are called directly. They must cope with having no active document and leave the
// clipboard alone.
void TestEditCommands::clipboardCommandsWithoutDocumentDoNothing()
{
    FrameFixture f;
    f.active()->close();
    QVERIFY(!f.active());
    clipboard()->setText(QStringLiteral("kept"));
    CutSelection();
    CopySelection();
    PasteClipboard();
    QCOMPARE(clipboard()->text(), QStringLiteral("kept"));
    QVERIFY(f.documents().isEmpty());
}

void TestEditCommands::everyClipboardKeyCarriesTextExactly_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("command");
    // Qt's own bindings on this platform, the menu's shortcuts among them.
    const std::pair<QKeySequence::StandardKey, QString> commands[] = {
        { QKeySequence::Cut, QStringLiteral("cut") },
        { QKeySequence::Copy, QStringLiteral("copy") },
        { QKeySequence::Paste, QStringLiteral("paste") },
    };
    // A standard key can have several bindings, and which ones depends on the platform. Each
    // binding gets a row of its own, named after the command and the key, so a failure shows which
    // key it was.
    for (const auto &[standard, command] : commands) {
        for (const QKeySequence &key : QKeySequence::keyBindings(standard)) {
            QTest::addRow("%s %s", qPrintable(command), qPrintable(key.toString()))
                << key << command;
        }
    }
}

// All three commands end with ExactText on the clipboard, so one comparison serves them all. Cut
// and copy take it from between two brackets, and paste puts it between them, so a character lost
// or added at either end shows up next to a bracket.
void TestEditCommands::everyClipboardKeyCarriesTextExactly()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, command);
    FrameFixture f;
    frmNotePad *doc = f.active();
    const bool paste = command == QLatin1String("paste");
    startUnchanged(f, doc, paste ? QStringLiteral("[]") : "[" + ExactText + "]");
    QVERIFY(focusEditor(f, doc));
    // Position 1 is just behind the opening bracket. Paste needs only the caret there, while cut
    // and copy need all of ExactText selected but neither bracket.
    select(doc->Text1, 1, paste ? 0 : ExactText.size());
    // Exact text copied elsewhere.
    clipboard()->setText(paste ? ExactText : QStringLiteral("earlier"));

    QTest::keySequence(doc->Text1, key);

    QCOMPARE(clipboard()->text(), ExactText);
    QCOMPARE(doc->Text1->Text(), command == QLatin1String("cut") ? "[]" : "[" + ExactText + "]");
    // Only copy leaves the document unchanged.
    QCOMPARE(changedOf(f, doc), qint16(command == QLatin1String("copy") ? 0 : -1));
}

// Takes the text the whole way round: from UTF-8 bytes in a file into the editor, out to the
// clipboard, back in and to the same file again. Any conversion on the way that alters a character
// shows in the final bytes.
void TestEditCommands::textCutWithQtsKeysIsPastedAndSavedExactly()
{
    QTemporaryDir folder;
    const QByteArray bytes = ExactText.toUtf8();
    const QString path = writeTestFile(folder.filePath(QStringLiteral("exact.txt")), bytes);
    FrameFixture f;
    frmNotePad *doc = LoadDocFile(path);
    QVERIFY(doc);
    QCOMPARE(doc->Text1->Text(), ExactText);
    // The shortcuts need the frame to be active and the editor to have the focus, so this comes
    // before the keys.
    QVERIFY(focusEditor(f, doc));

    FrameFixture::choose(doc, "mnuESelectAll");
    QTest::keyClick(doc->Text1, Qt::Key_X, Qt::ControlModifier);
    // An empty editor at this point proves that the text compared at the end came back from the
    // clipboard.
    QCOMPARE(doc->Text1->Text(), QString());
    QTest::keyClick(doc->Text1, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(doc->Text1, Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(doc->Text1->Text(), ExactText);
    // Saving ends the text with a line end.
    QCOMPARE(testFileBytes(path), bytes + "\r\n");
    // Cut and paste both change the document, so 0 here comes from the save.
    QCOMPARE(changedOf(f, doc), qint16(0));
}

void TestEditCommands::deleteKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one character") << "abc" << 1 << 0 << "ac";
    // The caret at 2 stands before CR, and one key press removes CR and LF together. Removing only
    // one of them would leave a broken line end.
    QTest::newRow("before CR LF joins the lines") << "ab\r\ncd" << 2 << 0 << "abcd";
    // Position 3 lies behind the first CR LF pair (a, CR, LF), so the second pair goes and the
    // first stays.
    QTest::newRow("between two line ends") << "a\r\n\r\nb" << 3 << 0 << "a\r\nb";
    QTest::newRow("at the end") << "ab\r\n" << 4 << 0 << "ab\r\n";
    QTest::newRow("empty text") << "" << 0 << 0 << "";
    // Start 1 and length 2 cover "bc". With a selection, Delete removes just that and not the
    // character after it as well.
    QTest::newRow("selection alone") << "abc\r\ndef" << 1 << 2 << "a\r\ndef";
    QTest::newRow("selection ending at CR LF") << "abc\r\ndef" << 0 << 3 << "\r\ndef";
    QTest::newRow("whole text selected") << "ab\r\ncd" << 0 << 6 << "";
}

// In every row the caret stays at the start position, since deletion takes place behind it, and no
// selection remains.
void TestEditCommands::deleteKey()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, expected);

    FrameFixture f;
    frmNotePad *doc = f.active();
    startUnchanged(f, doc, text);
    QVERIFY(focusEditor(f, doc));
    select(doc->Text1, selStart, selLength);

    QTest::keyClick(doc->Text1, Qt::Key_Delete);

    QCOMPARE(doc->Text1->Text(), expected);
    QCOMPARE(doc->Text1->SelStart(), selStart);
    QCOMPARE(doc->Text1->SelLength(), 0);
    // The expected flag follows from the row: a key press that leaves the text as it was, at its
    // end or in an empty document, must not mark it changed.
    QCOMPARE(changedOf(f, doc), qint16(expected == text ? 0 : -1));
}

// Delete acts on the widget with the focus. With a toolbar button focused, the document must keep
// its text although its caret stands before "abc".
void TestEditCommands::deleteOnToolbarButtonDoesNothing()
{
    FrameFixture f;
    QVERIFY(focusEditor(f, f.active()));
    FrameFixture::choose(f.active(), "mnuFNew");
    frmNotePad *fresh = f.active();
    fresh->Text1->setText(QStringLiteral("abc"));
    fresh->Text1->setSelStart(0);
    QTRY_COMPARE(QApplication::focusWidget(), f.frame()->SSCommand2);

    FrameFixture::choose(fresh, "mnuEDelete");
    QCOMPARE(fresh->Text1->Text(), QStringLiteral("abc"));
    // Two documents, the first and the new one, means that Delete didn't press the focused button
    // either, which would have opened a third.
    QCOMPARE(f.documents().size(), 2);
}

// The document's Delete item works on the Find box while that has the focus. The document's own
// caret stands at 0, so a delete that went to the wrong place would turn "document" into
// "ocument".
void TestEditCommands::deleteInFindBox()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->Text1->setText(QStringLiteral("document"));
    doc->Text1->setSelStart(0);
    QVERIFY(QTest::qWaitForWindowActive(f.frame()));
    FrameFixture::choose(doc, "mnuSFind");
    frmFind *dialog = frmFind::loaded();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTest::keyClicks(dialog->Text1, QStringLiteral("abcd"));
    // The menu item below acts on whatever has the focus, so the box must hold it before the first
    // delete.
    QTRY_COMPARE(QApplication::focusWidget(), dialog->Text1);

    // The cursor stands between "a" and "b", so "b" goes and "acd" is left.
    dialog->Text1->setCursorPosition(1);
    FrameFixture::choose(doc, "mnuEDelete");
    QCOMPARE(dialog->Text1->text(), QStringLiteral("acd"));
    // The Del key in the box deletes once, whoever takes it.
    dialog->Text1->setCursorPosition(1);
    QTest::keyClick(dialog->Text1, Qt::Key_Delete);
    // From "acd" with the cursor at 1, one deletion gives "ad". Had both the box and the menu
    // command acted on the key, only "a" would be left.
    QCOMPARE(dialog->Text1->text(), QStringLiteral("ad"));
    dialog->Text1->setText(QStringLiteral("acd"));
    dialog->Text1->setSelection(0, 2);
    FrameFixture::choose(doc, "mnuEDelete");
    QCOMPARE(dialog->Text1->text(), QStringLiteral("d"));
    // The cursor is behind the only character, so there is nothing to delete.
    dialog->Text1->setCursorPosition(1);
    FrameFixture::choose(doc, "mnuEDelete");
    QCOMPARE(dialog->Text1->text(), QStringLiteral("d"));
    QCOMPARE(doc->Text1->Text(), QStringLiteral("document"));
    dialog->close();
}

void TestEditCommands::selectAll()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    startUnchanged(f, doc, QStringLiteral("ab\r\ncd\r\n"));
    doc->Text1->setSelStart(3);
    FrameFixture::choose(doc, "mnuESelectAll");
    QCOMPARE(doc->Text1->SelStart(), 0);
    // Two lines of two letters, each with a two-character line end, make 8. The last line end
    // belongs to the selection too.
    QCOMPARE(doc->Text1->SelLength(), 8);
    QCOMPARE(doc->Text1->SelText(), QStringLiteral("ab\r\ncd\r\n"));
    QCOMPARE(changedOf(f, doc), qint16(0));
}

void TestEditCommands::selectFontThenSystemFont()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    QVERIFY(!doc->ArialMenu->isChecked());
    QVERIFY(!doc->SystemMenu->isChecked());

    // The answer holds name, size, bold and italic in that order. It has to be queued before the
    // item is chosen, as the box needs it while the command runs.
    f.dialogs.answerFont(FontChoice { QStringLiteral("Arial"), 14, true, true });
    FrameFixture::choose(doc, "ArialMenu");
    QCOMPARE(f.frame()->CMDialog1.Flags, 1);
    QCOMPARE(doc->Text1->fontName(), QStringLiteral("Arial"));
    QCOMPARE(doc->Text1->fontSize(), 14.0);
    QVERIFY(doc->Text1->fontBold());
    QVERIFY(doc->Text1->fontItalic());
    QVERIFY(doc->ArialMenu->isChecked());
    QVERIFY(!doc->SystemMenu->isChecked());

    FrameFixture::choose(doc, "SystemMenu");
    // The System item sets the font name and turns bold off, but italic and the size of 14 stay
    // from the font chosen before.
    QCOMPARE(doc->Text1->fontName(), QStringLiteral("System"));
    QVERIFY(!doc->Text1->fontBold());
    QVERIFY(doc->Text1->fontItalic());
    QCOMPARE(doc->Text1->fontSize(), 14.0);
    QVERIFY(doc->SystemMenu->isChecked());
    QVERIFY(!doc->ArialMenu->isChecked());

    // Chosen again, the marked item stays marked.
    FrameFixture::choose(doc, "SystemMenu");
    // Triggering a checkable QAction that isn't in an exclusive group flips its mark, so a second
    // choice would clear it unless the command sets it again.
    QVERIFY(doc->SystemMenu->isChecked());
    QVERIFY(!doc->ArialMenu->isChecked());
    f.dialogs.answerFont(FontChoice { QStringLiteral("Courier"), 10.5, false, false });
    FrameFixture::choose(doc, "ArialMenu");
    QVERIFY(f.dialogs.allAnswered());
    QVERIFY(doc->ArialMenu->isChecked());
    QVERIFY(!doc->SystemMenu->isChecked());
    QCOMPARE(doc->Text1->fontName(), QStringLiteral("Courier"));
    QCOMPARE(doc->Text1->fontSize(), 10.5);
}

// The values the font box opens with belong to the frame's one dialog and not to a document, so a
// font confirmed in one window is offered in the next.
void TestEditCommands::selectFontOpensWithLastConfirmedValues()
{
    FrameFixture f;
    frmNotePad *first = f.active();
    f.dialogs.answerFont(FontChoice { QStringLiteral("Arial"), 12, false, true });
    FrameFixture::choose(first, "ArialMenu");
    // The box opens with size 8 when nothing has been confirmed yet.
    QCOMPARE(f.dialogs.asked().first().font.size, 8.0);

    f.frame()->SSCommand2->click();
    frmNotePad *second = f.active();
    FrameFixture::choose(second, "SystemMenu");
    f.dialogs.cancelFont();
    FrameFixture::choose(second, "ArialMenu");

    // The box shows what the first window's box confirmed, not the second window's System font.
    const FontChoice shown = f.dialogs.asked().at(1).font;
    QCOMPARE(shown.name, QStringLiteral("Arial"));
    QCOMPARE(shown.size, 12.0);
    QVERIFY(!shown.bold);
    QVERIFY(shown.italic);
    QCOMPARE(f.frame()->CMDialog1.Flags, 1);
}

// Cancel is tried in three states: no item marked, Arial marked and System marked. The font and
// both marks must come out as they went in, even though choosing the item may already have flipped
// its mark.
void TestEditCommands::cancelInFontBoxKeepsFontAndMarks()
{
    FrameFixture f;
    frmNotePad *doc = f.active();

    // Before any font command: nothing marked, and Cancel marks nothing.
    const QString designFont = doc->Text1->fontName();
    f.dialogs.cancelFont();
    FrameFixture::choose(doc, "ArialMenu");
    QVERIFY(!doc->ArialMenu->isChecked());
    QVERIFY(!doc->SystemMenu->isChecked());
    QCOMPARE(doc->Text1->fontName(), designFont);

    f.dialogs.answerFont(FontChoice { QStringLiteral("Arial"), 11, false, false });
    FrameFixture::choose(doc, "ArialMenu");
    f.dialogs.cancelFont();
    FrameFixture::choose(doc, "ArialMenu");
    // Both scripted answers were used, so the box did open and the unchanged font is not just the
    // result of a command that never ran.
    QVERIFY(f.dialogs.allAnswered());
    QVERIFY(doc->ArialMenu->isChecked());
    QVERIFY(!doc->SystemMenu->isChecked());
    QCOMPARE(doc->Text1->fontName(), QStringLiteral("Arial"));
    QCOMPARE(doc->Text1->fontSize(), 11.0);

    FrameFixture::choose(doc, "SystemMenu");
    f.dialogs.cancelFont();
    FrameFixture::choose(doc, "ArialMenu");
    // Choosing ArialMenu and cancelling must not move the mark away from System.
    QVERIFY(doc->SystemMenu->isChecked());
    QVERIFY(!doc->ArialMenu->isChecked());
    QCOMPARE(doc->Text1->fontName(), QStringLiteral("System"));
}

// Font and marks are kept per window: a command in one must not reach the other, whichever of the
// two is active. The first command goes to the first window while the second is the active one.
void TestEditCommands::fontMarksBelongToOneWindow()
{
    FrameFixture f;
    frmNotePad *first = f.active();
    f.frame()->SSCommand2->click();
    frmNotePad *second = f.active();
    const QString secondFont = second->Text1->fontName();

    f.dialogs.answerFont(FontChoice { QStringLiteral("Arial"), 9, false, false });
    FrameFixture::choose(first, "ArialMenu");
    QVERIFY(first->ArialMenu->isChecked());
    QVERIFY(!second->ArialMenu->isChecked());
    QVERIFY(!second->SystemMenu->isChecked());
    QCOMPARE(second->Text1->fontName(), secondFont);

    FrameFixture::choose(second, "SystemMenu");
    QVERIFY(second->SystemMenu->isChecked());
    QVERIFY(first->ArialMenu->isChecked());
    QVERIFY(!first->SystemMenu->isChecked());
    QCOMPARE(first->Text1->fontName(), QStringLiteral("Arial"));
}

// Each window and the frame have their own toolbar item, but there is only one toolbar. Opening a
// menu brings its mark in line with the toolbar, and choosing the item then flips both.
void TestEditCommands::toolbarMarkFollowsToolbarInFrameAndWindows()
{
    FrameFixture f;
    frmMDI *frame = f.frame();
    frmNotePad *first = f.active();
    f.frame()->SSCommand2->click();
    frmNotePad *second = f.active();
    QVERIFY(!first->mnuOToolbar->isChecked());
    QVERIFY(!frame->mnuOToolbar->isChecked());

    // Triggering an action doesn't open its menu, so the signal that refreshes the mark is sent by
    // hand.
    emit second->mnuOptions->aboutToShow();
    QVERIFY(second->mnuOToolbar->isChecked());
    FrameFixture::choose(second, "mnuOToolbar");
    QVERIFY(frame->picToolbar->isHidden());
    QVERIFY(!frame->mnuOToolbar->isChecked());

    // The first window's mark is stale until its menu opens.
    QVERIFY(!first->mnuOToolbar->isChecked());
    emit first->mnuOptions->aboutToShow();
    QVERIFY(!first->mnuOToolbar->isChecked());
    FrameFixture::choose(first, "mnuOToolbar");
    QVERIFY(frame->picToolbar->isVisible());
    QVERIFY(frame->mnuOToolbar->isChecked());
    QVERIFY(first->mnuOToolbar->isChecked());
    // The second window still shows the mark from when it hid the toolbar. Its menu has to open
    // again before it agrees.
    QVERIFY(!second->mnuOToolbar->isChecked());
    emit second->mnuOptions->aboutToShow();
    QVERIFY(second->mnuOToolbar->isChecked());

    // With every window closed the frame's own item works, its mark brought in line first.
    first->close();
    second->close();
    QVERIFY(!f.active());
    // Sets the mark wrong on purpose while the toolbar is visible, so that the check below proves
    // the refresh.
    frame->mnuOToolbar->setChecked(false);
    emit frame->mnuOptions->aboutToShow();
    QVERIFY(frame->mnuOToolbar->isChecked());
    FrameFixture::choose(frame, "mnuOToolbar");
    QVERIFY(frame->picToolbar->isHidden());
    emit frame->mnuOptions->aboutToShow();
    QVERIFY(!frame->mnuOToolbar->isChecked());
    FrameFixture::choose(frame, "mnuOToolbar");
    QVERIFY(frame->picToolbar->isVisible());
}

// The macro's main creates the application object that the windows and the clipboard need. The moc
// include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestEditCommands)
#include "tst_EditCommands.moc"
