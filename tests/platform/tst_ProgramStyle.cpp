#include "platform/ProgramStyle.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

namespace {

// A menu whose first item is "Select Font", checkable or not, and whose second is a checked one.
QImage firstItem(QStyle *style, bool checkable)
{
    QMenu menu;
    menu.setStyle(style);
    QAction *first = menu.addAction(QStringLiteral("Select Font"));
    first->setCheckable(checkable);
    QAction *second = menu.addAction(QStringLiteral("System Font"));
    second->setCheckable(true);
    second->setChecked(true);
    menu.ensurePolished();
    menu.adjustSize();
    return menu.grab(menu.actionGeometry(first)).toImage();
}

} // namespace

class TestProgramStyle : public QObject
{
    Q_OBJECT

private slots:
    void uncheckedItemDrawsNoBox();
    void checkedItemKeepsItsMark();
};

void TestProgramStyle::uncheckedItemDrawsNoBox()
{
    ProgramStyle style;
    QCOMPARE(firstItem(&style, true), firstItem(&style, false));
    // The platform's own style draws a box there, which is what the program leaves out.
    QVERIFY(firstItem(style.baseStyle(), true) != firstItem(style.baseStyle(), false));
}

void TestProgramStyle::checkedItemKeepsItsMark()
{
    ProgramStyle style;
    QMenu menu;
    menu.setStyle(&style);
    QAction *item = menu.addAction(QStringLiteral("System Font"));
    item->setCheckable(true);
    menu.adjustSize();
    const QImage unchecked = menu.grab(menu.actionGeometry(item)).toImage();
    item->setChecked(true);
    QVERIFY(menu.grab(menu.actionGeometry(item)).toImage() != unchecked);
}

QTEST_MAIN(TestProgramStyle)
#include "tst_ProgramStyle.moc"
