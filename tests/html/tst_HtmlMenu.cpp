/*
 * Tests the HTML pop-up menu of a document window, from its structure to what its items do. The
 * document's caption decides whether the right button brings up this menu or the Edit menu, so
 * many tests set a caption first. Items are then run by object name through FrameFixture::choose,
 * and the editor's text, caret and changed flag are compared. Each run builds a fresh
 * FrameFixture, whose scripted dialogs answer the save prompt. The clipboard is the one thing
 * shared between runs, and cleanup empties it.
 */
#include "HtmlTestHelpers.h"
#include "editor/commands/DocumentCommands.h"
#include "editor/rules/Captions.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "html/Fnt.h"
#include "html/HtmlState.h"
#include "html/IMG.h"
#include "html/Lnk.h"
#include "support/FrameFixture.h"
#include "textbox/RichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QtTest>

namespace {

// Writes each entry as "object name|text", in menu order, so one list comparison covers names,
// labels and order. An entry that opens a submenu is named after the submenu, which is what
// findChild looks up later; a separator shows "-" for its text.
QStringList itemsOf(const QMenu *menu)
{
    QStringList items;
    for (const QAction *action : menu->actions()) {
        const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
        items.append(name + QLatin1Char('|')
            + (action->isSeparator() ? QStringLiteral("-") : action->text()));
    }
    return items;
}

} // namespace

class TestHtmlMenu : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void htmlCaption_data();
    void htmlCaption();
    void topLevel();
    void submenus_data();
    void submenus();
    void noShortcutsChecksOrDisabledItems();

    void tagPairs_data();
    void tagPairs();
    void pairInEmptyDocument();
    void tagInsertBringsSavePrompt();
    void actsOnActiveDocument();

    void rightButtonPopsUpMenuByCaption_data();
    void rightButtonPopsUpMenuByCaption();
    void otherButtonsPopUpNothing_data();
    void otherButtonsPopUpNothing();
    void cutCopyPasteAsEditMenu_data();
    void cutCopyPasteAsEditMenu();
    void builderItemsOpenTheirDialogs_data();
    void builderItemsOpenTheirDialogs();
};

void TestHtmlMenu::cleanup()
{
    QApplication::clipboard()->clear();
}

// The rows fit a rule on the last three characters: HTM or TML, in capitals only. "/A.XHTML" ends
// in TML and passes, "/PAGE.HTM " ends in "TM " and fails, and "TML" alone is just long enough. No
// dot is needed.
void TestHtmlMenu::htmlCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("html");

    QTest::newRow("New HTML") << "Untitled.HTML" << true;
    QTest::newRow(".HTM path") << "/HOME/ME/PAGE.HTM" << true;
    QTest::newRow(".XHTML") << "/A.XHTML" << true;
    QTest::newRow("lower case") << "/home/page.htm" << false;
    QTest::newRow("mixed case") << "/PAGE.Htm" << false;
    QTest::newRow("start-up") << "Untitled" << false;
    QTest::newRow("New") << "Untitled:2" << false;
    QTest::newRow("trailing blank") << "/PAGE.HTM " << false;
    QTest::newRow("just TML") << "TML" << true;
    QTest::newRow("two letters") << "ML" << false;
    QTest::newRow("empty") << "" << false;
}

void TestHtmlMenu::htmlCaption()
{
    QFETCH(QString, caption);
    QFETCH(bool, html);
    QCOMPARE(isHtmlCaption(caption), html);

    // The same caption is then tried on a real document, so the rule and the window's choice of
    // menu cannot drift apart. An HTML caption gives mnuHTML, anything else mnuEdit.
    FrameFixture f;
    f.active()->setCaption(caption);
    QCOMPARE(f.active()->popupMenu(), html ? f.active()->mnuHTML : f.active()->mnuEdit);
}

void TestHtmlMenu::topLevel()
{
    FrameFixture f;
    const QMenu *menu = f.active()->mnuHTML;
    QCOMPARE(menu->title(), QStringLiteral("HtmlEdit"));
    QCOMPARE(itemsOf(menu),
        QStringList({ "HTMLCut|Cu&t", "HTMLCopy|&Copy", "HTMLPaste|&Paste", "nul24|-",
            "HTMLDS|Document Structure", "HTMLBS|Block Styles", "mnuFS|Font Styles",
            "HTMLH|Heading", "HTMLImage|Image TAG", "HTMLLink|Link TAG" }));
    // Never part of the window's menu bar.
    QVERIFY(!f.active()->menuBarMenus().contains(f.active()->mnuHTML));
}

