#include "SpellFixture.h"

#include "platform/Geometry.h"
#include "support/DesktopWindows.h"
#include "support/X11Window.h"

#include <QApplication>
#include <QScreen>

// The Spell Checker on a real X server with openbox, whose frame adds a border and a caption bar:
// places are the outer ones the window manager draws, focus is the X server's.
namespace {

// Where the Spell Checker's outer top-left belongs, for a frame whose outer rectangle is frame and
// a checker of that outer size.
QPoint expectedPlace(const QRect &frame, QSize outer)
{
    if (pixelsToTwips(frame.top()) > 1650) {
        return QPoint(frame.left(), frame.top() - twipsToPixels(1620));
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return screen.topLeft() + centredTopLeft(outer, screen.size());
}

} // namespace

class TestDesktopSpellCheck : public QObject
{
    Q_OBJECT

private slots:
    void placedOnEveryShow_data();
    void placedOnEveryShow();
    void shownActiveWithReturnOnStart();
    void savePromptAboveIt();
};

void TestDesktopSpellCheck::placedOnEveryShow_data()
{
    QTest::addColumn<QPoint>("frameAt"); // the frame's outer top-left; null: where it starts
    QTest::newRow("above the frame") << QPoint();
    QTest::newRow("centred, the frame near the top") << QPoint(60, 40);
}

void TestDesktopSpellCheck::placedOnEveryShow()
{
    QFETCH(QPoint, frameAt);
    SpellFixture f;
    QVERIFY(framed(f.frame()));
    QRect frame;
    if (!frameAt.isNull()) {
        f.frame()->move(frameAt);
        QTRY_VERIFY(outerSettles(f.frame(), &frame) && frame.topLeft() == frameAt);
    }
    QVERIFY(outerSettles(f.frame(), &frame));

    // Each show after an Exit is placed as the first one.
    for (int show = 1; show <= 3; ++show) {
        FrameFixture::choose(f.active(), "SpellMenu");
        QRect outer;
        QVERIFY2(outerSettles(f.window, &outer), qPrintable(QString::number(show)));
        QTRY_COMPARE(X11Window::outerRect(f.window).topLeft(), expectedPlace(frame, outer.size()));
        f.window->cmdExit->click();
        QTRY_VERIFY(!X11Window::isFramed(f.window));
    }
}

void TestDesktopSpellCheck::shownActiveWithReturnOnStart()
{
    SpellFixture f;
    startUnchanged(f, f.active(), QStringLiteral("Qwzx"));
    QVERIFY(framed(f.frame()));
    QVERIFY(activated(f.frame()));

    for (int show = 1; show <= 2; ++show) {
        FrameFixture::choose(f.active(), "SpellMenu");
        QVERIFY(framed(f.window));
        QTRY_VERIFY(X11Window::isActive(f.window));
        QTRY_VERIFY(X11Window::hasInputFocus(f.window));
        QTRY_COMPARE(QApplication::focusWidget(), f.window->cmdStart);

        // Return typed on the keyboard presses Start: the scan stops at the unknown word.
        QStringList shown;
        const QMetaObject::Connection answering = connect(
            f.window, &SpellCheck::waitingForAnswer, this,
            [&] {
                shown.append(f.window->Text1->text());
                f.window->cmdExit->click();
            },
            Qt::QueuedConnection);
        X11Window::typeKey(X11Window::KeyReturn);
        QTRY_COMPARE(shown, QStringList { QStringLiteral("Qwzx") });
        QTRY_COMPARE(f.window->Label1->text(), QStringLiteral("Done Searching"));
        disconnect(answering);
        QVERIFY(activated(f.frame()));
    }
}

void TestDesktopSpellCheck::savePromptAboveIt()
{
    SpellFixture f;
    QVERIFY(framed(f.frame()));
    frmNotePad *doc = f.active();
    doc->Text1->setText(QStringLiteral("changed"));
    FrameFixture::choose(doc, "SpellMenu");
    QVERIFY(framed(f.window));
    QTRY_VERIFY(X11Window::isActive(f.window));

    const BoxSeen seen
        = raiseBox([doc] { FrameFixture::choose(doc, "mnuFClose"); }, { f.frame(), f.window });
    QCOMPARE(seen.title, f.frame()->Caption());
    QVERIFY(seen.aboveAll);
    QVERIFY(seen.active);
    QVERIFY(seen.answeredByKey);
    QCOMPARE(f.active(), doc);
    QVERIFY(f.window->isVisible());
}

QTEST_MAIN(TestDesktopSpellCheck)
#include "tst_DesktopSpellCheck.moc"
