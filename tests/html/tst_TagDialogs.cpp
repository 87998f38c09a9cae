/*
 * Tests how the tag dialogs Fnt, IMG and Lnk open, close and insert into a document. Each test
 * builds its own FrameFixture, opens dialogs by name through openTagDialog() and then presses
 * their buttons or closes them. The document's text and the value from changedOf() show whether an
 * insertion took place, while isVisible(), openedDialog() and object pointers show what became of
 * the dialog. The _data slots supply rows, so that one test body runs once for each dialog or each
 * way of closing it.
 */
#include "HtmlTestHelpers.h"
#include "editor/commands/DocumentCommands.h"
#include "platform/Geometry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

class TestTagDialogs : public QObject
{
    Q_OBJECT

private slots:
    void secondCommandKeepsContents_data();
    void secondCommandKeepsContents();
    void waysOut_data();
    void waysOut();
    void insertWithoutDocumentStaysOpen_data();
    void insertWithoutDocumentStaysOpen();
    void insertGoesToActiveWindow();
    void allThreeOpenAtOnce();
};

void TestTagDialogs::secondCommandKeepsContents_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Fnt") << "Fnt";
    QTest::newRow("IMG") << "IMG";
    QTest::newRow("Lnk") << "Lnk";
}

// Asking for a dialog that is already open must bring back the same widget with its text, not
// build a second one. Comparing pointers proves the identity, and the text in Text1 proves that
// the contents were not reset.
void TestTagDialogs::secondCommandKeepsContents()
{
    QFETCH(QString, dialog);
    FrameFixture f;
    QWidget *first = openTagDialog(f, dialog);
    QVERIFY(first);
    auto *box = first->findChild<QLineEdit *>(QStringLiteral("Text1"));
    box->setText(QStringLiteral("typed"));

    // Also from another document window's pop-up.
    CreateUntitledDoc();
    QWidget *second = openTagDialog(f, dialog);

    QCOMPARE(second, first);
    QVERIFY(second->isVisible());
    QCOMPARE(box->text(), QStringLiteral("typed"));
    int instances = 0;
    // topLevelWidgets() lists hidden windows too, so a second instance that was built but never
    // shown would also raise the count above 1.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        instances += window->objectName() == dialog ? 1 : 0;
    }
    QCOMPARE(instances, 1);
}

void TestTagDialogs::waysOut_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("way"); // a button's name, or "close box"
    // The topmost state expected just after closing. Cancel clears it in Fnt and IMG but leaves it
    // set in Lnk, and the close box leaves it set in all three.
    QTest::addColumn<bool>("topmostAtClose");

    QTest::newRow("Fnt Cancel") << "Fnt"
                                << "SSCommand3" << false;
    QTest::newRow("Fnt close box") << "Fnt"
                                   << "close box" << true;
    QTest::newRow("IMG Cancel") << "IMG"
                                << "SSCommand2" << false;
    QTest::newRow("IMG close box") << "IMG"
                                   << "close box" << true;
    QTest::newRow("Lnk Cancel keeps topmost") << "Lnk"
                                              << "SSCommand2" << true;
    QTest::newRow("Lnk close box") << "Lnk"
                                   << "close box" << true;
}

void TestTagDialogs::waysOut()
{
    QFETCH(QString, dialog);
    QFETCH(QString, way);
    QFETCH(bool, topmostAtClose);
    FrameFixture f;
    frmNotePad *doc = f.active();
    startUnchanged(f, doc, QStringLiteral("text"));
    // A QPointer turns null when its widget is deleted, so the test can tell a dialog that is
    // closed but still alive from one that is gone.
    QPointer<QWidget> window = openTagDialog(f, dialog);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The fields are moved away from their initial values first. Otherwise the checks on the next
    // opening would pass even if the old contents had survived.
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        box->setText(QStringLiteral("entered"));
    }
    if (auto *fnt = qobject_cast<Fnt *>(window)) {
        fnt->FontS->setValue(-2);
        fnt->FBold->setChecked(true);
        fnt->FItalic->setChecked(true);
        fnt->Text2->setPlainText(QStringLiteral("more"));
    }
    if (auto *img = qobject_cast<IMG *>(window)) {
        img->SSOption4->setChecked(true);
    }

    if (way == QLatin1String("close box")) {
        window->close();
    } else {
        button(window, qPrintable(way))->click();
    }

    // The dialog must still exist here, because isTopmost() reads it. Its deletion comes later,
    // from the event loop, which QTRY_VERIFY below keeps running until the pointer is null.
    QVERIFY(window);
    QCOMPARE(isTopmost(window), topmostAtClose);
    QVERIFY(closedForGood(window, dialog));
    QTRY_VERIFY(!window);
    // Neither way out may touch the document, although the fields were filled in.
    QCOMPARE(doc->Text1->Text(), QStringLiteral("text"));
    QCOMPARE(changedOf(f, doc), qint16(0));

    // The next opening starts from the design contents.
    QWidget *next = openTagDialog(f, dialog);
    QVERIFY(next);
    if (auto *fnt = qobject_cast<Fnt *>(next)) {
        QCOMPARE(fnt->Text1->text(), QStringLiteral("+1"));
        // The spin box and Text1 start in step: a value of 1 goes with the text "+1".
        QCOMPARE(fnt->FontS->value(), 1);
        QVERIFY(!fnt->FBold->isChecked());
        QVERIFY(!fnt->FItalic->isChecked());
        QCOMPARE(fnt->Text2->toPlainText(), QString());
        QCOMPARE(fnt->Text3->text(), QStringLiteral("000000"));
    } else if (auto *img = qobject_cast<IMG *>(next)) {
        QCOMPARE(img->Text1->text(), QString());
        QVERIFY(img->SSOption1->isChecked());
    } else {
        auto *lnk = qobject_cast<Lnk *>(next);
        QCOMPARE(lnk->Text1->text(), QString());
        QCOMPARE(lnk->Text2->text(), QString());
    }
    // Topmost is set anew on opening, even after a Cancel that cleared it.
    QVERIFY(isTopmost(next));
}