void TestHtmlMenu::submenus_data()
{
    QTest::addColumn<QString>("submenu");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("Document Structure")
        << "HTMLDS"
        << QStringList({ "BannerMenu|Banner", "BodyMenu|Body", "HTMLHead|Head", "HTMLHtml|HTML",
               "HTMLTitle|Title" });
    QTest::newRow("Block Styles") << "HTMLBS"
                                  << QStringList({ "HTMLAddress|Address", "HTMLBQ|Block Quote",
                                         "HTMLByline|Byline", "HTMLCenter|Center",
                                         "HTMLLiteral|Literal", "HTMLParagraph|Paragraph",
                                         "HTMLPre|Preformatted" });
    QTest::newRow("Font Styles") << "mnuFS"
                                 << QStringList({ "HTMLBT|Build Font TAG", "Null25|-",
                                        "HTMLBlink|Blink", "HTMLBold|Bold", "HTMLEmphasis|Emphasis",
                                        "HTMLItalic|Italic", "HTMLKeyboard|Keyboard",
                                        "HTMLStrike|Strikethrough", "HTMLStrong|Strong",
                                        "HTMLSubscript|Subscript", "HTMLSs|Super Subscript",
                                        "HTMLTt|Typewriter (Fixed Width)",
                                        "HTMLUnderlined|Underlined" });
    QTest::newRow("Heading") << "HTMLH"
                             << QStringList({ "HTMLHeading1|Heading 1", "HTMLHeading2|Heading 2",
                                    "HTMLHeading3|Heading 3", "HTMLHeading4|Heading 4",
                                    "HTMLHeading5|Heading 5", "HTMLHeading6|Heading 6" });
}

void TestHtmlMenu::submenus()
{
    QFETCH(QString, submenu);
    QFETCH(QStringList, items);
    FrameFixture f;
    // The search is by object name, so renaming a submenu breaks this lookup even if its visible
    // text stays the same.
    const auto *menu = f.active()->mnuHTML->findChild<QMenu *>(submenu);
    QVERIFY(menu);
    QCOMPARE(itemsOf(menu), items);
}

void TestHtmlMenu::noShortcutsChecksOrDisabledItems()
{
    FrameFixture f;
    // findChildren goes down into the submenus too, so their items are checked along with the top
    // level.
    const QList<QAction *> items = f.active()->mnuHTML->findChildren<QAction *>();
    // Without a lower bound the loop below would pass on an empty list.
    QVERIFY(items.size() >= 38);
    for (const QAction *item : items) {
        QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->objectName()));
        QVERIFY2(!item->isCheckable(), qPrintable(item->objectName()));
        QVERIFY2(item->isEnabled(), qPrintable(item->objectName()));
    }
}

