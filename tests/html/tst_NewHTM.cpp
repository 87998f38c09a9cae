/*
 * Drives the New HTML Document dialog through a frame and checks the page it makes. A test builds
 * a FrameFixture, opens the dialog, edits its controls, clicks SSCommand2 to create or SSCommand1
 * to cancel, then looks at the active document, the slot tables and htmlState(). That shared state
 * points to the open dialog and must be null again once a page is made or the dialog is left.
 */
#include "HtmlTestHelpers.h"
#include "editor/commands/DocumentCommands.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "html/HtmlState.h"
#include "html/NewHTM.h"
#include "platform/Geometry.h"
#include "support/FrameFixture.h"
#include "textbox/RichTextBox.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// The page from an unedited dialog: empty title, the three default colours with a # put in front,
// CRLF line ends, and no BACKGROUND attribute because Text4 is empty.
const QString PageAtLoad
    = QStringLiteral("<HTML>\r\n<HEAD><TITLE></TITLE></HEAD>\r\n"
                     "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\">\r\n<PRE>\r\n\r\n"
                     "Your text goes here\r\nYour text goes here\r\n\r\n</PRE>\r\n</HTML>");

} // namespace

// A slot ending in _data supplies the rows of its namesake. The fixture is a local of the test
// slot, so every row starts with a newly built frame.
class TestNewHTM : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void window();
    void tabOrderAndFocus();

    void createWithTextsAtLoad();
    void createWithEditedTexts();
    void windowShownAndCaptionedBeforeItsText();
    void createWithoutDocumentsShowsButtons();
    void createWithToolbarHiddenLeavesFocus();
    void newDocumentAsksToBeSaved();
    void createTwiceThenReuseSlot();

    void commandsOpenOneDialog_data();
    void commandsOpenOneDialog();
    void waysOutCreateNothing_data();
    void waysOutCreateNothing();
};

// Places hold x, y, width and height in twips, measured from the parent in the inside column. A
// twip is 1/1440 inch, so at 96 dpi the 7095 by 855 frame is 473 by 57 pixels.
void TestNewHTM::layout_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("inside");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("arialBold");

    QTest::newRow("SSFrame1") << "SSFrame1"
                              << "NewHTM" << QRect(120, 120, 7095, 855) << "Page Title" << true;
    QTest::newRow("Text1") << "Text1"
                           << "SSFrame1" << QRect(240, 360, 6615, 315) << "" << true;
    QTest::newRow("SSFrame4") << "SSFrame4"
                              << "NewHTM" << QRect(120, 1080, 2295, 2415) << "Foreground Color"
                              << true;
    QTest::newRow("Text2") << "Text2"
                           << "SSFrame4" << QRect(120, 360, 1335, 285) << "000000" << false;
    QTest::newRow("SSFrame2") << "SSFrame2"
                              << "NewHTM" << QRect(2520, 1080, 2295, 2415) << "Background Color"
                              << true;
    QTest::newRow("Text3") << "Text3"
                           << "SSFrame2" << QRect(120, 360, 1335, 285) << "FFFFFF" << false;
    QTest::newRow("SSFrame5") << "SSFrame5"
                              << "NewHTM" << QRect(4920, 1080, 2295, 2415) << "Link Color" << true;
    QTest::newRow("Text5") << "Text5"
                           << "SSFrame5" << QRect(120, 360, 1335, 285) << "0000FF" << false;
    QTest::newRow("SSFrame3") << "SSFrame3"
                              << "NewHTM" << QRect(120, 3600, 7095, 855) << "Background Image"
                              << true;
    QTest::newRow("Text4") << "Text4"
                           << "SSFrame3" << QRect(240, 360, 6615, 315) << "" << true;
    QTest::newRow("SSCommand2") << "SSCommand2"
                                << "NewHTM" << QRect(4680, 4560, 1095, 375) << "Create" << true;
    QTest::newRow("SSCommand1") << "SSCommand1"
                                << "NewHTM" << QRect(6000, 4560, 1095, 375) << "Cancel" << true;
}