void TestTagDialogs::insertWithoutDocumentStaysOpen_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("insert");
    QTest::newRow("Fnt") << "Fnt"
                         << "SSCommand2";
    QTest::newRow("IMG") << "IMG"
                         << "SSCommand1";
    QTest::newRow("Lnk") << "Lnk"
                         << "SSCommand1";
}

// Insert with no document open must do nothing at all: no document is created and the dialog stays
// visible. The dialog then has to work as usual once there is a document to insert into.
void TestTagDialogs::insertWithoutDocumentStaysOpen()
{
    QFETCH(QString, dialog);
    QFETCH(QString, insert);
    FrameFixture f;
    QWidget *window = openTagDialog(f, dialog);
    QVERIFY(window);
    f.active()->close();
    QVERIFY(f.documents().isEmpty());

    button(window, qPrintable(insert))->click();

    QVERIFY(f.documents().isEmpty());
    QVERIFY(window->isVisible());
    QCOMPARE(openedDialog(dialog), window);
    // Once a document is open again, the same dialog inserts into it.
    CreateUntitledDoc();
    button(window, qPrintable(insert))->click();
    QVERIFY(!f.active()->Text1->Text().isEmpty());
    // An insertion that succeeds closes the dialog, unlike the click above that had no target.
    QVERIFY(!openedDialog(dialog));
}

// The target is the window active when Insert is pressed, not the one that was active when the
// dialog opened.
void TestTagDialogs::insertGoesToActiveWindow()
{
    FrameFixture f;
    frmNotePad *html = f.active();
    html->setCaption(QStringLiteral("/HOME/PAGE.HTM"));
    startUnchanged(f, html, QStringLiteral("page"));
    auto *dialog = qobject_cast<Lnk *>(openTagDialog(f, QStringLiteral("Lnk")));
    QVERIFY(dialog);
    // The user switches to a plain-text window while the dialog is open.
    CreateUntitledDoc();
    frmNotePad *plain = f.active();
    startUnchanged(f, plain, QStringLiteral("plain"));
    // Position 5 is the end of "plain", so the tag must follow the word. With the caret at 0 it
    // would come first.
    plain->Text1->setSelStart(5);
    dialog->Text1->setText(QStringLiteral("u"));

    dialog->SSCommand1->click();

    QCOMPARE(plain->Text1->Text(), QStringLiteral("plain<A HREF=\"u\"></A>"));
    // The changed flag is -1 for a changed document and 0 for an unchanged one.
    QCOMPARE(changedOf(f, plain), qint16(-1));
    QCOMPARE(html->Text1->Text(), QStringLiteral("page"));
    QCOMPARE(changedOf(f, html), qint16(0));
}

void TestTagDialogs::allThreeOpenAtOnce()
{
    FrameFixture f;
    QWidget *fnt = openTagDialog(f, QStringLiteral("Fnt"));
    QWidget *img = openTagDialog(f, QStringLiteral("IMG"));
    QWidget *lnk = openTagDialog(f, QStringLiteral("Lnk"));
    QVERIFY(fnt && img && lnk);
    QVERIFY(fnt->isVisible() && img->isVisible() && lnk->isVisible());
    // Cancelling IMG must leave the other two open and still registered under their own names.
    button(img, "SSCommand2")->click();
    QVERIFY(fnt->isVisible() && lnk->isVisible());
    QCOMPARE(openedDialog(QStringLiteral("Fnt")), fnt);
    QCOMPARE(openedDialog(QStringLiteral("Lnk")), lnk);
}

QTEST_MAIN(TestTagDialogs)
#include "tst_TagDialogs.moc"