// One row for each item that inserts an opening and a closing tag. Build Font TAG, Image TAG and
// Link TAG are absent because they open dialogs. The tag can't always be told from the item's
// name: HTMLLiteral gives LIT and HTMLSs gives SUP.
void TestHtmlMenu::tagPairs_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");

    const struct
    {
        const char *item, *open, *close;
    } rows[] = {
        { "BannerMenu", "<BANNER>", "</BANNER>" },
        { "BodyMenu", "<BODY>", "</BODY>" },
        { "HTMLHead", "<HEAD>", "</HEAD>" },
        { "HTMLHtml", "<HTML>", "</HTML>" },
        { "HTMLTitle", "<TITLE>", "</TITLE>" },
        { "HTMLAddress", "<ADDRESS>", "</ADDRESS>" },
        { "HTMLBQ", "<BLOCKQUOTE>", "</BLOCKQUOTE>" },
        { "HTMLByline", "<BYLINE>", "</BYLINE>" },
        { "HTMLCenter", "<CENTER>", "</CENTER>" },
        { "HTMLLiteral", "<LIT>", "</LIT>" },
        { "HTMLParagraph", "<P>", "</P>" },
        { "HTMLPre", "<PRE>", "</PRE>" },
        { "HTMLBlink", "<BLINK>", "</BLINK>" },
        { "HTMLBold", "<B>", "</B>" },
        { "HTMLEmphasis", "<EM>", "</EM>" },
        { "HTMLItalic", "<I>", "</I>" },
        { "HTMLKeyboard", "<KBD>", "</KBD>" },
        { "HTMLStrike", "<S>", "</S>" },
        { "HTMLStrong", "<STRONG>", "</STRONG>" },
        { "HTMLSubscript", "<SUB>", "</SUB>" },
        { "HTMLSs", "<SUP>", "</SUP>" },
        { "HTMLTt", "<TT>", "</TT>" },
        { "HTMLUnderlined", "<U>", "</U>" },
        { "HTMLHeading1", "<H1>", "</H1>" },
        { "HTMLHeading2", "<H2>", "</H2>" },
        { "HTMLHeading3", "<H3>", "</H3>" },
        { "HTMLHeading4", "<H4>", "</H4>" },
        { "HTMLHeading5", "<H5>", "</H5>" },
        { "HTMLHeading6", "<H6>", "</H6>" },
    };
    // The item's object name is also the row's name, so a failure says which menu item broke.
    for (const auto &row : rows) {
        QTest::newRow(row.item) << row.item << row.open << row.close;
    }
}

// Each pair twice: at a caret after a line end, then in place of a selection.
void TestHtmlMenu::tagPairs()
{
    QFETCH(QString, item);
    QFETCH(QString, open);
    QFETCH(QString, close);
    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->setCaption(QStringLiteral("Untitled.HTML"));
    RichTextBox *editor = doc->Text1;

    startUnchanged(f, doc, QStringLiteral("ab\r\ncd word ef"));
    // CR and LF count as one position each, so 4 is just after "ab\r\n", in front of "cd".
    editor->setSelStart(4);
    FrameFixture::choose(doc, qPrintable(item));
    QCOMPARE(
        editor->Text(), QStringLiteral("ab\r\n") + open + close + QStringLiteral("cd word ef"));
    // The caret ends between the two tags, ready for typing. For <B> that is 4 + 3 = 7, in
    // "ab\r\n<B></B>cd word ef".
    QCOMPARE(editor->SelStart(), 4 + open.size());
    QCOMPARE(editor->SelLength(), 0);
    // The changed flag holds -1 for a changed document and 0 for an unchanged one, so a plain
    // comparison with 1 or true would fail.
    QCOMPARE(changedOf(f, doc), qint16(-1));

    // Text and flag are reset here; otherwise the second half would start from the first insertion
    // and its flag would already be -1.
    startUnchanged(f, doc, QStringLiteral("ab\r\ncd word ef"));
    // Position 7 is 4 for "ab\r\n" plus 3 for "cd ", so the four characters selected are "word".
    editor->setSelStart(7);
    editor->setSelLength(4);
    FrameFixture::choose(doc, qPrintable(item));
    // The selection is replaced, not wrapped: "word" is gone and the pair stands in its place.
    // With <B> the caret lands at 7 + 3 = 10.
    QCOMPARE(editor->Text(), QStringLiteral("ab\r\ncd ") + open + close + QStringLiteral(" ef"));
    QCOMPARE(editor->SelStart(), 7 + open.size());
    QCOMPARE(editor->SelLength(), 0);
    QCOMPARE(editor->SelText(), QString());
    QCOMPARE(changedOf(f, doc), qint16(-1));
}

void TestHtmlMenu::pairInEmptyDocument()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->setCaption(QStringLiteral("Untitled.HTML"));
    FrameFixture::choose(doc, "HTMLHtml");
    QCOMPARE(doc->Text1->Text(), QStringLiteral("<HTML></HTML>"));
    // 6 is the length of "<HTML>", so the caret is between the tags here too, with no text on
    // either side.
    QCOMPARE(doc->Text1->SelStart(), 6);
}

