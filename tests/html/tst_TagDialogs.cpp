#include "editor/DocumentCommands.h"
#include "editor/frmMDI.h"
#include "editor/frmNotePad.h"
#include "html/Fnt.h"
#include "html/HtmlState.h"
#include "html/IMG.h"
#include "html/Lnk.h"
#include "platform/Geometry.h"
#include "platform/RichTextBox.h"
#include "support/FrameFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

namespace {

qint16 changedOf(const FrameFixture &f, const frmNotePad *doc)
{
    return f.frame()->tables().slot(doc->slot()).Changed;
}

void startUnchanged(FrameFixture &f, frmNotePad *doc, const QString &text)
{
    doc->Text1->setText(text);
    f.frame()->tables().slot(doc->slot()).Changed = 0;
}

const char *menuItemOf(const QString &dialog)
{
    if (dialog == QLatin1String("Fnt")) {
        return "HTMLBT";
    }
    return dialog == QLatin1String("IMG") ? "HTMLImage" : "HTMLLink";
}

QWidget *openedDialog(const QString &dialog)
{
    if (dialog == QLatin1String("Fnt")) {
        return htmlState().fontInsert;
    }
    if (dialog == QLatin1String("IMG")) {
        return htmlState().insertImage;
    }
    return htmlState().insertLink;
}

QWidget *open(FrameFixture &f, const QString &dialog)
{
    FrameFixture::choose(f.active(), menuItemOf(dialog));
    return openedDialog(dialog);
}

QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

// The dialog closed, and gone for the commands, although Qt deletes it only later.
bool closedForGood(const QPointer<QWidget> &dialog, const QString &name)
{
    return (!dialog || !dialog->isVisible()) && !openedDialog(name);
}

} // namespace

class TestTagDialogs : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void windows_data();
    void windows();
    void fonts();

    void sizeScrollBar_data();
    void sizeScrollBar();
    void scrollBarOverwritesTypedSize();

    void fontInsert_data();
    void fontInsert();
    void multiLineTextKeepsCrLf();
    void imageInsert_data();
    void imageInsert();
    void linkInsert_data();
    void linkInsert();

    void secondCommandKeepsContents_data();
    void secondCommandKeepsContents();
    void waysOut_data();
    void waysOut();
    void insertWithoutDocumentStaysOpen_data();
    void insertWithoutDocumentStaysOpen();
    void insertGoesToActiveWindow();
    void allThreeOpenAtOnce();
};

void TestTagDialogs::layout_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("inside");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");

    QTest::newRow("Fnt SSFrame1") << "Fnt"
                                  << "SSFrame1"
                                  << "Fnt" << QRect(120, 120, 2895, 855) << "Font Size";
    QTest::newRow("Fnt FontS") << "Fnt"
                               << "FontS"
                               << "SSFrame1" << QRect(960, 240, 255, 495) << "";
    QTest::newRow("Fnt Text1") << "Fnt"
                               << "Text1"
                               << "SSFrame1" << QRect(240, 360, 495, 285) << "+1";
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

void TestTagDialogs::layout()
{
    QFETCH(QString, dialog);
    QFETCH(QString, control);
    QFETCH(QString, inside);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    FrameFixture f;
    QWidget *window = open(f, dialog);
    QVERIFY(window);

    const QList<QWidget *> found = window->findChildren<QWidget *>(control);
    QCOMPARE(found.size(), 1);
    QWidget *widget = found.constFirst();
    QCOMPARE(widget->parentWidget()->objectName(), inside);
    const QRect design = twipsRect(place.x(), place.y(), place.width(), place.height());
    if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget)) {
        // Widened only where this style's indicator leaves too little room for the caption.
        QCOMPARE(widget->pos(), design.topLeft());
        QCOMPARE(widget->height(), design.height());
        QCOMPARE(widget->width(), qMax(design.width(), widget->sizeHint().width()));
    } else {
        QCOMPARE(widget->geometry(), design);
    }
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

void TestTagDialogs::windows_data()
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

