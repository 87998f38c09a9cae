/*
 * Checks the colour swatches of the Font Insert and New HTML Document dialogs: where each one
 * stands, what colour it shows, and that a click writes its string into the text box of its own
 * group and leaves the others alone. Two tables give the string and the colour by swatch number, 1
 * to 21, and two more give the layout as swatch numbers by cell. The _data functions join them
 * into rows, and for each row the test opens the dialog anew through the menus.
 */
#include "HtmlTestHelpers.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "html/ColourPalette.h"
#include "html/Fnt.h"
#include "html/HtmlState.h"
#include "html/NewHTM.h"
#include "platform/Geometry.h"
#include "support/FrameFixture.h"
#include "textbox/RichTextBox.h"

#include <QLineEdit>
#include <QtTest>

namespace {

// Swatch n's string and the colour it shows, which differ for most swatches.
const char *const Strings[22] = { nullptr, "000000", "FF0000", "6666CC", "00FF33", "FFFFFF",
    "FFFF33", "CCCCCC", "FF00FF", "66CC66", "6699CC", "00FFFF", "006633", "0000FF", "FFFF66",
    "FFFFCC", "FF6699", "FF9999", "999999", "FF99FF", "FFCCFF", "009999" };
// Entry 0 is a filler in this table and in the strings, so that swatch n is found at index n.
// Swatch 3, for example, shows 8080FF but writes 6666CC.
const QRgb Shown[22] = { 0, 0x000000, 0xFF0000, 0x8080FF, 0x00FF00, 0xFFFFFF, 0xFFFF00, 0xC0C0C0,
    0xFF00FF, 0x00C000, 0xC0C0FF, 0x00FFFF, 0x008000, 0x0000FF, 0xFFFF80, 0xFFFFC0, 0xFF8080,
    0xFFC0C0, 0x808080, 0xFF80FF, 0xFFC0FF, 0x008080 };

// The strip of Font Insert and the block of New HTML Document, swatch numbers by cell; 0 is the
// colour box or an empty cell.
const int Strip[2][12] = { { 0, 0, 0, 12, 9, 4, 6, 14, 15, 2, 16, 17 },
    { 1, 18, 7, 5, 8, 19, 20, 13, 3, 10, 11, 21 } };
const int Block[4][6] = { { 12, 9, 4, 6, 14, 15 }, { 2, 16, 17, 8, 19, 20 },
    { 13, 3, 10, 11, 21, 0 }, { 1, 18, 7, 5, 0, 0 } };

// Searches the strip for the number and turns its cell into twips relative to the group. Swatch 9
// is in row 0, column 4, which gives 240 + 360 * 4 = 1680 across and 360 down. Pass 1 to 21 only:
// 0 matches the first cell, and an unknown number gives the origin.
QPoint stripPlace(int number)
{
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 12; ++column) {
            if (Strip[row][column] == number) {
                return QPoint(240 + 360 * column, row == 0 ? 360 : 840);
            }
        }
    }
    return {};
}

// Works like stripPlace() for the block of four rows. Swatch 13 is in row 2, column 0, which gives
// 120 across and 840 + 360 * 2 = 1560 down.
QPoint blockPlace(int number)
{
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 6; ++column) {
            if (Block[row][column] == number) {
                return QPoint(120 + 360 * column, 840 + 360 * row);
            }
        }
    }
    return {};
}

const QStringList FntBoxes = { "Text3" };
// The order matters: the position in this list is the group number used to build the rows, so the
// third group writes into Text5.
const QStringList NewHtmBoxes = { "Text2", "Text3", "Text5" };

// Font Insert from the document's pop-up, New HTML Document from the frame's menu.
QWidget *openDialog(FrameFixture &f, const QString &dialog)
{
    if (dialog == QLatin1String("Fnt")) {
        return openTagDialog(f, dialog);
    }
    return openFromFrame(f);
}

} // namespace

class TestColourPalette : public QObject
{
    Q_OBJECT

private slots:
    void swatchWritesIntoItsOwnBox_data();
    void swatchWritesIntoItsOwnBox();
    void groups_data();
    void groups();
    void secondClickWritesTheSameString();
};

void TestColourPalette::swatchWritesIntoItsOwnBox_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("string");
    QTest::addColumn<QRgb>("shown");
    QTest::addColumn<QPoint>("place");

    for (int n = 1; n <= 21; ++n) {
        const QString control = QStringLiteral("Picture%1").arg(n);
        QTest::addRow("Fnt %s", qPrintable(control))
            << "Fnt" << control << "Text3" << Strings[n] << Shown[n] << stripPlace(n);
    }
    for (int group = 0; group < 3; ++group) {
        for (int n = 1; n <= 21; ++n) {
            // Names run on from group to group, so swatch 3 of the second group is Picture24. The
            // place does not depend on the group, because geometry() is relative to the parent.
            const QString control = QStringLiteral("Picture%1").arg(n + 21 * group);
            QTest::addRow("NewHTM %s", qPrintable(control))
                << "NewHTM" << control << NewHtmBoxes.at(group) << Strings[n] << Shown[n]
                << blockPlace(n);
        }
    }
}

