/*
 * Checks what the font, image and link dialogs put into the active document. An insert test gives
 * the document a text, opens a dialog by name, fills it in, sets the caret or selection and clicks
 * the insert button, which is SSCommand2 in Fnt but SSCommand1 in IMG and Lnk. The element must
 * replace the selection with the caret behind it, the document must count as changed, and the
 * dialog must be gone. The size tests cover how the scroll bar FontS drives Text1.
 */
#include "HtmlTestHelpers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

class TestTagDialogInsert : public QObject
{
    Q_OBJECT

private slots:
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
};

// A positive size gets a plus and zero a leading blank, so 2 gives "+2" and 0 gives " 0". No row
// uses 1, the value at load, since setting a value the bar already holds sends no change signal.
void TestTagDialogInsert::sizeScrollBar_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("-7, the top") << -7 << "-7";
    QTest::newRow("-3") << -3 << "-3";
    QTest::newRow("0") << 0 << " 0";
    QTest::newRow("2") << 2 << "+2";
    QTest::newRow("7, the bottom") << 7 << "+7";
}

void TestTagDialogInsert::sizeScrollBar()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    FrameFixture f;
    auto *dialog = qobject_cast<Fnt *>(openTagDialog(f, QStringLiteral("Fnt")));
    QVERIFY(dialog);
    QCOMPARE(dialog->FontS->minimum(), -7);
    QCOMPARE(dialog->FontS->maximum(), 7);
    QCOMPARE(dialog->FontS->value(), 1);
    QCOMPARE(dialog->FontS->orientation(), Qt::Vertical);
    QVERIFY(!dialog->FontS->invertedAppearance());
    QCOMPARE(dialog->Text1->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

    dialog->FontS->setValue(value);
    QCOMPARE(dialog->Text1->text(), text);
    // The size goes into the element as shown, so the row for 0 gives SIZE=" 0" with its blank.
    dialog->SSCommand2->click();
    QCOMPARE(f.active()->Text1->Text(),
        QStringLiteral("<FONT SIZE=\"") + text + QStringLiteral("\" COLOR=\"#000000\"></FONT>"));
}

void TestTagDialogInsert::scrollBarOverwritesTypedSize()
{
    FrameFixture f;
    auto *dialog = qobject_cast<Fnt *>(openTagDialog(f, QStringLiteral("Fnt")));
    QVERIFY(dialog);
    // The link runs one way: typing 12 leaves the bar at 1, so the next step goes to 2 and
    // replaces the 12.
    dialog->Text1->setText(QStringLiteral("12"));
    QCOMPARE(dialog->FontS->value(), 1);
    // The down arrow raises the value.
    dialog->FontS->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(dialog->FontS->value(), 2);
    QCOMPARE(dialog->Text1->text(), QStringLiteral("+2"));
    // Landing on 1 from 2 means that a page step is 1, the same as a single step.
    dialog->FontS->triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(dialog->FontS->value(), 1);
}

// Italic encloses bold and bold encloses FONT, and the colour gets a # in front even when its box
// is empty. The first row sets size 1, which the bar already holds, so its +1 is the text from
// loading.
void TestTagDialogInsert::fontInsert_data()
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

void TestTagDialogInsert::fontInsert()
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
    // The insert ends the dialog's life, so a QPointer is kept for closedForGood; the raw pointer
    // isn't used after the click.
    QPointer<QWidget> window = openTagDialog(f, QStringLiteral("Fnt"));
    auto *dialog = qobject_cast<Fnt *>(window);
    QVERIFY(dialog);

    dialog->FontS->setValue(size);
    dialog->FBold->setChecked(bold);
    dialog->FItalic->setChecked(italic);
    dialog->Text3->setText(colour);
    dialog->Text2->setPlainText(text);
    // The selection is made after the dialog has opened, so the insert has to read it at the
    // click. Start 4 and length 3 pick out "two", and the blanks on both sides stay.
    doc->Text1->setSelStart(4);
    doc->Text1->setSelLength(3);
    dialog->SSCommand2->click();

    QCOMPARE(doc->Text1->Text(), QStringLiteral("one ") + element + QStringLiteral(" three"));
    // In the bold row the element has 47 characters, which puts the caret at 4 + 47 = 51.
    QCOMPARE(doc->Text1->SelStart(), 4 + element.size());
    QCOMPARE(doc->Text1->SelLength(), 0);
    QCOMPARE(changedOf(f, doc), qint16(-1));
    QVERIFY(closedForGood(window, QStringLiteral("Fnt")));
}