void TestTagDialogs::windows()
{
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    FrameFixture f;
    QWidget *window = open(f, dialog);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), QSize(twipsToPixels(client.width()), twipsToPixels(client.height())));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->isWindow());
    QVERIFY(window->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(isTopmost(window));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(window->frameGeometry().topLeft(),
        screen.topLeft() + centredTopLeft(window->frameGeometry().size(), screen.size()));
}

void TestTagDialogs::fonts()
{
    FrameFixture f;
    for (const QString &dialog :
        { QStringLiteral("Fnt"), QStringLiteral("IMG"), QStringLiteral("Lnk") }) {
        QWidget *window = open(f, dialog);
        QVERIFY(window);
        const QList<QWidget *> captioned = window->findChildren<QWidget *>();
        for (QWidget *widget : captioned) {
            const bool isCaptioned
                = qobject_cast<QGroupBox *>(widget) || qobject_cast<QAbstractButton *>(widget);
            const bool isBox
                = qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget);
            if (!isCaptioned && !isBox) {
                continue;
            }
            const QFont font = widget->font();
            const QString what = dialog + QLatin1Char(' ') + widget->objectName();
            const bool arial = isCaptioned || dialog != QLatin1String("Fnt");
            QVERIFY2((font.family() == QLatin1String("Arial")) == arial, qPrintable(what));
            QVERIFY2(font.bold() == arial, qPrintable(what));
            if (arial) {
                QVERIFY2(qFuzzyCompare(font.pointSizeF(), 8.25), qPrintable(what));
            }
        }
    }
}

void TestTagDialogs::sizeScrollBar_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("-7, the top") << -7 << "-7";
    QTest::newRow("-3") << -3 << "-3";
    QTest::newRow("0") << 0 << " 0";
    QTest::newRow("2") << 2 << "+2";
    QTest::newRow("7, the bottom") << 7 << "+7";
}

void TestTagDialogs::sizeScrollBar()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    FrameFixture f;
    auto *dialog = qobject_cast<Fnt *>(open(f, QStringLiteral("Fnt")));
    QVERIFY(dialog);
    QCOMPARE(dialog->FontS->minimum(), -7);
    QCOMPARE(dialog->FontS->maximum(), 7);
    QCOMPARE(dialog->FontS->value(), 1);
    QCOMPARE(dialog->FontS->orientation(), Qt::Vertical);
    QVERIFY(!dialog->FontS->invertedAppearance());
    QCOMPARE(dialog->Text1->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

    dialog->FontS->setValue(value);
    QCOMPARE(dialog->Text1->text(), text);
    dialog->SSCommand2->click();
    QCOMPARE(f.active()->Text1->Text(),
        QStringLiteral("<FONT SIZE=\"") + text + QStringLiteral("\" COLOR=\"#000000\"></FONT>"));
}

void TestTagDialogs::scrollBarOverwritesTypedSize()
{
    FrameFixture f;
    auto *dialog = qobject_cast<Fnt *>(open(f, QStringLiteral("Fnt")));
    QVERIFY(dialog);
    dialog->Text1->setText(QStringLiteral("12"));
    QCOMPARE(dialog->FontS->value(), 1);
    // The down arrow raises the value.
    dialog->FontS->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(dialog->FontS->value(), 2);
    QCOMPARE(dialog->Text1->text(), QStringLiteral("+2"));
    dialog->FontS->triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(dialog->FontS->value(), 1);
}

void TestTagDialogs::fontInsert_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("element");

    QTest::newRow("design contents") << 1 << false << false << "000000"
                                     << ""
                                     << R"(<FONT SIZE="+1" COLOR="#000000"></FONT>)";
    QTest::newRow("both boxes") << 3 << true << true << "FF0000"
                                << "Hi"
                                << R"(<I><B><FONT SIZE="+3" COLOR="#FF0000">Hi</FONT></B></I>)";
    QTest::newRow("bold, size -7") << -7 << true << false << "00FFFF"
                                   << "x"
                                   << R"(<B><FONT SIZE="-7" COLOR="#00FFFF">x</FONT></B>)";
    QTest::newRow("emptied colour") << 7 << false << true << ""
                                    << "y"
                                    << R"(<I><FONT SIZE="+7" COLOR="#">y</FONT></I>)";
}