void TestNewHTM::layout()
{
    QFETCH(QString, control);
    QFETCH(QString, inside);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(bool, arialBold);
    FrameFixture f;
    NewHTM *dialog = openFromFrame(f);
    QVERIFY(dialog);

    // The search covers all descendants, so a count of one also proves that the name is unique in
    // the dialog.
    const QList<QWidget *> found = dialog->findChildren<QWidget *>(control);
    QCOMPARE(found.size(), 1);
    QWidget *widget = found.constFirst();
    QCOMPARE(widget->parentWidget()->objectName(), inside);
    QCOMPARE(widget->geometry(), twipsRect(place.x(), place.y(), place.width(), place.height()));
    if (auto *frame = qobject_cast<QGroupBox *>(widget)) {
        QCOMPARE(frame->title(), text);
    } else if (auto *box = qobject_cast<QLineEdit *>(widget)) {
        QCOMPARE(box->text(), text);
    } else {
        QCOMPARE(qobject_cast<QPushButton *>(widget)->text(), text);
    }
    // Both conditions are folded into one bool, so a row with false passes when either the family
    // or the weight differs.
    QCOMPARE(widget->font().family() == QLatin1String("Arial") && widget->font().bold(), arialBold);
}

void TestNewHTM::window()
{
    FrameFixture f;
    NewHTM *dialog = openFromFrame(f);
    QVERIFY(dialog);
    // The window's frame has its real margins only once it is on screen, and the centring check
    // below uses frameGeometry().
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("New HTML Document"));
    QCOMPARE(dialog->size(), QSize(twipsToPixels(7380), twipsToPixels(5070)));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QVERIFY(dialog->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(isTopmost(dialog));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The centred position is worked out from sizes alone, so the origin of the primary screen is
    // added for desktops where it isn't 0,0.
    QCOMPARE(dialog->frameGeometry().topLeft(),
        screen.topLeft() + centredTopLeft(dialog->frameGeometry().size(), screen.size()));
}

void TestNewHTM::tabOrderAndFocus()
{
    FrameFixture f;
    NewHTM *dialog = openFromFrame(f);
    QVERIFY(dialog);
    QCOMPARE(dialog->focusWidget(), dialog->Text1);

    // Text5 comes before Text4 because the order follows the screen: the link colour is at y 1080,
    // the background image at 3600.
    const QList<QWidget *> order = { dialog->Text1, dialog->Text2, dialog->Text3, dialog->Text5,
        dialog->Text4, dialog->SSCommand2, dialog->SSCommand1 };
    QWidget *at = dialog->Text1;
    for (int i = 1; i < order.size(); ++i) {
        // The focus chain is a ring that also holds widgets Tab passes over. A click-only policy
        // (2) lacks the TabFocus bit (1) and is skipped.
        do {
            at = at->nextInFocusChain();
        } while (!(at->focusPolicy() & Qt::TabFocus));
        QCOMPARE(at->objectName(), order.at(i)->objectName());
    }
}

void TestNewHTM::createWithTextsAtLoad()
{
    FrameFixture f;
    const int before = f.documents().size();
    // A QPointer, as the click may lead to the dialog's deletion; the last check accepts a deleted
    // or a hidden dialog.
    QPointer<NewHTM> dialog = openFromFrame(f);
    QVERIFY(dialog);
    QSignalSpy made(f.frame(), &frmMDI::documentCreated);

    dialog->SSCommand2->click();

    QCOMPARE(made.size(), 1);
    frmNotePad *doc = f.active();
    // The one emission must carry the document that is now active, so listeners and the frame
    // agree on which window is new.
    QCOMPARE(doc, made.at(0).at(0).value<frmNotePad *>());
    QCOMPARE(f.documents().size(), before + 1);
    QCOMPARE(doc->Caption(), QStringLiteral("Untitled.HTML"));
    QCOMPARE(doc->Text1->Text().toUtf8(), PageAtLoad.toUtf8());
    // The page has never been saved, so it counts as changed from the start.
    QCOMPARE(changedOf(f, doc), qint16(-1));
    QVERIFY(doc->isVisible());
    QCOMPARE(doc->popupMenu(), doc->mnuHTML);
    QCOMPARE(f.frame()->focusWidget(), f.frame()->SSCommand2);
    QVERIFY(f.documentButtonsShown());
    QVERIFY(!htmlState().newDocument);
    QVERIFY(!dialog || !dialog->isVisible());
}

