/*
 * Checks the conversion from twips to pixels, the centring of a window on a screen and the
 * switching of a window's topmost state. The first two are pure calculations driven by rows of
 * data, at 15 twips to the pixel with halves rounded to the even number. The last one needs a real
 * window on screen.
 */
#include "platform/Geometry.h"

#include <QTest>
#include <QWidget>

class TestGeometry : public QObject
{
    Q_OBJECT

private slots:
    void twipsToPixels_data();
    void twipsToPixels();
    void centring_data();
    void centring();
    void topmostKeepsPlace();
};

void TestGeometry::twipsToPixels_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("exact") << 8550.0 << 570;
    QTest::newRow("below half") << 22.0 << 1;
    QTest::newRow("above half") << 23.0 << 2;
    // 37.5 / 15 is 2.5 and goes down to 2, while 22.5 / 15 below is 1.5 and goes up to 2.
    QTest::newRow("half to even, down") << 37.5 << 2;
    QTest::newRow("half to even, up") << 22.5 << 2;
    QTest::newRow("half of zero") << 7.5 << 0;
    QTest::newRow("negative") << -22.5 << -2;
    QTest::newRow("zero") << 0.0 << 0;
}

void TestGeometry::twipsToPixels()
{
    QFETCH(double, twips);
    QFETCH(int, pixels);
    QCOMPARE(::twipsToPixels(twips), pixels);
}

void TestGeometry::centring_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("topLeft");
    // A screen of 12000 x 9000 twips.
    QTest::newRow("even difference") << QSize(600, 400) << QSize(800, 600) << QPoint(100, 100);
    // (12000 - 8565) / 2 = 1717.5 twips = 114.5 pixels, placed on 114.
    QTest::newRow("odd width") << QSize(571, 401) << QSize(800, 600) << QPoint(114, 100);
    // Across, (800 - 573) / 2 is 113.5, placed on 114; down, (600 - 403) / 2 is 98.5, placed on
    // 98.
    QTest::newRow("odd, up to even") << QSize(573, 403) << QSize(800, 600) << QPoint(114, 98);
    // The result is not held at 0: (800 - 900) / 2 gives -50, so the window sticks out equally on
    // both sides.
    QTest::newRow("larger than the screen")
        << QSize(900, 700) << QSize(800, 600) << QPoint(-50, -50);
}

void TestGeometry::centring()
{
    QFETCH(QSize, outer);
    QFETCH(QSize, screen);
    QFETCH(QPoint, topLeft);
    QCOMPARE(centredTopLeft(outer, screen), topLeft);
}

// Qt hides a window when its flags are changed through setWindowFlags(), so visibility and
// position are checked after each switch.
void TestGeometry::topmostKeepsPlace()
{
    QWidget window;
    window.setGeometry(40, 50, 200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect place = window.geometry();
    setTopmost(&window, true);
    QVERIFY(isTopmost(&window));
    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry(), place);
    setTopmost(&window, false);
    QVERIFY(!isTopmost(&window));
    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry(), place);
}

QTEST_MAIN(TestGeometry)
#include "tst_Geometry.moc"