void TestTagDialogs::fontInsert()
{
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, colour);
    QFETCH(QString, text);
    QFETCH(QString, element);
    FrameFixture f;
    frmNotePad *doc = f.active();
    startUnchanged(f, doc, QStringLiteral("one two three"));
    QPointer<QWidget> window = open(f, QStringLiteral("Fnt"));
    auto *dialog = qobject_cast<Fnt *>(window);
    QVERIFY(dialog);

    dialog->FontS->setValue(size);
    dialog->FBold->setChecked(bold);
    dialog->FItalic->setChecked(italic);
    dialog->Text3->setText(colour);
    dialog->Text2->setPlainText(text);
    doc->Text1->setSelStart(4);
    doc->Text1->setSelLength(3);
    dialog->SSCommand2->click();

    QCOMPARE(doc->Text1->Text(), QStringLiteral("one ") + element + QStringLiteral(" three"));
    QCOMPARE(doc->Text1->SelStart(), 4 + element.size());
    QCOMPARE(doc->Text1->SelLength(), 0);
    QCOMPARE(changedOf(f, doc), qint16(-1));
    QVERIFY(closedForGood(window, QStringLiteral("Fnt")));
}

void TestTagDialogs::multiLineTextKeepsCrLf()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    auto *dialog = qobject_cast<Fnt *>(open(f, QStringLiteral("Fnt")));
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->Text2->setFocus();
    QTest::keyClicks(dialog->Text2, QStringLiteral("first"));
    QTest::keyClick(dialog->Text2, Qt::Key_Return);
    QTest::keyClicks(dialog->Text2, QStringLiteral("second"));
    dialog->SSCommand2->click();

    const QString element
        = QStringLiteral("<FONT SIZE=\"+1\" COLOR=\"#000000\">first\r\nsecond</FONT>");
    QCOMPARE(doc->Text1->Text(), element);
    QCOMPARE(doc->Text1->SelStart(), element.size());
}

void TestTagDialogs::imageInsert_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("element");

    QTest::newRow("None") << "pond.gif"
                          << "SSOption1"
                          << R"(<IMG SRC="pond.gif">)";
    QTest::newRow("Left") << "pond.gif"
                          << "SSOption2"
                          << R"(<IMG SRC="pond.gif" ALIGN="LEFT">)";
    QTest::newRow("Center") << "pond.gif"
                            << "SSOption3"
                            << R"(<CENTER><IMG SRC="pond.gif"></CENTER>)";
    QTest::newRow("Right") << "pond.gif"
                           << "SSOption4"
                           << R"(<IMG SRC="pond.gif" ALIGN="RIGHT">)";
    QTest::newRow("empty name") << ""
                                << "SSOption1"
                                << R"(<IMG SRC="">)";
}

void TestTagDialogs::imageInsert()
{
    QFETCH(QString, name);
    QFETCH(QString, option);
    QFETCH(QString, element);
    FrameFixture f;
    frmNotePad *doc = f.active();
    startUnchanged(f, doc, QStringLiteral("ab\r\ncd"));
    QPointer<QWidget> window = open(f, QStringLiteral("IMG"));
    auto *dialog = qobject_cast<IMG *>(window);
    QVERIFY(dialog);
    QVERIFY(dialog->SSOption1->isChecked());

    dialog->Text1->setText(name);
    dialog->findChild<QRadioButton *>(option)->setChecked(true);
    int selected = 0;
    for (QRadioButton *each : dialog->findChildren<QRadioButton *>()) {
        selected += each->isChecked() ? 1 : 0;
    }
    QCOMPARE(selected, 1);
    doc->Text1->setSelStart(4);
    dialog->SSCommand1->click();

    QCOMPARE(doc->Text1->Text(), QStringLiteral("ab\r\n") + element + QStringLiteral("cd"));
    QCOMPARE(doc->Text1->SelStart(), 4 + element.size());
    QCOMPARE(changedOf(f, doc), qint16(-1));
    QVERIFY(closedForGood(window, QStringLiteral("IMG")));
}