void TestTagDialogInsert::multiLineTextKeepsCrLf()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    auto *dialog = qobject_cast<Fnt *>(openTagDialog(f, QStringLiteral("Fnt")));
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->Text2->setFocus();
    QTest::keyClicks(dialog->Text2, QStringLiteral("first"));
    // QPlainTextEdit gives this line break back as a single LF, so the insert has to turn it into
    // the CRLF expected below.
    QTest::keyClick(dialog->Text2, Qt::Key_Return);
    QTest::keyClicks(dialog->Text2, QStringLiteral("second"));
    dialog->SSCommand2->click();

    const QString element
        = QStringLiteral("<FONT SIZE=\"+1\" COLOR=\"#000000\">first\r\nsecond</FONT>");
    QCOMPARE(doc->Text1->Text(), element);
    // CR and LF count as two characters: 32 for the opening tag, 5 + 2 + 6 for the text and 7 for
    // the closing tag make 52.
    QCOMPARE(doc->Text1->SelStart(), element.size());
}

// Left and right become an ALIGN attribute, while centre wraps the image in a CENTER element. An
// empty name is still inserted, with SRC="".
void TestTagDialogInsert::imageInsert_data()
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

void TestTagDialogInsert::imageInsert()
{
    QFETCH(QString, name);
    QFETCH(QString, option);
    QFETCH(QString, element);
    FrameFixture f;
    frmNotePad *doc = f.active();
    startUnchanged(f, doc, QStringLiteral("ab\r\ncd"));
    QPointer<QWidget> window = openTagDialog(f, QStringLiteral("IMG"));
    auto *dialog = qobject_cast<IMG *>(window);
    QVERIFY(dialog);
    QVERIFY(dialog->SSOption1->isChecked());

    dialog->Text1->setText(name);
    dialog->findChild<QRadioButton *>(option)->setChecked(true);
    int selected = 0;
    // Checking an option must clear the None option that was on at load.
    for (QRadioButton *each : dialog->findChildren<QRadioButton *>()) {
        selected += each->isChecked() ? 1 : 0;
    }
    QCOMPARE(selected, 1);
    // Offset 4 is just before "cd", as CR and LF count separately. The insert must not remove any
    // text here.
    doc->Text1->setSelStart(4);
    dialog->SSCommand1->click();

    QCOMPARE(doc->Text1->Text(), QStringLiteral("ab\r\n") + element + QStringLiteral("cd"));
    QCOMPARE(doc->Text1->SelStart(), 4 + element.size());
    QCOMPARE(changedOf(f, doc), qint16(-1));
    QVERIFY(closedForGood(window, QStringLiteral("IMG")));
}

// Both fields are taken literally, with no trimming or escaping, and empty fields still give a
// whole element.
void TestTagDialogInsert::linkInsert_data()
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

void TestTagDialogInsert::linkInsert()
{
    QFETCH(QString, location);
    QFETCH(QString, title);
    QFETCH(QString, element);
    FrameFixture f;
    frmNotePad *doc = f.active();
    startUnchanged(f, doc, QStringLiteral("select all of me"));
    QPointer<QWidget> window = openTagDialog(f, QStringLiteral("Lnk"));
    auto *dialog = qobject_cast<Lnk *>(window);
    QVERIFY(dialog);

    dialog->Text1->setText(location);
    dialog->Text2->setText(title);
    doc->Text1->setSelStart(0);
    // With the whole text selected, only the element may be left: 15 characters in the empty row,
    // so the caret is at 15.
    doc->Text1->setSelLength(doc->Text1->textLength());
    dialog->SSCommand1->click();

    QCOMPARE(doc->Text1->Text(), element);
    QCOMPARE(doc->Text1->SelStart(), element.size());
    QCOMPARE(changedOf(f, doc), qint16(-1));
    QVERIFY(closedForGood(window, QStringLiteral("Lnk")));
}

QTEST_MAIN(TestTagDialogInsert)
#include "tst_TagDialogInsert.moc"
