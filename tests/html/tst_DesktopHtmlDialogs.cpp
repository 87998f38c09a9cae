#include "HtmlTestHelpers.h"

#include "printing/PrivateCupsd.h"
#include "support/DesktopWindows.h"
#include "support/X11Window.h"

#include <QApplication>
#include <QToolButton>
#include <QtTest>

#include <optional>

// The HTML dialogs on a real X server with openbox: stacking and focus as the window manager
// keeps them, beside the boxes the program asks while they are up.
namespace {

// Opens a dialog by its name as a person does: "Fnt", "IMG", "Lnk" from the document's pop-up,
// "NewHTM" from the File menu.
QWidget *openNamed(FrameFixture &f, const QString &name)
{
    if (name == QLatin1String("NewHTM")) {
        FrameFixture::choose(f.active(), "NEWHTMLMM");
        return htmlState().newDocument;
    }
    return openTagDialog(f, name);
}

// The command that raises the box of that kind from the active document.
void askBox(FrameFixture &f, const QString &box)
{
    if (box == QLatin1String("save prompt")) {
        FrameFixture::choose(f.active(), "mnuFClose");
    } else if (box == QLatin1String("Open box")) {
        FrameFixture::choose(f.active(), "mnuFOpen");
    } else if (box == QLatin1String("Save As box")) {
        FrameFixture::choose(f.active(), "mnuFSaveAs");
    } else if (box == QLatin1String("Font box")) {
        FrameFixture::choose(f.active(), "ArialMenu");
    } else {
        FrameFixture::choose(f.active(), "PrintSetup");
    }
}

} // namespace

class TestDesktopHtmlDialogs : public QObject
{
    Q_OBJECT

private slots:
    void boxAboveTheDialogsWithTheKeys_data();
    void boxAboveTheDialogsWithTheKeys();
    void secondCommandRaisesAndActivates_data();
    void secondCommandRaisesAndActivates();
    void createLeavesTheKeysOnTheNewButton();
};

void TestDesktopHtmlDialogs::boxAboveTheDialogsWithTheKeys_data()
{
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QString>("box");
    for (const char *dialog : { "Fnt", "IMG", "Lnk", "NewHTM" }) {
        QTest::addRow("%s, save prompt", dialog) << QStringList { dialog } << "save prompt";
    }
    const QStringList all { "Fnt", "IMG", "Lnk", "NewHTM" };
    QTest::newRow("all four, save prompt") << all << "save prompt";
    for (const char *box : { "Open box", "Save As box", "Font box", "printer box" }) {
        QTest::addRow("Fnt, %s", box) << QStringList { "Fnt" } << box;
    }
}

void TestDesktopHtmlDialogs::boxAboveTheDialogsWithTheKeys()
{
    QFETCH(QStringList, dialogs);
    QFETCH(QString, box);
    // A printer of the test's own, so that the printer box comes up on any machine (with none
    // installed, Print Setup says so instead).
    std::optional<PrivateCupsd> cupsd;
    if (box == QLatin1String("printer box")) {
        QString failure;
        QVERIFY2(cupsd.emplace().start(failure), qPrintable(failure));
    }
    FrameFixture f;
    QVERIFY(framed(f.frame()));
    frmNotePad *doc = f.active();
    doc->Text1->setText(QStringLiteral("changed"));
    QList<QWidget *> under { f.frame() };
    for (const QString &name : dialogs) {
        QWidget *dialog = openNamed(f, name);
        QVERIFY(dialog);
        QVERIFY(framed(dialog));
        under.append(dialog);
    }
    QTRY_VERIFY(X11Window::isActive(under.constLast()));

    const BoxSeen seen = raiseBox([&] { askBox(f, box); }, under);
    QVERIFY(!seen.title.isEmpty());
    QVERIFY(seen.aboveAll);
    QVERIFY(seen.active);
    QVERIFY(seen.answeredByKey);
    // Escape was Cancel: the document and the dialogs stay.
    QCOMPARE(f.active(), doc);
    for (QWidget *dialog : under) {
        QVERIFY(dialog->isVisible());
    }
}

void TestDesktopHtmlDialogs::secondCommandRaisesAndActivates_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("other"); // opened after it, so above it
    QTest::newRow("Fnt") << "Fnt"
                         << "NewHTM";
    QTest::newRow("IMG") << "IMG"
                         << "Fnt";
    QTest::newRow("Lnk") << "Lnk"
                         << "IMG";
    QTest::newRow("NewHTM") << "NewHTM"
                            << "Lnk";
}

void TestDesktopHtmlDialogs::secondCommandRaisesAndActivates()
{
    QFETCH(QString, dialog);
    QFETCH(QString, other);
    FrameFixture f;
    QVERIFY(framed(f.frame()));
    QWidget *first = openNamed(f, dialog);
    QVERIFY(framed(first));
    QWidget *above = openNamed(f, other);
    QVERIFY(framed(above));
    QTRY_VERIFY(X11Window::stackingIndex(above) > X11Window::stackingIndex(first));
    QTRY_VERIFY(X11Window::isActive(above));
    // Back in the document, as a click on the frame's caption bar brings one.
    QVERIFY(activated(f.frame()));

    QCOMPARE(openNamed(f, dialog), first);
    QTRY_VERIFY(X11Window::stackingIndex(first) > X11Window::stackingIndex(above));
    QTRY_VERIFY(X11Window::isActive(first));
    QTRY_VERIFY(X11Window::hasInputFocus(first));
    QVERIFY(above->isVisible());
}

void TestDesktopHtmlDialogs::createLeavesTheKeysOnTheNewButton()
{
    FrameFixture f;
    QVERIFY(framed(f.frame()));
    NewHTM *dialog = openFromFrame(f);
    QVERIFY(framed(dialog));
    QTRY_VERIFY(X11Window::isActive(dialog));
    const int before = int(f.documents().size());

    button(dialog, "SSCommand2")->click();
    QCOMPARE(int(f.documents().size()), before + 1);
    // The frame is active again once the window manager has put the closed dialog away.
    QTRY_VERIFY(X11Window::isActive(f.frame()));
    QTRY_VERIFY(f.frame()->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), f.frame()->SSCommand2);
}

QTEST_MAIN(TestDesktopHtmlDialogs)
#include "tst_DesktopHtmlDialogs.moc"