void TestTagDialogs::linkInsert_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("element");

    QTest::newRow("both fields") << "page2.html"
                                 << "Next page"
                                 << R"(<A HREF="page2.html">Next page</A>)";
    QTest::newRow("both empty") << ""
                                << ""
                                << R"(<A HREF=""></A>)";
    QTest::newRow("typed text unescaped") << " a&b "
                                          << "<x>"
                                          << R"(<A HREF=" a&b "><x></A>)";
}

void TestTagDialogs::linkInsert()
{
    QFETCH(QString, location);
    QFETCH(QString, title);
    QFETCH(QString, element);
    FrameFixture f;
    frmNotePad *doc = f.active();
    startUnchanged(f, doc, QStringLiteral("select all of me"));
    QPointer<QWidget> window = open(f, QStringLiteral("Lnk"));
    auto *dialog = qobject_cast<Lnk *>(window);
    QVERIFY(dialog);

    dialog->Text1->setText(location);
    dialog->Text2->setText(title);
    doc->Text1->setSelStart(0);
    doc->Text1->setSelLength(doc->Text1->TextLength());
    dialog->SSCommand1->click();

    QCOMPARE(doc->Text1->Text(), element);
    QCOMPARE(doc->Text1->SelStart(), element.size());
    QCOMPARE(changedOf(f, doc), qint16(-1));
    QVERIFY(closedForGood(window, QStringLiteral("Lnk")));
}

void TestTagDialogs::secondCommandKeepsContents_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Fnt") << "Fnt";
    QTest::newRow("IMG") << "IMG";
    QTest::newRow("Lnk") << "Lnk";
}

void TestTagDialogs::secondCommandKeepsContents()
{
    QFETCH(QString, dialog);
    FrameFixture f;
    QWidget *first = open(f, dialog);
    QVERIFY(first);
    auto *box = first->findChild<QLineEdit *>(QStringLiteral("Text1"));
    box->setText(QStringLiteral("typed"));

    // Also from another document window's pop-up.
    CreateUntitledDoc();
    QWidget *second = open(f, dialog);

    QCOMPARE(second, first);
    QVERIFY(second->isVisible());
    QCOMPARE(box->text(), QStringLiteral("typed"));
    int instances = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        instances += window->objectName() == dialog ? 1 : 0;
    }
    QCOMPARE(instances, 1);
}

void TestTagDialogs::waysOut_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("way"); // a button's name, or "close box"
    QTest::addColumn<bool>("topmostAtClose");

    QTest::newRow("Fnt Cancel") << "Fnt"
                                << "SSCommand3" << false;
    QTest::newRow("Fnt close box") << "Fnt"
                                   << "close box" << true;
    QTest::newRow("IMG Cancel") << "IMG"
                                << "SSCommand2" << false;
    QTest::newRow("IMG close box") << "IMG"
                                   << "close box" << true;
    QTest::newRow("Lnk Cancel keeps topmost") << "Lnk"
                                              << "SSCommand2" << true;
    QTest::newRow("Lnk close box") << "Lnk"
                                   << "close box" << true;
}

void TestTagDialogs::waysOut()
{
    QFETCH(QString, dialog);
    QFETCH(QString, way);
    QFETCH(bool, topmostAtClose);
    FrameFixture f;
    frmNotePad *doc = f.active();
    startUnchanged(f, doc, QStringLiteral("text"));
    QPointer<QWidget> window = open(f, dialog);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        box->setText(QStringLiteral("entered"));
    }
    if (auto *fnt = qobject_cast<Fnt *>(window)) {
        fnt->FontS->setValue(-2);
        fnt->FBold->setChecked(true);
        fnt->FItalic->setChecked(true);
        fnt->Text2->setPlainText(QStringLiteral("more"));
    }
    if (auto *img = qobject_cast<IMG *>(window)) {
        img->SSOption4->setChecked(true);
    }

    if (way == QLatin1String("close box")) {
        window->close();
    } else {
        button(window, qPrintable(way))->click();
    }

    QVERIFY(window);
    QCOMPARE(isTopmost(window), topmostAtClose);
    QVERIFY(closedForGood(window, dialog));
    QTRY_VERIFY(!window);
    QCOMPARE(doc->Text1->Text(), QStringLiteral("text"));
    QCOMPARE(changedOf(f, doc), qint16(0));

    // The next opening starts from the design contents.
    QWidget *next = open(f, dialog);
    QVERIFY(next);
    if (auto *fnt = qobject_cast<Fnt *>(next)) {
        QCOMPARE(fnt->Text1->text(), QStringLiteral("+1"));
        QCOMPARE(fnt->FontS->value(), 1);
        QVERIFY(!fnt->FBold->isChecked());
        QVERIFY(!fnt->FItalic->isChecked());
        QCOMPARE(fnt->Text2->toPlainText(), QString());
        QCOMPARE(fnt->Text3->text(), QStringLiteral("000000"));
    } else if (auto *img = qobject_cast<IMG *>(next)) {
        QCOMPARE(img->Text1->text(), QString());
        QVERIFY(img->SSOption1->isChecked());
    } else {
        auto *lnk = qobject_cast<Lnk *>(next);
        QCOMPARE(lnk->Text1->text(), QString());
        QCOMPARE(lnk->Text2->text(), QString());
    }
    QVERIFY(isTopmost(next));
}

