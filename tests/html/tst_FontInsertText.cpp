/*
 * Runs Font Insert against a live document: a test opens the Fnt dialog from the document's
 * pop-up, fills its text box Text2, clicks SSCommand2 and compares the document's whole text with
 * the expected element. The characters chosen are ones Qt's text classes treat specially, and they
 * arrive by paste, by key events and by an input method. The clipboard is shared by the tests, so
 * it is emptied after each run.
 */
#include "HtmlTestHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest>

// Font Insert's text goes into the element exactly as the user gave it.
class TestFontInsertText : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void pastedTextGoesInAsGiven_data();
    void pastedTextGoesInAsGiven();
    void typedAfterAPastedSeparator();
    void typedReservedCharactersStay();
};

namespace {

// The size and colour are what the dialog gives when nobody touches those fields, so a test that
// changes either cannot use this helper.
QString elementOf(const QString &text)
{
    return QStringLiteral("<FONT SIZE=\"+1\" COLOR=\"#000000\">") + text
        + QStringLiteral("</FONT>");
}

} // namespace

// Qt Test calls this after each data row as well, so pasted text never reaches the next run.
void TestFontInsertText::cleanup()
{
    QApplication::clipboard()->clear();
}

void TestFontInsertText::pastedTextGoesInAsGiven_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("inserted");

    // QTextDocument's plain text turns a no-break space into a blank and U+2028 or U+2029 into a
    // line feed, so reading the box that way would fail this row.
    const QString separators = QStringLiteral("a\u00A0b\u2028c\td\u2029e");
    QTest::newRow("no-break space, separators, tab") << separators << separators;
    // CR LF, a lone CR and a lone LF each count as one line end, giving three CR LF in the result.
    QTest::newRow("the box's line ends become CR LF")
        << QStringLiteral("a\r\nb\rc\nd") << QStringLiteral("a\r\nb\r\nc\r\nd");
    // QTextDocument marks the bounds of a frame with U+FDD0 and U+FDD1 and reports both as line
    // feeds in plain text.
    QTest::newRow("frame marks and a replacement character") << QStringLiteral(
        "\uFDD0x\uFDD1\uFFFDy\u2029") << QStringLiteral("\uFDD0x\uFDD1\uFFFDy\u2029");
    QTest::newRow("a separator before a line end")
        << QStringLiteral("\u2029\r\n\u2028") << QStringLiteral("\u2029\r\n\u2028");
    // Only the lone CR after "b" changes; the separator and the frame mark right after a CR LF
    // must not merge with it.
    QTest::newRow("separators after line ends") << QStringLiteral("a\r\n\u2029b\rc\r\n\uFDD0")
                                                << QStringLiteral("a\r\n\u2029b\r\nc\r\n\uFDD0");
}

void TestFontInsertText::pastedTextGoesInAsGiven()
{
    QFETCH(QString, pasted);
    QFETCH(QString, inserted);
    FrameFixture f;
    frmNotePad *doc = f.active();
    auto *dialog = qobject_cast<Fnt *>(openTagDialog(f, QStringLiteral("Fnt")));
    QVERIFY(dialog);
    QApplication::clipboard()->setText(pasted);
    dialog->Text2->setFocus();
    dialog->Text2->paste();
    dialog->SSCommand2->click();

    QCOMPARE(doc->Text1->Text(), elementOf(inserted));
}

void TestFontInsertText::typedAfterAPastedSeparator()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    auto *dialog = qobject_cast<Fnt *>(openTagDialog(f, QStringLiteral("Fnt")));
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QApplication::clipboard()->setText(QStringLiteral("a\u2029"));
    dialog->Text2->setFocus();
    dialog->Text2->paste();
    // What is typed next to the pasted character is only what was typed.
    QTest::sendKeyEvent(
        QTest::Click, dialog->Text2, Qt::Key_unknown, QStringLiteral("\uFFFD"), Qt::NoModifier);
    QTest::keyClicks(dialog->Text2, QStringLiteral("b"));
    // Return is a true line end, so it comes out as CR LF, unlike the pasted U+2029 before it.
    QTest::keyClick(dialog->Text2, Qt::Key_Return);
    QTest::keyClicks(dialog->Text2, QStringLiteral("c"));
    dialog->SSCommand2->click();

    QCOMPARE(doc->Text1->Text(), elementOf(QStringLiteral("a\u2029\uFFFDb\r\nc")));
}

void TestFontInsertText::typedReservedCharactersStay()
{
    FrameFixture f;
    frmNotePad *doc = f.active();
    auto *dialog = qobject_cast<Fnt *>(openTagDialog(f, QStringLiteral("Fnt")));
    QVERIFY(dialog);
    dialog->Text2->setFocus();
    // Typed one by one, then committed by an input method.
    for (const QChar c : { QChar(QChar::ParagraphSeparator), QChar(0xFDD0), QChar(0xFDD1) }) {
        QTest::sendKeyEvent(
            QTest::Click, dialog->Text2, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // A commit string arrives whole in one event and not as key presses, so it reaches the box by
    // another path than the loop above.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("x\u2029y\uFDD0"));
    QApplication::sendEvent(dialog->Text2, &composed);
    QTest::keyClicks(dialog->Text2, QStringLiteral("z"));
    dialog->SSCommand2->click();

    QCOMPARE(doc->Text1->Text(), elementOf(QStringLiteral("\u2029\uFDD0\uFDD1x\u2029y\uFDD0z")));
}

QTEST_MAIN(TestFontInsertText)
#include "tst_FontInsertText.moc"