// Typed text goes into the page as it stands: angle brackets aren't escaped, a # typed into Text5
// comes out doubled, and two blanks in Text4 are enough to bring in BACKGROUND.
void TestNewHTM::createWithEditedTexts()
{
    FrameFixture f;
    NewHTM *dialog = openFromFrame(f);
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->Text1->setText(QStringLiteral("My <Page>"));
    QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("Picture2")), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("Picture36")), Qt::LeftButton);
    dialog->Text5->setText(QStringLiteral("#00FF00"));
    dialog->Text4->setText(QStringLiteral("  "));

    dialog->SSCommand2->click();

    QCOMPARE(f.active()->Text1->Text(),
        QStringLiteral("<HTML>\r\n<HEAD><TITLE>My <Page></TITLE></HEAD>\r\n"
                       "<BODY TEXT=\"#FF0000\" BGCOLOR=\"#FFFFCC\" LINK=\"##00FF00\" "
                       "BACKGROUND=\"  \">\r\n<PRE>\r\n\r\n"
                       "Your text goes here\r\nYour text goes here\r\n\r\n</PRE>\r\n</HTML>"));
}

void TestNewHTM::windowShownAndCaptionedBeforeItsText()
{
    FrameFixture f;
    NewHTM *dialog = openFromFrame(f);
    QVERIFY(dialog);
    QList<bool> shownAtChange;
    QStringList captionAtChange;
    // The signal must come before the text is set, or Change would be hooked too late and both
    // lists would stay empty. One entry in each also shows that the page goes in as a single
    // change.
    QObject::connect(f.frame(), &frmMDI::documentCreated, f.frame(), [&](frmNotePad *doc) {
        QObject::connect(doc->Text1, &RichTextBox::Change, doc, [&, doc] {
            shownAtChange.append(doc->isVisible());
            captionAtChange.append(doc->Caption());
        });
    });

    dialog->SSCommand2->click();

    QCOMPARE(shownAtChange, QList<bool>({ true }));
    QCOMPARE(captionAtChange, QStringList({ "Untitled.HTML" }));
}

void TestNewHTM::createWithoutDocumentsShowsButtons()
{
    FrameFixture f;
    f.active()->close();
    QVERIFY(f.documents().isEmpty());
    QVERIFY(f.documentButtonsHidden());
    NewHTM *dialog = openFromFrame(f);
    QVERIFY(dialog);

    dialog->SSCommand2->click();

    QCOMPARE(f.documents().size(), 1);
    // With no document left the new one gets slot 1; beside the fixture's own document it would
    // get 2, as in createTwiceThenReuseSlot.
    QCOMPARE(f.active()->slot(), 1);
    QVERIFY(f.documentButtonsShown());
    QCOMPARE(f.active()->Text1->Text(), PageAtLoad);
}

void TestNewHTM::createWithToolbarHiddenLeavesFocus()
{
    FrameFixture f;
    // The focus must not go to the frame's SSCommand2 as it does in createWithTextsAtLoad, yet the
    // rest of the creation must still run.
    f.frame()->picToolbar->hide();
    f.active()->Text1->setFocus();
    NewHTM *dialog = openFromFrame(f);
    QVERIFY(dialog);

    dialog->SSCommand2->click();

    QVERIFY(f.frame()->focusWidget() != f.frame()->SSCommand2);
    QCOMPARE(f.active()->Caption(), QStringLiteral("Untitled.HTML"));
    QCOMPARE(f.active()->Text1->Text(), PageAtLoad);
    QVERIFY(f.documentButtonsShown());
}

void TestNewHTM::newDocumentAsksToBeSaved()
{
    FrameFixture f;
    openFromFrame(f)->SSCommand2->click();
    frmNotePad *doc = f.active();
    // The answer is set up first because the question comes up while choose() is still running.
    f.dialogs.answerMessage(MsgResult::No);

    FrameFixture::choose(doc, "mnuFClose");

    QCOMPARE(f.dialogs.messages().size(), 1);
    QVERIFY(f.dialogs.messages().constFirst().text.startsWith(
        QStringLiteral("The text in [Untitled.HTML] has changed.")));
    QCOMPARE(f.documents().size(), 1);
}