void TestTagDialogs::insertWithoutDocumentStaysOpen_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("insert");
    QTest::newRow("Fnt") << "Fnt"
                         << "SSCommand2";
    QTest::newRow("IMG") << "IMG"
                         << "SSCommand1";
    QTest::newRow("Lnk") << "Lnk"
                         << "SSCommand1";
}

void TestTagDialogs::insertWithoutDocumentStaysOpen()
{
    QFETCH(QString, dialog);
    QFETCH(QString, insert);
    FrameFixture f;
    QWidget *window = open(f, dialog);
    QVERIFY(window);
    f.active()->close();
    QVERIFY(f.documents().isEmpty());

    button(window, qPrintable(insert))->click();

    QVERIFY(f.documents().isEmpty());
    QVERIFY(window->isVisible());
    QCOMPARE(openedDialog(dialog), window);
    // Once a document is open again, the same dialog inserts into it.
    CreateUntitledDoc();
    button(window, qPrintable(insert))->click();
    QVERIFY(!f.active()->Text1->Text().isEmpty());
    QVERIFY(!openedDialog(dialog));
}

void TestTagDialogs::insertGoesToActiveWindow()
{
    FrameFixture f;
    frmNotePad *html = f.active();
    html->setCaption(QStringLiteral("/HOME/PAGE.HTM"));
    startUnchanged(f, html, QStringLiteral("page"));
    auto *dialog = qobject_cast<Lnk *>(open(f, QStringLiteral("Lnk")));
    QVERIFY(dialog);
    // The user switches to a plain-text window while the dialog is open.
    CreateUntitledDoc();
    frmNotePad *plain = f.active();
    startUnchanged(f, plain, QStringLiteral("plain"));
    plain->Text1->setSelStart(5);
    dialog->Text1->setText(QStringLiteral("u"));

    dialog->SSCommand1->click();

    QCOMPARE(plain->Text1->Text(), QStringLiteral("plain<A HREF=\"u\"></A>"));
    QCOMPARE(changedOf(f, plain), qint16(-1));
    QCOMPARE(html->Text1->Text(), QStringLiteral("page"));
    QCOMPARE(changedOf(f, html), qint16(0));
}

void TestTagDialogs::allThreeOpenAtOnce()
{
    FrameFixture f;
    QWidget *fnt = open(f, QStringLiteral("Fnt"));
    QWidget *img = open(f, QStringLiteral("IMG"));
    QWidget *lnk = open(f, QStringLiteral("Lnk"));
    QVERIFY(fnt && img && lnk);
    QVERIFY(fnt->isVisible() && img->isVisible() && lnk->isVisible());
    button(img, "SSCommand2")->click();
    QVERIFY(fnt->isVisible() && lnk->isVisible());
    QCOMPARE(openedDialog(QStringLiteral("Fnt")), fnt);
    QCOMPARE(openedDialog(QStringLiteral("Lnk")), lnk);
}

QTEST_MAIN(TestTagDialogs)
#include "tst_TagDialogs.moc"
