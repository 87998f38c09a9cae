/*
 * Checks the banner counter, the compiled-in pictures and the about box that shows them while the
 * frame is hidden. nextBannerPicture() takes the counter from 0 through 1 to 13 and then back to
 * 1, and the box's timer follows the same sequence when it sets the pixmap of the Picture2 label.
 * showAbout() hides the given frame; closing the box by its button, close box or a key shows the
 * frame again, after which the box is deleted.
 */
#include "editor/rules/BannerCycle.h"
#include "editor/windows/about.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

QString bannerName(int n)
{
    // The number is padded to two digits: 1 gives banner01.png and 13 gives banner13.png.
    return QStringLiteral(":/pictures/banner%1.png").arg(n, 2, 10, QLatin1Char('0'));
}

QImage banner(int n)
{
    // This picture and the one read from the label are brought to the same pixel format, so that
    // comparing them compares pixels.
    return QImage(bannerName(n)).convertToFormat(QImage::Format_ARGB32);
}

QImage shownBanner(about *box)
{
    const QLabel *label = box->findChild<QLabel *>(QStringLiteral("Picture2"));
    // A box without the label, or with no pixmap in it yet, gives a null image; the timer test
    // expects that of a box just opened.
    return label ? label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32) : QImage();
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void counterCycles_data();
    void counterCycles();
    void fourteenthTickIsTheFirstPictureAgain();
    void bannersAreCompiledIn();
    void hidesTheFrameWhileOpen_data();
    void hidesTheFrameWhileOpen();
    void keysCloseTheBox_data();
    void keysCloseTheBox();
    void frameComesBackAsItWas();
    void timerShowsThePicturesInTurn();
};

void TestAbout::counterCycles_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<int>("next");

    QTest::newRow("first tick") << 0 << 1;
    QTest::newRow("middle") << 6 << 7;
    QTest::newRow("last") << 12 << 13;
    // The cycle goes back to 1, not to 0, which stands for the time before the first tick.
    QTest::newRow("wraps") << 13 << 1;
}

void TestAbout::counterCycles()
{
    QFETCH(int, counter);
    QFETCH(int, next);
    QCOMPARE(nextBannerPicture(counter), next);
}

void TestAbout::fourteenthTickIsTheFirstPictureAgain()
{
    int counter = 0;
    QList<int> shown;
    for (int tick = 0; tick < 14; ++tick) {
        counter = nextBannerPicture(counter);
        shown.append(counter);
    }
    QCOMPARE(shown, (QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1 }));
}

void TestAbout::bannersAreCompiledIn()
{
    QList<QImage> banners;
    for (int n = 1; n <= BannerPictureCount; ++n) {
        const QImage banner(bannerName(n));
        QVERIFY2(!banner.isNull(), qPrintable(bannerName(n)));
        QCOMPARE(banner.size(), QSize(320, 34));
        // Comparing with the pictures already read catches the same one stored under two names.
        QVERIFY2(!banners.contains(banner), qPrintable(bannerName(n) + QStringLiteral(" repeats")));
        banners.append(banner);
    }
}

void TestAbout::hidesTheFrameWhileOpen_data()
{
    QTest::addColumn<bool>("byButton");

    QTest::newRow("Well all righty then...") << true;
    QTest::newRow("close box") << false;
}

void TestAbout::keysCloseTheBox_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestAbout::keysCloseTheBox()
{
    QFETCH(int, key);
    QWidget frame;
    frame.show();
    QPointer<about> box = about::showAbout(&frame);
    box->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(box));
    // The key is sent to the widget that really has the focus; the window check makes sure that it
    // belongs to the box.
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->window(), box.data());

    QTest::keyClick(focus, Qt::Key(key));

    QTRY_VERIFY(box.isNull());
    QVERIFY(frame.isVisible());
}

void TestAbout::hidesTheFrameWhileOpen()
{
    QFETCH(bool, byButton);

    QWidget frame;
    frame.setWindowTitle(QStringLiteral("Tarnwick for Windows95 v1.06"));
    frame.show();
    // With the frame hidden, closing the box could look to Qt like closing the last window, and by
    // default Qt quits the application on that. The count must therefore stay at 0.
    QSignalSpy lastWindowClosed(qGuiApp, &QGuiApplication::lastWindowClosed);

    QPointer<about> box = about::showAbout(&frame);
    QVERIFY(box->isVisible());
    QVERIFY(!frame.isVisible());
    QCOMPARE(box->pictureCounter(), 0);

    if (byButton) {
        QPushButton *button = box->findChild<QPushButton *>(QStringLiteral("SSCommand1"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        QVERIFY(box->close());
    }

    QVERIFY(frame.isVisible());
    QCOMPARE(frame.windowTitle(), QStringLiteral("Tarnwick for Windows95 v1.06"));
    QTRY_VERIFY(box.isNull());
    QCOMPARE(lastWindowClosed.count(), 0);
}

void TestAbout::frameComesBackAsItWas()
{
    QMainWindow frame;
    auto *area = new QMdiArea;
    frame.setCentralWidget(area);
    QMdiSubWindow *minimised = area->addSubWindow(new QWidget);
    QMdiSubWindow *maximised = area->addSubWindow(new QWidget);
    frame.showMaximized();
    minimised->showMinimized();
    maximised->showMaximized();
    // Done last, since changing the state of a subwindow can change which one is active.
    area->setActiveSubWindow(maximised);
    QCOMPARE(area->currentSubWindow(), maximised);

    QPointer<about> box = about::showAbout(&frame);
    QVERIFY(!frame.isVisible());
    box->close();
    QTRY_VERIFY(box.isNull());

    QVERIFY(frame.isVisible());
    // The frame must come back with its former window state, not at its normal size.
    QVERIFY(frame.isMaximized());
    QCOMPARE(area->subWindowList().size(), 2);
    QCOMPARE(area->currentSubWindow(), maximised);
    QVERIFY(maximised->isMaximized());
    QVERIFY(minimised->isMinimized());
}

void TestAbout::timerShowsThePicturesInTurn()
{
    QWidget frame;
    frame.show();
    QPointer<about> box = about::showAbout(&frame);
    QVERIFY(shownBanner(box).isNull());
    QVERIFY(!banner(1).isNull());

    // The wait polls the counter, and the banner is compared straight after, while the counter
    // should still have that value.
    QTRY_COMPARE(box->pictureCounter(), 1);
    QCOMPARE(shownBanner(box), banner(1));
    QTRY_COMPARE(box->pictureCounter(), 2);
    QCOMPARE(shownBanner(box), banner(2));
    // Eleven more ticks have to pass within the wait's default limit of five seconds.
    QTRY_COMPARE(box->pictureCounter(), 13);
    QCOMPARE(shownBanner(box), banner(13));
    QTRY_COMPARE(box->pictureCounter(), 1);
    QCOMPARE(shownBanner(box), banner(1));

    // A box opened afresh starts its animation again from the beginning.
    box->close();
    QTRY_VERIFY(box.isNull());
    box = about::showAbout(&frame);
    QCOMPARE(box->pictureCounter(), 0);
    box->close();
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
