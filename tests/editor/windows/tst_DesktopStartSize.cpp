/*
 * Writes a workspace file with one side of the frame at a limit or one pixel to either side of it,
 * loads it into a running frame and compares the resulting size. Two sides, two bounds and three
 * offsets give twelve rows. The border is measured from the window manager, so the frame must have
 * been given its border before the limits are worked out.
 */
#include "editor/commands/WorkspaceCommands.h"
#include "editor/windows/frmMDI.h"
#include "platform/Geometry.h"
#include "support/DesktopWindows.h"
#include "support/FrameFixture.h"
#include "support/TestFiles.h"
#include "support/X11Window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

// The frame size that start-up takes from the workspace file, under openbox, whose border and
// caption bar count in the stored outer size: a side is kept from the smallest the frame can be
// drawn with its border up to the size of all screens together, and refused just outside.
namespace {

enum class Bound { Smallest, Largest };

// Stores a pixel length as a decimal number of twips with a leading space, the same form as the "
// 10" record below.
QByteArray sideRecord(int pixels)
{
    return workspaceRecord(" " + QByteArray::number(pixels * TwipsPerPixel));
}

// Returns a reference into the given size, so the test can read or overwrite whichever side the
// row names.
int &sideOf(QSize &size, Qt::Orientation side)
{
    return side == Qt::Horizontal ? size.rwidth() : size.rheight();
}

} // namespace

class TestDesktopStartSize : public QObject
{
    Q_OBJECT

private slots:
    void sideAtAndBesideEachBound_data();
    void sideAtAndBesideEachBound();
};

void TestDesktopStartSize::sideAtAndBesideEachBound_data()
{
    QTest::addColumn<Qt::Orientation>("side");
    QTest::addColumn<Bound>("bound");
    QTest::addColumn<int>("beyond"); // pixels past the bound, outwards
    QTest::addColumn<bool>("kept");

    for (const Qt::Orientation side : { Qt::Horizontal, Qt::Vertical }) {
        const char *name = side == Qt::Horizontal ? "width" : "height";
        QTest::addRow("%s at the smallest", name) << side << Bound::Smallest << 0 << true;
        QTest::addRow("%s 1 px below the smallest", name) << side << Bound::Smallest << 1 << false;
        QTest::addRow("%s 1 px above the smallest", name) << side << Bound::Smallest << -1 << true;
        QTest::addRow("%s at the screens' size", name) << side << Bound::Largest << 0 << true;
        QTest::addRow("%s 1 px past the screens' size", name)
            << side << Bound::Largest << 1 << false;
        QTest::addRow("%s 1 px within the screens' size", name)
            << side << Bound::Largest << -1 << true;
    }
}

void TestDesktopStartSize::sideAtAndBesideEachBound()
{
    QFETCH(Qt::Orientation, side);
    QFETCH(Bound, bound);
    QFETCH(int, beyond);
    QFETCH(bool, kept);
    FrameFixture f;
    frmMDI *frame = f.frame();
    QVERIFY(framed(frame));
    const QMargins extents = X11Window::frameExtents(frame);
    QSize border(extents.left() + extents.right(), extents.top() + extents.bottom());
    // With a border of zero the outer and inner sizes would be equal, and the test could not show
    // that the border counts.
    QVERIFY(sideOf(border, side) > 0);

    const QSize atCreation = frame->size();
    QSize smallest = frame->minimumSizeHint() + border;
    QSize largest = QGuiApplication::primaryScreen()->virtualSize();
    QSize outer = atCreation + border;
    // beyond points outwards, so it is subtracted at the smallest and added at the largest: -1 at
    // the largest gives one pixel less than the screens. The other side keeps its creation size,
    // so that the tested side decides the outcome.
    sideOf(outer, side) = bound == Bound::Smallest ? sideOf(smallest, side) - beyond
                                                   : sideOf(largest, side) + beyond;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.dat"));
    writeTestFile(path,
        QByteArray(60, '\0') + sideRecord(outer.width()) + sideRecord(outer.height())
            + workspaceRecord("DejaVu Sans Mono") + workspaceRecord("False")
            + workspaceRecord(" 10"));

    loadWorkspaceFile(frame, path);

    // size() leaves out the border, hence the subtraction. A refused side leaves the frame as it
    // was before loading.
    QCOMPARE(frame->size(), kept ? outer - border : atCreation);
}

QTEST_MAIN(TestDesktopStartSize)
#include "tst_DesktopStartSize.moc"