void TestNewHTM::createTwiceThenReuseSlot()
{
    FrameFixture f;
    openFromFrame(f)->SSCommand2->click();
    frmNotePad *first = f.active();
    FrameFixture::choose(first, "NEWHTMLMM");
    // Creating the first page cleared this pointer, so a value here means that the window's
    // command opened another dialog.
    QVERIFY(htmlState().newDocument);
    htmlState().newDocument->SSCommand2->click();
    frmNotePad *second = f.active();

    QVERIFY(first != second);
    QCOMPARE(first->slot(), 2);
    QCOMPARE(second->slot(), 3);
    QCOMPARE(first->Caption(), QStringLiteral("Untitled.HTML"));
    QCOMPARE(second->Caption(), QStringLiteral("Untitled.HTML"));

    f.dialogs.answerMessage(MsgResult::No);
    first->close();
    // Closing marks the slot as free but keeps its entry, so the next document moves into slot 2
    // and the table still counts 3.
    QCOMPARE(f.frame()->tables().slot(2).Closed, qint16(-1));
    openFromFrame(f)->SSCommand2->click();
    QCOMPARE(f.active()->slot(), 2);
    QCOMPARE(f.frame()->tables().slotCount(), 3);
    // A window in a reused slot starts afresh: its pop-up filled once.
    QCOMPARE(f.active()->mnuHTML->actions().size(), 10);
    QCOMPARE(changedOf(f, f.active()), qint16(-1));
    QCOMPARE(f.active()->Text1->Text(), PageAtLoad);
}

void TestNewHTM::commandsOpenOneDialog_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("frame, then frame") << "NEWHTMLMDI"
                                       << "NEWHTMLMDI";
    QTest::newRow("window, then frame") << "NEWHTMLMM"
                                        << "NEWHTMLMDI";
    QTest::newRow("window, then window") << "NEWHTMLMM"
                                         << "NEWHTMLMM";
}

void TestNewHTM::commandsOpenOneDialog()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    FrameFixture f;
    // NEWHTMLMM belongs to the document window and NEWHTMLMDI to the frame. The casts give both
    // branches of the conditional the same type.
    auto choose = [&f](const QString &item) {
        QObject *owner = item == QLatin1String("NEWHTMLMM") ? static_cast<QObject *>(f.active())
                                                            : static_cast<QObject *>(f.frame());
        FrameFixture::choose(owner, qPrintable(item));
    };
    choose(first);
    NewHTM *dialog = htmlState().newDocument;
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // These edits show whether the second command keeps the open dialog or loads it anew, which
    // would reset the boxes.
    dialog->Text1->setText(QStringLiteral("kept"));
    dialog->Text3->setText(QStringLiteral("123456"));

    choose(second);

    QCOMPARE(htmlState().newDocument.data(), dialog);
    QCOMPARE(dialog->Text1->text(), QStringLiteral("kept"));
    QCOMPARE(dialog->Text3->text(), QStringLiteral("123456"));
    int instances = 0;
    // Hidden windows are listed too, so a second dialog that was made but not shown would also be
    // counted.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        instances += window->objectName() == QLatin1String("NewHTM") ? 1 : 0;
    }
    QCOMPARE(instances, 1);
    QCOMPARE(f.documents().size(), 1);
}

void TestNewHTM::waysOutCreateNothing_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("Cancel") << true;
    QTest::newRow("close box") << false;
}

void TestNewHTM::waysOutCreateNothing()
{
    QFETCH(bool, cancel);
    FrameFixture f;
    QPointer<NewHTM> dialog = openFromFrame(f);
    QVERIFY(dialog);
    dialog->Text1->setText(QStringLiteral("gone"));
    dialog->Text2->setText(QStringLiteral("gone"));

    if (cancel) {
        dialog->SSCommand1->click();
    } else {
        dialog->close();
    }

    // Right after leaving, the object must still exist, hidden and already gone from htmlState().
    // Its deletion waits for the event loop, which QTRY_VERIFY below runs.
    QVERIFY(dialog);
    // Cancel ends the topmost state, while the close box leaves it on.
    QCOMPARE(isTopmost(dialog), !cancel);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!htmlState().newDocument);
    QCOMPARE(f.documents().size(), 1);
    QTRY_VERIFY(!dialog);

    NewHTM *next = openFromFrame(f);
    QVERIFY(next);
    QCOMPARE(next->Text1->text(), QString());
    QCOMPARE(next->Text2->text(), QStringLiteral("000000"));
    QCOMPARE(next->Text3->text(), QStringLiteral("FFFFFF"));
    QCOMPARE(next->Text5->text(), QStringLiteral("0000FF"));
    QCOMPARE(next->Text4->text(), QString());
}

// The class is declared in a .cpp file, so its generated moc code has to be included after it.
QTEST_MAIN(TestNewHTM)
#include "tst_NewHTM.moc"