void TestHtmlMenu::tagInsertBringsSavePrompt()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->setCaption(QStringLiteral("/TMP/PAGE.HTM"));
    // The document has to start unchanged, so that the tag inserted next is the only reason for a
    // prompt.
    startUnchanged(f, doc, QStringLiteral("x"));
    FrameFixture::choose(doc, "HTMLBold");
    // The answer is set before the close command, because the prompt is asked and answered while
    // that command runs.
    f.dialogs.answerMessage(MsgResult::Cancel);

    FrameFixture::choose(doc, "mnuFClose");

    QCOMPARE(f.dialogs.messages().size(), 1);
    QVERIFY(f.dialogs.messages().constFirst().text.startsWith(
        QStringLiteral("The text in [/TMP/PAGE.HTM] has changed.")));
    // Cancel stops the close, so the document is still counted.
    QCOMPARE(f.documents().size(), 1);
}

void TestHtmlMenu::actsOnActiveDocument()
{
    FrameFixture f;
    frmNotePad *first = f.active();
    startUnchanged(f, first, QStringLiteral("first"));
    // The new document becomes the active one, which leaves "first" open but no longer the target
    // of commands.
    CreateUntitledDoc();
    frmNotePad *second = f.active();
    QVERIFY(second != first);

    // A pop-up item runs on the active document's editor.
    FrameFixture::choose(first, "HTMLItalic");
    // The item was chosen from the first document's menu, yet the pair goes to the second. That
    // one was empty, so the pair is its whole text.
    QCOMPARE(second->Text1->Text(), QStringLiteral("<I></I>"));
    QCOMPARE(first->Text1->Text(), QStringLiteral("first"));
    // The first document's flag is checked as well as its text, since a stray change would bring
    // up a needless save prompt.
    QCOMPARE(changedOf(f, first), qint16(0));
}

void TestHtmlMenu::rightButtonPopsUpMenuByCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("html");

    QTest::newRow("Untitled.HTML") << "Untitled.HTML" << true;
    QTest::newRow("page.htm opened") << "/HOME/ME/PAGE.HTM" << true;
    QTest::newRow("Untitled") << "Untitled" << false;
    QTest::newRow("a text file") << "/HOME/ME/NOTES.TXT" << false;
}

void TestHtmlMenu::rightButtonPopsUpMenuByCaption()
{
    QFETCH(QString, caption);
    QFETCH(bool, html);
    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->setCaption(caption);
    // The frame must be on screen before the mouse event, as the menu opens over a visible window.
    QVERIFY(QTest::qWaitForWindowExposed(f.frame()));

    // A press without a release is enough to bring the menu up.
    QTest::mousePress(doc->Text1->viewport(), Qt::RightButton, {}, QPoint(10, 10));

    QMenu *shown = html ? doc->mnuHTML : doc->mnuEdit;
    QMenu *other = html ? doc->mnuEdit : doc->mnuHTML;
    // The menu may appear only after more events have run, so this waits for it. By the time the
    // next line runs, a wrongly chosen menu would have had its chance too.
    QTRY_VERIFY(shown->isVisible());
    QVERIFY(!other->isVisible());
    // An open pop-up takes the mouse and keyboard for itself, so it is closed, and seen to be
    // closed, before the fixture goes away.
    shown->close();
    QTRY_VERIFY(!shown->isVisible());
}

void TestHtmlMenu::otherButtonsPopUpNothing_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Qt::MouseButton>("button");

    QTest::newRow("middle button, HTML document") << "Untitled.HTML" << Qt::MiddleButton;
    QTest::newRow("left button, HTML document") << "Untitled.HTML" << Qt::LeftButton;
    QTest::newRow("middle button, text document") << "Untitled" << Qt::MiddleButton;
}

void TestHtmlMenu::otherButtonsPopUpNothing()
{
    QFETCH(QString, caption);
    QFETCH(Qt::MouseButton, button);
    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->setCaption(caption);
    QVERIFY(QTest::qWaitForWindowExposed(f.frame()));

    QTest::mouseClick(doc->Text1->viewport(), button, {}, QPoint(10, 10));
    // Lets events still queued by the click run first; a menu opened late would otherwise escape
    // the checks below.
    QApplication::processEvents();

    // Catches a pop-up of any kind, while the two lines after it name the document's own menus.
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!doc->mnuHTML->isVisible());
    QVERIFY(!doc->mnuEdit->isVisible());
}

