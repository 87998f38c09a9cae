/*
 * Tests that a slot hands out one window until that window is gone, then has another made. Each
 * row combines a lifetime with a way to dismiss the window and says whether the next request must
 * create a new one. The factory counts its calls, so reuse shows in the count as well as in the
 * pointer.
 */
#include "platform/ToolWindowSlot.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

Q_DECLARE_METATYPE(ToolWindowLifetime)

class TestToolWindowSlot : public QObject
{
    Q_OBJECT

private slots:
    void keepsOneWindowUntilItIsGone_data();
    void keepsOneWindowUntilItIsGone();
};

namespace {

// A tool window as the program makes them: one destroyed on close deletes itself then.
QWidget *makeWindow(ToolWindowLifetime lifetime, int *made)
{
    ++*made;
    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose, lifetime == ToolWindowLifetime::DestroyedOnClose);
    window->show();
    return window;
}

} // namespace

void TestToolWindowSlot::keepsOneWindowUntilItIsGone_data()
{
    QTest::addColumn<ToolWindowLifetime>("lifetime");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("madeAnew");

    const ToolWindowLifetime destroyed = ToolWindowLifetime::DestroyedOnClose;
    const ToolWindowLifetime kept = ToolWindowLifetime::KeptWhenClosed;
    QTest::newRow("destroyed on close: closed") << destroyed << "close" << true;
    // Hiding is not closing, so WA_DeleteOnClose does not act and the slot keeps its window.
    QTest::newRow("destroyed on close: hidden") << destroyed << "hide" << false;
    QTest::newRow("destroyed on close: deleted") << destroyed << "delete" << true;
    QTest::newRow("kept when closed: closed") << kept << "close" << false;
    QTest::newRow("kept when closed: hidden") << kept << "hide" << false;
    QTest::newRow("kept when closed: deleted") << kept << "delete" << true;
}

void TestToolWindowSlot::keepsOneWindowUntilItIsGone()
{
    QFETCH(ToolWindowLifetime, lifetime);
    QFETCH(QString, way);
    QFETCH(bool, madeAnew);
    ToolWindowSlot<QWidget> slot(lifetime);
    int made = 0;
    auto use = [&] { return slot.window([&] { return makeWindow(lifetime, &made); }); };

    QVERIFY(!slot.data());
    // A QPointer turns null when its window is deleted, so it can still be compared after the
    // dismissal.
    QPointer<QWidget> first = use();
    QVERIFY(first);
    QCOMPARE(slot.data(), first.data());
    QCOMPARE(use(), first.data());
    QCOMPARE(made, 1);

    if (way == QLatin1String("close")) {
        first->close();
    } else if (way == QLatin1String("hide")) {
        first->hide();
    } else {
        delete first.data();
    }
    // Gone for the slot at once, although Qt deletes a closed window only later.
    QCOMPARE(slot.data() == nullptr, madeAnew);

    QPointer<QWidget> next = use();
    QCOMPARE(made, madeAnew ? 2 : 1);
    // After a close, first may still point to the window awaiting deletion; after a delete it is
    // null. Either way it differs from a new window.
    QCOMPARE(next != first, madeAnew);
    QCOMPARE(use(), next.data());

    // The window made anew is held the same way as the first.
    if (way == QLatin1String("close")) {
        next->close();
        QCOMPARE(slot.data() == nullptr, madeAnew);
    }
    // The slot is empty here after a destroying close, and deleting null does nothing; that window
    // goes in the event loop that QTRY_VERIFY runs.
    delete slot.data();
    QTRY_VERIFY(!first && !next);
}

QTEST_MAIN(TestToolWindowSlot)
#include "tst_ToolWindowSlot.moc"
