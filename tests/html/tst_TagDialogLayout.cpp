/*
 * Compares the dialogs Fnt, IMG and Lnk with their design: where controls sit and what they say,
 * the windows themselves, and the fonts. Sizes and positions are written in twips and turned into
 * pixels by twipsRect and twipsToPixels before they are compared. layout() checks one control a
 * row in a newly opened dialog, windows() one dialog a row, and fonts() walks through the controls
 * of all three without a table. Moving a control therefore means changing its row in layout_data.
 */
#include "HtmlTestHelpers.h"
#include "platform/Geometry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

class TestTagDialogLayout : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void windows_data();
    void windows();
    void fonts();
};

// A place counts from the corner of the parent, not of the window. FBold at 240, 240 inside
// SSFrame4, itself at 120, 840, thus lies at 360, 1080 in the window.
void TestTagDialogLayout::layout_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("inside");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");

    QTest::newRow("Fnt SSFrame1") << "Fnt"
                                  << "SSFrame1"
                                  << "Fnt" << QRect(120, 120, 2895, 855) << "Font Size";
    // A scroll bar has no text, so the expected text is empty, which is how layout() leaves it
    // when no cast fits.
    QTest::newRow("Fnt FontS") << "Fnt"
                               << "FontS"
                               << "SSFrame1" << QRect(960, 240, 255, 495) << "";
    QTest::newRow("Fnt Text1") << "Fnt"
                               << "Text1"
                               << "SSFrame1" << QRect(240, 360, 495, 285) << "+1";
    // This frame starts at 840, above the bottom of SSFrame1 at 120 + 855 = 975, so the two
    // overlap by 135 twips.
    QTest::newRow("Fnt SSFrame4") << "Fnt"
                                  << "SSFrame4"
                                  << "Fnt" << QRect(120, 840, 2895, 615) << "";
    QTest::newRow("Fnt FBold") << "Fnt"
                               << "FBold"
                               << "SSFrame4" << QRect(240, 240, 735, 255) << "Bold";
    QTest::newRow("Fnt FItalic") << "Fnt"
                                 << "FItalic"
                                 << "SSFrame4" << QRect(960, 240, 615, 255) << "Italic";
    QTest::newRow("Fnt SSFrame2") << "Fnt"
                                  << "SSFrame2"
                                  << "Fnt" << QRect(120, 1560, 7575, 1695) << "Text";
    QTest::newRow("Fnt Text2") << "Fnt"
                               << "Text2"
                               << "SSFrame2" << QRect(240, 360, 7095, 1095) << "";
    // SSCommand2 inserts here, whereas in IMG and Lnk the button of that name is Cancel.
    QTest::newRow("Fnt SSCommand2") << "Fnt"
                                    << "SSCommand2"
                                    << "Fnt" << QRect(5160, 3360, 1095, 375) << "Insert";
    QTest::newRow("Fnt SSCommand3") << "Fnt"
                                    << "SSCommand3"
                                    << "Fnt" << QRect(6480, 3360, 1095, 375) << "Cancel";
    QTest::newRow("IMG SSFrame1") << "IMG"
                                  << "SSFrame1"
                                  << "IMG" << QRect(120, 120, 5655, 855) << "Image Name";
    QTest::newRow("IMG Text1") << "IMG"
                               << "Text1"
                               << "SSFrame1" << QRect(120, 360, 5415, 315) << "";
    QTest::newRow("IMG SSFrame2") << "IMG"
                                  << "SSFrame2"
                                  << "IMG" << QRect(120, 1080, 3255, 1455) << "Image Align";
    QTest::newRow("IMG SSOption1") << "IMG"
                                   << "SSOption1"
                                   << "SSFrame2" << QRect(120, 360, 975, 255) << "None";
    QTest::newRow("IMG SSOption2") << "IMG"
                                   << "SSOption2"
                                   << "SSFrame2" << QRect(120, 840, 975, 375) << "Left";
    QTest::newRow("IMG SSOption3") << "IMG"
                                   << "SSOption3"
                                   << "SSFrame2" << QRect(1200, 840, 975, 375) << "Center";
    QTest::newRow("IMG SSOption4") << "IMG"
                                   << "SSOption4"
                                   << "SSFrame2" << QRect(2280, 840, 735, 375) << "Right";
    QTest::newRow("IMG SSCommand1") << "IMG"
                                    << "SSCommand1"
                                    << "IMG" << QRect(3960, 1200, 1815, 375) << "Insert";
    QTest::newRow("IMG SSCommand2") << "IMG"
                                    << "SSCommand2"
                                    << "IMG" << QRect(3960, 2040, 1815, 375) << "Cancel";
    QTest::newRow("Lnk SSFrame1") << "Lnk"
                                  << "SSFrame1"
                                  << "Lnk" << QRect(120, 120, 5655, 855) << "Link Location";
    QTest::newRow("Lnk Text1") << "Lnk"
                               << "Text1"
                               << "SSFrame1" << QRect(120, 360, 5415, 315) << "";
    // Starts at 960 while the frame above ends at 975, an overlap of 15 twips.
    QTest::newRow("Lnk SSFrame2") << "Lnk"
                                  << "SSFrame2"
                                  << "Lnk" << QRect(120, 960, 5655, 855) << "Link Title";
    QTest::newRow("Lnk Text2") << "Lnk"
                               << "Text2"
                               << "SSFrame2" << QRect(120, 360, 5415, 315) << "";
    QTest::newRow("Lnk SSCommand1") << "Lnk"
                                    << "SSCommand1"
                                    << "Lnk" << QRect(1800, 1920, 1815, 375) << "Insert";
    QTest::newRow("Lnk SSCommand2") << "Lnk"
                                    << "SSCommand2"
                                    << "Lnk" << QRect(3840, 1920, 1815, 375) << "Cancel";
}

