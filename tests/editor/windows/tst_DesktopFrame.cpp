/*
 * Measures frame and dialogs as the window manager shows them, by comparing X11 geometry with Qt's
 * sizes. Since framing and moving happen asynchronously, a test first waits for the window to be
 * framed, then for its outer rectangle to settle, and only then compares. The tests cover
 * centring, the window hints that rule out minimising and maximising, and a workspace that must
 * survive save, restart and save without a changed byte.
 */
#include "editor/commands/FindCommands.h"
#include "editor/commands/WorkspaceCommands.h"
#include "editor/rules/AppState.h"
#include "editor/windows/about.h"
#include "editor/windows/frmFind.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "platform/Controls.h"
#include "platform/Geometry.h"
#include "platform/HelpWindow.h"
#include "platform/Paths.h"
#include "platform/QtDialogs.h"
#include "support/DesktopWindows.h"
#include "support/FrameFixture.h"
#include "support/TestFiles.h"
#include "support/X11Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The frame and its dialogs on a real X server with openbox, whose frame adds a border and a
// caption bar: every size and place here is the outer one the window manager draws.
namespace {

QSize screenSize()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

// The first hint is a set of flags and the second the allowed functions, which count only if the
// flags say they are given. A window without these hints yields false, as it has not ruled
// anything out.
bool asksNoMinimiseOrMaximise(QWidget *window)
{
    const QList<quint32> hints = X11Window::motifHints(window);
    return hints.size() >= 2 && (hints[0] & X11Window::MotifFunctionsGiven) != 0
        && (hints[1] & (X11Window::MotifMinimize | X11Window::MotifMaximize)) == 0;
}

// Opens the window for a data row. The first two kinds come from the program's own calls; any
// other kind gets a plain fixed-size tool window built here, centred before it is shown.
QWidget *openDialog(const QString &kind, FrameFixture &f)
{
    if (kind == QLatin1String("Find")) {
        mnuSFind_Click(f.active());
        return frmFind::loaded();
    }
    if (kind == QLatin1String("about")) {
        return about::showAbout(f.frame());
    }
    auto *window = new QWidget(f.frame(), FixedToolWindowFlags);
    // Closing deletes the window, so the caller has to hold it in a QPointer.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFixedSize(300, 120);
    centreOnScreen(window);
    window->show();
    return window;
}

} // namespace

class TestDesktopFrame : public QObject
{
    Q_OBJECT

private slots:
    void firstStartIsCentredWithTheDesignClientArea();
    void saveRestartSaveKeepsTheRecords_data();
    void saveRestartSaveKeepsTheRecords();
    void dialogsCentreByOuterSize_data();
    void dialogsCentreByOuterSize();
    void messageBoxAsksNoMinimiseOrMaximise();
    void helpWindowCentresOverTheFrame();
};

void TestDesktopFrame::firstStartIsCentredWithTheDesignClientArea()
{
    FrameFixture f;
    QVERIFY(framed(f.frame()));
    QRect outer;
    QVERIFY(outerSettles(f.frame(), &outer));

    // If the sizes were equal there would be no border or caption, and centring by outer size
    // could not be told from centring by client size.
    QVERIFY(outer.size() != f.frame()->size());
    QTRY_COMPARE(
        X11Window::outerRect(f.frame()).topLeft(), centredTopLeft(outer.size(), screenSize()));
    // The client area keeps its size of 570 x 328; border and caption are added outside it.
    QCOMPARE(f.frame()->centralWidget()->size(), QSize(570, 328));
    QCOMPARE(frameOuterTwips(f.frame()), QSizeF(outer.size() * TwipsPerPixel));
}

void TestDesktopFrame::saveRestartSaveKeepsTheRecords_data()
{
    // Pixels added to the frame's width and height before the first save.
    QTest::addColumn<QSize>("grow");
    QTest::addColumn<bool>("fromDocument");
    QTest::newRow("frame at the installed size") << QSize(0, 0) << false;
    QTest::newRow("frame grown, from the frame") << QSize(60, 40) << false;
    QTest::newRow("frame grown, from a document") << QSize(30, 90) << true;
}