// Pairs each HTML item with the Edit menu item it must match. "old" differs from the selected
// text, so Cut and Copy visibly change the clipboard; the Paste rows bring in a line end and an
// empty clipboard.
void TestHtmlMenu::cutCopyPasteAsEditMenu_data()
{
    QTest::addColumn<QString>("htmlItem");
    QTest::addColumn<QString>("editItem");
    QTest::addColumn<QString>("clipboardBefore");

    QTest::newRow("Cut") << "HTMLCut"
                         << "mnuECut"
                         << "old";
    QTest::newRow("Copy") << "HTMLCopy"
                          << "mnuECopy"
                          << "old";
    QTest::newRow("Paste") << "HTMLPaste"
                           << "mnuEPaste"
                           << "new\r\nline";
    QTest::newRow("Paste of an empty clipboard") << "HTMLPaste"
                                                 << "mnuEPaste"
                                                 << "";
}

void TestHtmlMenu::cutCopyPasteAsEditMenu()
{
    QFETCH(QString, htmlItem);
    QFETCH(QString, editItem);
    QFETCH(QString, clipboardBefore);

    struct Outcome
    {
        QString text, clipboard;
        int selStart;
        qint16 changed;
    };
    // Runs one item from a fixed starting point and returns what it left behind. The fixture lives
    // only inside the call, so the second run inherits no document from the first, and the
    // clipboard is set anew each time because it outlives the fixture.
    auto run = [&](const QString &item) {
        FrameFixture f;
        frmNotePad *doc = f.active();
        doc->setCaption(QStringLiteral("Untitled.HTML"));
        startUnchanged(f, doc, QStringLiteral("one two\r\nthree"));
        QApplication::clipboard()->setText(clipboardBefore);
        // In "one two\r\nthree" position 4 is the "t" of "two", and five characters take in "two"
        // with its CR LF, so the commands are tried across a line end.
        doc->Text1->setSelStart(4);
        doc->Text1->setSelLength(5);
        FrameFixture::choose(doc, qPrintable(item));
        return Outcome { doc->Text1->Text(), QApplication::clipboard()->text(),
            doc->Text1->SelStart(), changedOf(f, doc) };
    };
    // The Edit menu's result is the standard here: no fixed text is expected, only that both items
    // leave the same text, clipboard, caret and flag.
    const Outcome html = run(htmlItem);
    const Outcome edit = run(editItem);
    QCOMPARE(html.text, edit.text);
    QCOMPARE(html.clipboard, edit.clipboard);
    QCOMPARE(html.selStart, edit.selStart);
    QCOMPARE(html.changed, edit.changed);
    // The command did something, so the comparison means something.
    QVERIFY(html.text != QStringLiteral("one two\r\nthree") || html.clipboard != clipboardBefore);
}

void TestHtmlMenu::builderItemsOpenTheirDialogs_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Build Font TAG") << "HTMLBT"
                                    << "Fnt"
                                    << "Font Insert";
    QTest::newRow("Image TAG") << "HTMLImage"
                               << "IMG"
                               << "Insert Image";
    QTest::newRow("Link TAG") << "HTMLLink"
                              << "Lnk"
                              << "Insert Link";
}

void TestHtmlMenu::builderItemsOpenTheirDialogs()
{
    QFETCH(QString, item);
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    FrameFixture f;
    frmNotePad *doc = f.active();
    startUnchanged(f, doc, QStringLiteral("unchanged"));

    FrameFixture::choose(doc, qPrintable(item));

    // The dialogs are top-level windows, so they are looked for by object name among the
    // application's windows. Hidden ones are passed over, and the loop runs on after a match so
    // that a second visible one is noticed.
    QWidget *shown = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == dialog && window->isVisible()) {
            QVERIFY2(!shown, "a second instance");
            shown = window;
        }
    }
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), caption);
    // Opening a builder inserts nothing and leaves the changed flag at 0; the document is touched
    // only from within the dialog.
    QCOMPARE(doc->Text1->Text(), QStringLiteral("unchanged"));
    QCOMPARE(changedOf(f, doc), qint16(0));
}

// The tests use widgets and the clipboard, so this main has to create a QApplication.
QTEST_MAIN(TestHtmlMenu)
#include "tst_HtmlMenu.moc"
