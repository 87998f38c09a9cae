/*
 * Checks tiledPlaces and iconPlaces, which take the windows and the area and return one optional
 * rectangle for each window, in the same order. No value means that the window is left as it is. A
 * table row gives the windows as letters, windowsOf builds them, and described turns the places
 * into text that can be compared and read in a failure report.
 */
#include "editor/rules/WindowArrangement.h"

#include <QTest>

// The Window menu's Tile and Arrange Icons as places in the frame's client area.
class TestWindowArrangement : public QObject
{
    Q_OBJECT

private slots:
    void tiles_data();
    void tiles();
    void arrangesIcons_data();
    void arrangesIcons();
};

namespace {

// Windows of `sizes`, each in the state its letter in `states` gives: "n" shown (normal or
// maximised), "m" shown minimised, "h" hidden.
QList<ArrangedWindow> windowsOf(const QList<QSize> &sizes, const QString &states)
{
    QList<ArrangedWindow> windows;
    // The loop runs over the sizes, so states needs at least as many letters. A letter other than
    // "h" and "m" counts as shown and not minimised.
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        windows.append({ sizes[i], states[i] != u'h', states[i] == u'm' });
    }
    return windows;
}

// Each place as "left,top widthxheight", or "stays".
QStringList described(const QList<std::optional<QRect>> &places)
{
    QStringList texts;
    for (const std::optional<QRect> &place : places) {
        texts.append(place ? QStringLiteral("%1,%2 %3x%4")
                                 .arg(place->left())
                                 .arg(place->top())
                                 .arg(place->width())
                                 .arg(place->height())
                           : QStringLiteral("stays"));
    }
    return texts;
}

} // namespace

void TestWindowArrangement::tiles_data()
{
    QTest::addColumn<QString>("states");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QStringList>("places");

    const QSize area(600, 400);
    QTest::newRow("one window") << "n" << area << QStringList { "0,0 600x400" };
    QTest::newRow("two windows") << "nn" << area << QStringList { "0,0 600x200", "0,200 600x200" };
    // 400 / 3 = 133 for each window. The last one ends at 266 + 133 = 399, and the pixel left over
    // goes to no window.
    QTest::newRow("what the division leaves stays free at the bottom")
        << "nnn" << area << QStringList { "0,0 600x133", "0,133 600x133", "0,266 600x133" };
    // Only the two "n" windows are counted, so each gets 400 / 2 = 200, and the others keep their
    // place in the result.
    QTest::newRow("minimised and hidden windows stay")
        << "mnhn" << area << QStringList { "stays", "0,0 600x200", "stays", "0,200 600x200" };
    // With no window to tile the count is 0, which must not become the divisor of the height.
    QTest::newRow("none to tile") << "mh" << area << QStringList { "stays", "stays" };
    QTest::newRow("no windows") << "" << area << QStringList();
    // 2 / 3 = 0, so the heights are 0 and the tops all fall on 0.
    QTest::newRow("more windows than the area is high")
        << "nnn" << QSize(600, 2) << QStringList { "0,0 600x0", "0,0 600x0", "0,0 600x0" };
    QTest::newRow("no area yet") << "n" << QSize(0, 0) << QStringList { "0,0 0x0" };
}

void TestWindowArrangement::tiles()
{
    QFETCH(QString, states);
    QFETCH(QSize, area);
    QFETCH(QStringList, places);
    // The windows' own sizes play no part.
    const QList<QSize> sizes(states.size(), QSize(123, 45));
    QCOMPARE(described(tiledPlaces(windowsOf(sizes, states), area)), places);
}

void TestWindowArrangement::arrangesIcons_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<QString>("states");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QStringList>("places");

    const QSize icon(160, 30);
    const QSize area(500, 400);
    // Icons stand on the bottom edge of the area: 400 - 30 = 370.
    QTest::newRow("one icon") << QList<QSize> { icon } << "m" << area
                              << QStringList { "0,370 160x30" };
    QTest::newRow("a row") << QList<QSize>(3, icon) << "mmm" << area
                           << QStringList { "0,370 160x30", "160,370 160x30", "320,370 160x30" };
    // The fourth icon would end at 480 + 160 = 640, beyond 500, so it starts a new row at the
    // left. That row stands on the top of the one below: 370 - 30 = 340.
    QTest::newRow("a full row goes on in a row above")
        << QList<QSize>(5, icon) << "mmmmm" << area
        << QStringList { "0,370 160x30", "160,370 160x30", "320,370 160x30", "0,340 160x30",
               "160,340 160x30" };
    // The third icon ends at 320 + 160 = 480, just the width, and only an icon that goes beyond
    // the width moves up.
    QTest::newRow("an icon that ends at the row's end stays in it")
        << QList<QSize>(4, icon) << "mmmm" << QSize(480, 400)
        << QStringList { "0,370 160x30", "160,370 160x30", "320,370 160x30", "0,340 160x30" };
    // The row above stands on 400 - 50 = 350, so its icon of height 20 starts at 330. In the lower
    // row each icon stands on the bottom edge by its own height, which gives the tops 350 and 370.
    QTest::newRow("a row above rises by the tallest icon below")
        << QList<QSize> { QSize(150, 50), QSize(300, 30), QSize(100, 20) } << "mmm" << area
        << QStringList { "0,350 150x50", "150,370 300x30", "0,330 100x20" };
    // An icon that is first in its row stays there even when it is too wide. Moving it up would
    // leave an empty row and still not make it fit.
    QTest::newRow("an icon wider than the area keeps a row of its own")
        << QList<QSize> { QSize(600, 30), QSize(600, 30), icon } << "mmm" << area
        << QStringList { "0,370 600x30", "0,340 600x30", "0,310 160x30" };
    // A hidden icon takes no room, so the last icon follows the second one directly at 160.
    QTest::newRow("windows not minimised and hidden icons stay")
        << QList<QSize> { QSize(300, 200), icon, icon, icon } << "nmhm" << area
        << QStringList { "stays", "0,370 160x30", "stays", "160,370 160x30" };
    // The top is not held at 0: 10 - 30 = -20, so the icon still stands on the bottom edge.
    QTest::newRow("an area lower than an icon")
        << QList<QSize> { icon } << "m" << QSize(500, 10) << QStringList { "0,-20 160x30" };
}

void TestWindowArrangement::arrangesIcons()
{
    QFETCH(QList<QSize>, sizes);
    QFETCH(QString, states);
    QFETCH(QSize, area);
    QFETCH(QStringList, places);
    QCOMPARE(described(iconPlaces(windowsOf(sizes, states), area)), places);
}

QTEST_APPLESS_MAIN(TestWindowArrangement)
#include "tst_WindowArrangement.moc"