// The two blocks stand for two program runs: leaving the first destroys its frame. Mixing up
// client and outer size would change the frame by the border and caption at each restart, so the
// second save would differ from the first.
void TestDesktopFrame::saveRestartSaveKeepsTheRecords()
{
    QFETCH(QSize, grow);
    QFETCH(bool, fromDocument);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.dat"));
    // Works on a copy, so the saves leave the installed file alone.
    writeTestFile(path, testFileBytes(joinPath(programFolder(), QStringLiteral("config.dat"))));

    QByteArray saved;
    QRect firstOuter;
    {
        FrameFixture f;
        QVERIFY(framed(f.frame()));
        appState().ConfigPath = path;
        f.frame()->resize(f.frame()->size() + grow);
        // The resize reaches the X server later, and measuring the outer size before that could
        // give the old one.
        QTRY_COMPARE(X11Window::clientRect(f.frame()).size(), f.frame()->size());
        QVERIFY(outerSettles(f.frame(), &firstOuter));
        if (fromDocument) {
            FrameFixture::choose(f.active(), "SaveWorkSpaceMenu");
        } else {
            // With the document closed, the save comes from the frame's own menu rather than the
            // document's.
            f.active()->close();
            f.frame()->SaveWorkSpaceMenu->trigger();
        }
        saved = testFileBytes(path);
        // The size the program computes in twips must agree with the outer pixels measured on the
        // X server.
        QCOMPARE(frameOuterTwips(f.frame()), QSizeF(firstOuter.size() * TwipsPerPixel));
    }
    {
        FrameFixture f;
        QVERIFY(framed(f.frame()));
        QRect before;
        QVERIFY(outerSettles(f.frame(), &before));

        // Start-up's read of the workspace: the stored outer size, the place kept.
        loadWorkspaceFile(f.frame(), path);
        QTRY_COMPARE(X11Window::outerRect(f.frame()).size(), firstOuter.size());
        QTRY_COMPARE(X11Window::outerRect(f.frame()).topLeft(), before.topLeft());

        // Set again after the second frame is built, so that this save goes to the copy too.
        appState().ConfigPath = path;
        if (fromDocument) {
            FrameFixture::choose(f.active(), "SaveWorkSpaceMenu");
        } else {
            f.active()->close();
            f.frame()->SaveWorkSpaceMenu->trigger();
        }
        // Compares whole files, so the font records and reserved bytes must match as well as the
        // sizes.
        QCOMPARE(testFileBytes(path), saved);
    }
}

void TestDesktopFrame::dialogsCentreByOuterSize_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("Find") << "Find";
    QTest::newRow("about box") << "about";
    QTest::newRow("fixed tool window") << "tool";
}

void TestDesktopFrame::dialogsCentreByOuterSize()
{
    QFETCH(QString, kind);
    FrameFixture f;
    QVERIFY(framed(f.frame()));
    // Guarded because closing may delete the dialog. The last check accepts either outcome,
    // deleted or merely hidden.
    QPointer<QWidget> dialog = openDialog(kind, f);
    QVERIFY(dialog);
    QVERIFY(framed(dialog));
    QRect outer;
    QVERIFY(outerSettles(dialog, &outer));

    QVERIFY(outer.size() != dialog->size());
    QTRY_COMPARE(
        X11Window::outerRect(dialog).topLeft(), centredTopLeft(outer.size(), screenSize()));
    QVERIFY(asksNoMinimiseOrMaximise(dialog));
    dialog->close();
    QTRY_VERIFY(!dialog || !dialog->isVisible());
}

void TestDesktopFrame::messageBoxAsksNoMinimiseOrMaximise()
{
    FrameFixture f;
    Dialogs::setParentWindow(f.frame());
    QtDialogs production;
    bool asked = false;
    bool noMinMax = false;
    // messageBox returns only after the box is closed, so the checks are queued first and run
    // inside its event loop.
    QTimer::singleShot(0, [&] {
        QVERIFY(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // A failed QVERIFY in here leaves only the lambda. The two flags carry the result out to
        // the test function.
        asked = true;
        QVERIFY(framed(box));
        noMinMax = asksNoMinimiseOrMaximise(box);
        // Clicking ends the modal call, so the hints must be read before it.
        box->button(QMessageBox::Ok)->click();
    });
    production.messageBox(QStringLiteral("Search text not found."),
        QStringLiteral("Text Not Found"), MsgButtons::OK, MsgIcon::None);
    QVERIFY(asked);
    QVERIFY(noMinMax);
}

void TestDesktopFrame::helpWindowCentresOverTheFrame()
{
    FrameFixture f;
    QVERIFY(framed(f.frame()));
    // Away from the screen's centre, so centring over the frame is told apart.
    f.frame()->move(60, 40);
    QRect frame;
    // Both conditions are retried together, since a rectangle can settle at the old place before
    // the move takes effect.
    QTRY_VERIFY(outerSettles(f.frame(), &frame) && frame.topLeft() == QPoint(60, 40));
    Dialogs::setParentWindow(f.frame());

    QPointer<HelpWindow> help = HelpWindow::open(appState().HelpPath, QStringLiteral("CONTENTS"));
    QVERIFY(framed(help));
    QRect outer;
    QVERIFY(outerSettles(help, &outer));
    const QPoint offCentre = outer.center() - frame.center();
    // Allows one pixel in one direction, because halving an odd size difference has to round: (1,
    // 0) passes, (1, 1) adds up to 2 and fails.
    QVERIFY2(offCentre.manhattanLength() <= 1,
        qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    QVERIFY(!help->windowIcon().isNull());
    help->close();
    // The help window must be destroyed on closing, not just hidden.
    QTRY_VERIFY(help.isNull());
}

QTEST_MAIN(TestDesktopFrame)
#include "tst_DesktopFrame.moc"
