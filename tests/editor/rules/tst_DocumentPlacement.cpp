/*
 * Runs newDocumentPlace over a table of document counts, window sizes, areas and steps and
 * compares the rectangle it gives. Nothing is carried from row to row, so a count such as 22 needs
 * no earlier calls.
 */
#include "editor/rules/DocumentPlacement.h"

#include <QTest>

class TestDocumentPlacement : public QObject
{
    Q_OBJECT

private slots:
    void places_data();
    void places();
};

void TestDocumentPlacement::places_data()
{
    QTest::addColumn<int>("created");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<int>("step");
    QTest::addColumn<QRect>("place");

    const QSize window(388, 310);
    // 600 x 600: 600 / 60 = 10 steps kept free, (600 - 310) / 20 = 14 steps of room.
    const QSize large(600, 600);
    QTest::newRow("first") << 0 << window << large << 20 << QRect(0, 0, 388, 310);
    QTest::newRow("second") << 1 << window << large << 20 << QRect(20, 20, 388, 310);
    QTest::newRow("last that fits") << 10 << window << large << 20 << QRect(200, 200, 388, 310);
    // The width is the tighter bound: (600 - 388) / 20 = 10 steps of room, as an eleventh would
    // end at 220 + 388 = 608. The places repeat after 11 windows, so 22 gives step 0 and 12 gives
    // step 1.
    QTest::newRow("limited by the width") << 11 << window << large << 20 << QRect(0, 0, 388, 310);
    QTest::newRow("back at the top left") << 22 << window << large << 20 << QRect(0, 0, 388, 310);
    QTest::newRow("and on again") << 12 << window << large << 20 << QRect(20, 20, 388, 310);
    // The design frame's client area: 299 / 63 = 4 steps kept free, the height made smaller.
    const QSize design(570, 299);
    // Four steps of 21 make 84, and 299 - 84 = 215 is the height left, so even the fifth window
    // ends at 84 + 215 = 299.
    QTest::newRow("design frame, first") << 0 << window << design << 21 << QRect(0, 0, 388, 215);
    QTest::newRow("design frame, fifth") << 4 << window << design << 21 << QRect(84, 84, 388, 215);
    QTest::newRow("design frame, sixth") << 5 << window << design << 21 << QRect(0, 0, 388, 215);
    // 100 / 60 = 1 step is kept free, which leaves 200 - 20 = 180 by 100 - 20 = 80.
    QTest::newRow("area smaller both ways")
        << 1 << window << QSize(200, 100) << 20 << QRect(20, 20, 180, 80);
    // The size never falls below 1 x 1 here, even with nothing to divide up.
    QTest::newRow("no area yet") << 0 << window << QSize(0, 0) << 20 << QRect(0, 0, 1, 1);
}

void TestDocumentPlacement::places()
{
    QFETCH(int, created);
    QFETCH(QSize, size);
    QFETCH(QSize, area);
    QFETCH(int, step);
    QFETCH(QRect, place);
    QCOMPARE(newDocumentPlace(created, size, area, step), place);
}

QTEST_MAIN(TestDocumentPlacement)
#include "tst_DocumentPlacement.moc"