void TestTagDialogLayout::layout()
{
    QFETCH(QString, dialog);
    QFETCH(QString, control);
    QFETCH(QString, inside);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    FrameFixture f;
    QWidget *window = openTagDialog(f, dialog);
    QVERIFY(window);

    // Names such as Text1 occur in all three dialogs, so the search stays within the opened
    // window, where one match is expected.
    const QList<QWidget *> found = window->findChildren<QWidget *>(control);
    QCOMPARE(found.size(), 1);
    QWidget *widget = found.constFirst();
    // The parent is checked before the geometry because the same numbers inside another frame
    // would mean another place on screen.
    QCOMPARE(widget->parentWidget()->objectName(), inside);
    const QRect design = twipsRect(place.x(), place.y(), place.width(), place.height());
    if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) {
        // Widened only where this style's indicator leaves too little room for the caption.
        QCOMPARE(widget->pos(), design.topLeft());
        QCOMPARE(widget->height(), design.height());
        // FItalic is 615 twips wide, or 41 pixels at 96 dpi: with a size hint of 50 the width must
        // be 50, with a hint of 38 it stays 41.
        QCOMPARE(widget->width(), qMax(design.width(), widget->sizeHint().width()));
    } else {
        QCOMPARE(widget->geometry(), design);
    }
    // Each kind of widget keeps its text under a different method, so the types are tried in turn.
    // QAbstractButton covers push buttons, check boxes and radio buttons at once.
    QString shown;
    if (auto *frame = qobject_cast<QGroupBox *>(widget)) {
        shown = frame->title();
    } else if (auto *box = qobject_cast<QLineEdit *>(widget)) {
        shown = box->text();
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        shown = button->text();
    } else if (auto *multi = qobject_cast<QPlainTextEdit *>(widget)) {
        shown = multi->toPlainText();
    }
    QCOMPARE(shown, text);
}

// Client sizes leave out the title bar and borders. Fnt with 7770 by 3825 twips is 518 by 255
// pixels at 96 dpi.
void TestTagDialogLayout::windows_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");

    QTest::newRow("Fnt") << "Fnt"
                         << "Font Insert" << QSize(7770, 3825);
    QTest::newRow("IMG") << "IMG"
                         << "Insert Image" << QSize(5925, 2685);
    QTest::newRow("Lnk") << "Lnk"
                         << "Insert Link" << QSize(5895, 2460);
}

void TestTagDialogLayout::windows()
{
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    FrameFixture f;
    QWidget *window = openTagDialog(f, dialog);
    QVERIFY(window);
    // The position check at the end needs the real frame margins, which are known only after the
    // window has been shown.
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), QSize(twipsToPixels(client.width()), twipsToPixels(client.height())));
    // Equal limits keep the user from resizing the window, in which the controls have fixed
    // places.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->isWindow());
    QVERIFY(window->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // The close box has to stay, unlike the other two title bar buttons.
    QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(isTopmost(window));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(window->frameGeometry().topLeft(),
        screen.topLeft() + centredTopLeft(window->frameGeometry().size(), screen.size()));
}

// Frames and buttons are Arial bold 8.25 in all three dialogs. Text boxes follow them in IMG and
// Lnk but must be neither Arial nor bold in Fnt.
void TestTagDialogLayout::fonts()
{
    FrameFixture f;
    for (const QString &dialog :
        { QStringLiteral("Fnt"), QStringLiteral("IMG"), QStringLiteral("Lnk") }) {
        QWidget *window = openTagDialog(f, dialog);
        QVERIFY(window);
        const QList<QWidget *> captioned = window->findChildren<QWidget *>();
        for (QWidget *widget : captioned) {
            const bool isCaptioned
                = qobject_cast<QGroupBox *>(widget) || qobject_cast<QAbstractButton *>(widget);
            const bool isBox
                = qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget);
            // The search also returns FontS and inner parts such as the viewport of a
            // QPlainTextEdit, to which the font rule doesn't apply.
            if (!isCaptioned && !isBox) {
                continue;
            }
            const QFont font = widget->font();
            // Gives a failure inside the loop a name such as "Fnt Text2", which otherwise couldn't
            // be told from the line alone.
            const QString what = dialog + QLatin1Char(' ') + widget->objectName();
            // For Text1 in Fnt both halves are false, so the next two checks demand another family
            // and no bold. For Text1 in IMG the second half is true.
            const bool arial = isCaptioned || dialog != QLatin1String("Fnt");
            QVERIFY2((font.family() == QLatin1String("Arial")) == arial, qPrintable(what));
            QVERIFY2(font.bold() == arial, qPrintable(what));
            if (arial) {
                // The size has a fraction, so pointSizeF() is needed. A font set in pixels would
                // give -1 here and fail.
                QVERIFY2(qFuzzyCompare(font.pointSizeF(), 8.25), qPrintable(what));
            }
        }
    }
}

// Supplies main() with an application object, which the widgets need before the first test slot
// runs.
QTEST_MAIN(TestTagDialogLayout)
#include "tst_TagDialogLayout.moc"
