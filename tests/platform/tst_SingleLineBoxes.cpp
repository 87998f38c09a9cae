/*
 * Pastes very long text into dialog boxes and checks that each box then holds all of it. The data
 * function makes two rows for each box, one with 20000 emoji and one with a single emoji placed
 * across the point of a likely cut. openBox() brings up the dialog and finds the box by its object
 * name; the text goes through the application's clipboard, which cleanup() empties.
 */
#include "editor/windows/frmFind.h"
#include "html/HtmlTestHelpers.h"
#include "printing/BookPrint.h"
#include "spellcheck/SpellCheck.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

#include <memory>

// Every single-line box of the dialogs takes pasted text whole, however long: nothing is cut, and
// no character is split.
class TestSingleLineBoxes : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void pastedTextIsKeptWhole_data();
    void pastedTextIsKeptWhole();
};

namespace {

// Takes two UTF-16 units, so 20000 of them make 40000, more than QLineEdit's default limit of
// 32767.
const QString Emoji = QStringLiteral("\U0001F600");

// The box a user pastes into, in the dialog that the program opens for it.
QLineEdit *openBox(FrameFixture &f, const QString &dialogName, const char *boxName,
    std::unique_ptr<QWidget> *owned)
{
    // Only the BookPrint is made here and handed to owned; the others are opened or looked up
    // through the fixture. A dialog or box that isn't found gives null, which the test checks.
    QWidget *dialog = nullptr;
    if (dialogName == QLatin1String("NewHTM")) {
        dialog = openFromFrame(f);
    } else if (dialogName == QLatin1String("BookPrint")) {
        owned->reset(new BookPrint(QString(), f.frame()));
        dialog = owned->get();
    } else if (dialogName == QLatin1String("SpellCheck")) {
        dialog = f.frame()->findChild<SpellCheck *>();
    } else if (dialogName == QLatin1String("frmFind")) {
        FrameFixture::choose(f.active(), "mnuSFind");
        dialog = frmFind::loaded();
    } else {
        dialog = openTagDialog(f, dialogName);
    }
    return dialog ? dialog->findChild<QLineEdit *>(QLatin1String(boxName)) : nullptr;
}

} // namespace

void TestSingleLineBoxes::cleanup()
{
    QApplication::clipboard()->clear();
}

void TestSingleLineBoxes::pastedTextIsKeptWhole_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");

    const struct
    {
        const char *dialog;
        const char *box;
    } boxes[] = { { "Fnt", "Text1" }, { "Fnt", "Text3" }, { "IMG", "Text1" }, { "Lnk", "Text1" },
        { "Lnk", "Text2" }, { "NewHTM", "Text1" }, { "NewHTM", "Text2" }, { "NewHTM", "Text3" },
        { "NewHTM", "Text5" }, { "NewHTM", "Text4" }, { "BookPrint", "Text1" },
        { "SpellCheck", "Text1" }, { "frmFind", "Text1" } };

    QString emojis;
    for (int i = 0; i < 20000; ++i) {
        emojis += Emoji;
    }
    // A character whose two halves stand on either side of the 32,767th unit.
    const QString straddling = QString(32766, u'a') + Emoji + QString(1000, u'b');
    for (const auto &each : boxes) {
        const QString name
            = QStringLiteral("%1 %2").arg(QLatin1String(each.dialog), QLatin1String(each.box));
        QTest::addRow("%s, 20000 emoji", qPrintable(name))
            << QString::fromLatin1(each.dialog) << QString::fromLatin1(each.box) << emojis;
        // 32766 letters, then the emoji as units 32767 and 32768, then 1000 letters: 33768 units
        // in all. A cut at 32767 would leave half a character.
        QTest::addRow("%s, emoji across unit 32767", qPrintable(name))
            << QString::fromLatin1(each.dialog) << QString::fromLatin1(each.box) << straddling;
    }
}

void TestSingleLineBoxes::pastedTextIsKeptWhole()
{
    QFETCH(QString, dialog);
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    FrameFixture f;
    // Declared after the fixture so that it is destroyed first: the BookPrint must go before the
    // frame it was made with.
    std::unique_ptr<QWidget> owned;
    QLineEdit *edit = openBox(f, dialog, box.toLatin1().constData(), &owned);
    QVERIFY(edit);

    QApplication::clipboard()->setText(pasted);
    edit->setFocus();
    // Selected so that the paste replaces whatever the dialog put in the box.
    edit->selectAll();
    edit->paste();
    QCOMPARE(edit->text().size(), pasted.size());
    QVERIFY(edit->text() == pasted);

    // Typed on after it, too.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QStringLiteral("z"));
    // One unit more than was pasted, so the box wasn't merely just large enough.
    QVERIFY(edit->text() == pasted + QLatin1Char('z'));
}

QTEST_MAIN(TestSingleLineBoxes)
#include "tst_SingleLineBoxes.moc"