void TestColourPalette::swatchWritesIntoItsOwnBox()
{
    QFETCH(QString, dialog);
    QFETCH(QString, control);
    QFETCH(QString, box);
    QFETCH(QString, string);
    QFETCH(QRgb, shown);
    QFETCH(QPoint, place);
    FrameFixture f;
    const QString documentText = f.active()->Text1->Text();
    QWidget *window = openDialog(f, dialog);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    const QList<SwatchBox *> named = window->findChildren<SwatchBox *>(control);
    QCOMPARE(named.size(), 1);
    SwatchBox *swatch = named.constFirst();
    QCOMPARE(swatch->geometry(), twipsRect(place.x(), place.y(), 255, 255));
    // The table holds colours without alpha, while rgb() of an opaque colour has FF in the top
    // byte, so it is added before comparing.
    QCOMPARE(swatch->palette().color(QPalette::Window).rgb(), shown | 0xFF000000);
    // Looking for the box from the swatch's parent and from the whole window must find the same
    // one, which shows that swatch and box share a group.
    QCOMPARE(
        swatch->parentWidget()->findChild<QLineEdit *>(box), window->findChild<QLineEdit *>(box));

    const QStringList boxes = dialog == QLatin1String("Fnt") ? FntBoxes : NewHtmBoxes;
    for (const QString &name : boxes) {
        // Each box gets a text of its own, so a box that was overwritten, emptied or mixed up with
        // another can be told from one left alone.
        window->findChild<QLineEdit *>(name)->setText(QStringLiteral("#typed ") + name);
    }

    QTest::mouseClick(swatch, Qt::LeftButton);

    for (const QString &name : boxes) {
        const QString text = window->findChild<QLineEdit *>(name)->text();
        QCOMPARE(text, name == box ? string : QStringLiteral("#typed ") + name);
    }
    QVERIFY(window->isVisible());
    // A click only fills in the dialog's box. The document's text stays as it was.
    QCOMPARE(f.active()->Text1->Text(), documentText);
}

void TestColourPalette::groups_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("framePlace");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QRect>("boxPlace");
    QTest::addColumn<QString>("boxText");

    // The rectangles are left, top, width and height in twips, and the place of the box is
    // relative to its group. Both dialogs have a Text3, so the name of a box means something only
    // together with its dialog.
    QTest::newRow("Font Color") << "Fnt"
                                << "SSFrame3"
                                << "Font Color" << QRect(3120, 120, 4575, 1335) << "Text3"
                                << QRect(240, 360, 975, 285) << "000000";
    QTest::newRow("Foreground Color") << "NewHTM"
                                      << "SSFrame4"
                                      << "Foreground Color" << QRect(120, 1080, 2295, 2415)
                                      << "Text2" << QRect(120, 360, 1335, 285) << "000000";
    QTest::newRow("Background Color") << "NewHTM"
                                      << "SSFrame2"
                                      << "Background Color" << QRect(2520, 1080, 2295, 2415)
                                      << "Text3" << QRect(120, 360, 1335, 285) << "FFFFFF";
    QTest::newRow("Link Color") << "NewHTM"
                                << "SSFrame5"
                                << "Link Color" << QRect(4920, 1080, 2295, 2415) << "Text5"
                                << QRect(120, 360, 1335, 285) << "0000FF";
}

void TestColourPalette::groups()
{
    QFETCH(QString, dialog);
    QFETCH(QString, frame);
    QFETCH(QString, caption);
    QFETCH(QRect, framePlace);
    QFETCH(QString, box);
    QFETCH(QRect, boxPlace);
    QFETCH(QString, boxText);
    FrameFixture f;
    QWidget *window = openDialog(f, dialog);
    QVERIFY(window);

    auto *group = window->findChild<ColourPalette *>(frame);
    QVERIFY(group);
    QCOMPARE(group->title(), caption);
    QCOMPARE(group->geometry(),
        twipsRect(framePlace.x(), framePlace.y(), framePlace.width(), framePlace.height()));
    QCOMPARE(group->colourBox()->objectName(), box);
    QCOMPARE(group->colourBox()->geometry(),
        twipsRect(boxPlace.x(), boxPlace.y(), boxPlace.width(), boxPlace.height()));
    QCOMPARE(group->colourBox()->text(), boxText);
    QCOMPARE(group->findChildren<SwatchBox *>().size(), 21);
    for (const SwatchBox *swatch : group->findChildren<SwatchBox *>()) {
        // Swatches refuse the focus, so picking a colour does not take the keyboard away from the
        // box being typed in.
        QCOMPARE(swatch->focusPolicy(), Qt::NoFocus);
    }
}

void TestColourPalette::secondClickWritesTheSameString()
{
    FrameFixture f;
    QWidget *window = openFromFrame(f);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *box = window->findChild<QLineEdit *>(QStringLiteral("Text3"));
    // Picture24 is 21 + 3, swatch 3 of the second group. Its string is 6666CC and its box is
    // Text3.
    auto *swatch = window->findChild<SwatchBox *>(QStringLiteral("Picture24"));
    QSignalSpy edits(box, &QLineEdit::textChanged);

    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(box->text(), QStringLiteral("6666CC"));
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(box->text(), QStringLiteral("6666CC"));
    // QLineEdit sends textChanged() only when the text really differs. The first click replaces
    // the starting text, and the second writes the same string and sends nothing.
    QCOMPARE(edits.size(), 1);

    // Only a click counts, not a right press or a press dragged off the swatch.
    box->setText(QStringLiteral("keep"));
    QTest::mouseClick(swatch, Qt::RightButton);
    QTest::mousePress(swatch, Qt::LeftButton);
    // The point lies up and to the left of the swatch, outside it, so press and release together
    // do not make a click.
    QTest::mouseRelease(swatch, Qt::LeftButton, {}, QPoint(-20, -20));
    QCOMPARE(box->text(), QStringLiteral("keep"));
}

QTEST_MAIN(TestColourPalette)
#include "tst_ColourPalette.moc"
