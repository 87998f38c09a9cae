/*
 * Types sample texts into the text boxes of four dialogs and compares the resulting document with
 * a text built independently here. The table from boxes() drives both tests: it pairs a box with
 * its dialog, the button that sends it and a function giving the expected document. The first test
 * crosses that table with a list of awkward texts, and the second pastes from an empty clipboard
 * into each box. A box added to the table is therefore covered by both tests without further code.
 */
#include "HtmlTestHelpers.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QtTest>

#include <functional>

// Every box of the HTML dialogs goes into the document exactly as typed: nothing trimmed,
// escaped or replaced, whatever the characters.
namespace {

// Builds the whole document expected from NewHTM. Each default is the value expected from a box
// that was left alone, so a caller passes just the one it changes: page({}, "112233") gives
// TEXT="#112233" with BGCOLOR="#FFFFFF" and LINK="#0000FF". The line ends are CR LF, and the
// comparison is exact.
QString page(const QString &title = QString(), const QString &text = QStringLiteral("000000"),
    const QString &background = QStringLiteral("FFFFFF"),
    const QString &link = QStringLiteral("0000FF"), const QString &image = QString())
{
    return QStringLiteral("<HTML>\r\n<HEAD><TITLE>") + title
        + QStringLiteral("</TITLE></HEAD>\r\n<BODY TEXT=\"#") + text
        + QStringLiteral("\" BGCOLOR=\"#") + background + QStringLiteral("\" LINK=\"#") + link
        + QStringLiteral("\"")
        + (image.isEmpty() ? QString() : QStringLiteral(" BACKGROUND=\"") + image + u'"')
        + QStringLiteral(">\r\n<PRE>\r\n\r\nYour text goes here\r\nYour text goes here\r\n\r\n"
                         "</PRE>\r\n</HTML>");
}

// One text box and what it should produce. The names are looked up with findChild() or
// openTagDialog(), so they must match the widgets' object names exactly.
struct Box
{
    const char *dialog; // "Fnt", "IMG", "Lnk" or "NewHTM"
    const char *name;
    const char *button; // Insert or Create
    std::function<QString(const QString &)> inserted; // the document's text for a typed text
};

// The table is a function-local static, built on the first call, so the returned reference stays
// valid for the whole run. Each function varies one box and writes the others' initial values out
// literally, which means that a changed initial value in a dialog must be changed here as well.
const QList<Box> &boxes()
{
    static const QList<Box> all = {
        { "Fnt", "Text1", "SSCommand2",
            [](const QString &t) { return "<FONT SIZE=\"" + t + "\" COLOR=\"#000000\"></FONT>"; } },
        { "Fnt", "Text3", "SSCommand2",
            [](const QString &t) { return "<FONT SIZE=\"+1\" COLOR=\"#" + t + "\"></FONT>"; } },
        { "Fnt", "Text2", "SSCommand2",
            [](const QString &t) {
                return "<FONT SIZE=\"+1\" COLOR=\"#000000\">" + t + "</FONT>";
            } },
        { "IMG", "Text1", "SSCommand1",
            [](const QString &t) { return "<IMG SRC=\"" + t + "\">"; } },
        { "Lnk", "Text1", "SSCommand1",
            [](const QString &t) { return "<A HREF=\"" + t + "\"></A>"; } },
        { "Lnk", "Text2", "SSCommand1",
            [](const QString &t) { return "<A HREF=\"\">" + t + "</A>"; } },
        { "NewHTM", "Text1", "SSCommand2", [](const QString &t) { return page(t); } },
        { "NewHTM", "Text2", "SSCommand2", [](const QString &t) { return page({}, t); } },
        { "NewHTM", "Text3", "SSCommand2",
            [](const QString &t) { return page({}, QStringLiteral("000000"), t); } },
        { "NewHTM", "Text5", "SSCommand2",
            [](const QString &t) {
                return page({}, QStringLiteral("000000"), QStringLiteral("FFFFFF"), t);
            } },
        { "NewHTM", "Text4", "SSCommand2",
            [](const QString &t) {
                return page({}, QStringLiteral("000000"), QStringLiteral("FFFFFF"),
                    QStringLiteral("0000FF"), t);
            } },
    };
    return all;
}

// Works for the two kinds of box in the table; a box of another kind would give a null pointer in
// the last line. Both readings that the paste test compares come through here, so they are
// converted alike.
QString textOf(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        return line->text();
    }
    return qobject_cast<QPlainTextEdit *>(box)->toPlainText();
}

// What typing or pasting leaves in the box: its text replaced by `text`, where the cursor stands.
void enterText(QWidget *box, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        line->selectAll();
        line->insert(text);
    } else if (auto *lines = qobject_cast<QPlainTextEdit *>(box)) {
        lines->selectAll();
        lines->insertPlainText(text);
    }
}

} // namespace

class TestTypedContents : public QObject
{
    Q_OBJECT

private slots:
    void everyBoxKeepsWhatWasTyped_data();
    void everyBoxKeepsWhatWasTyped();
    void pastingNothingLeavesTheBoxAlone_data();
    void pastingNothingLeavesTheBoxAlone();
};

// Makes one row for each pair of box and text, 11 boxes times 7 texts, or 77 rows. The expected
// document is worked out here, before a dialog is opened, so it owes nothing to the code under
// test.
void TestTypedContents::everyBoxKeepsWhatWasTyped_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inserted");

    const struct
    {
        const char *row;
        QString typed;
    } contents[] = {
        { "blanks at both ends", QStringLiteral("  pond 1.gif  ") },
        { "quotes", QStringLiteral("say \"hi\" 'there'") },
        { "markup characters", QStringLiteral("<b>&amp; & <</b>") },
        { "non-breaking space", QStringLiteral("a\u00A0b") },
        { "line separator", QStringLiteral("a\u2028b") },
        { "tabs", QStringLiteral("\tone\ttwo\t") },
        { "non-Latin text", QStringLiteral("Ελληνικά 日本語 עברית \U0001F600") },
    };
    for (const Box &box : boxes()) {
        for (const auto &content : contents) {
            QTest::addRow("%s %s: %s", box.dialog, box.name, content.row)
                << box.dialog << box.name << box.button << content.typed
                << box.inserted(content.typed);
        }
    }
}

void TestTypedContents::everyBoxKeepsWhatWasTyped()
{
    QFETCH(QString, dialog);
    QFETCH(QString, box);
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, inserted);
    FrameFixture f;
    QWidget *window
        = dialog == QLatin1String("NewHTM") ? openFromFrame(f) : openTagDialog(f, dialog);
    QVERIFY(window);
    QWidget *field = window->findChild<QWidget *>(box);
    QVERIFY(field);
    enterText(field, typed);

    window->findChild<QPushButton *>(button)->click();

    // The active document is asked for after the click, and its whole text is compared, so stray
    // characters around the inserted part would fail too.
    QCOMPARE(f.active()->Text1->Text(), inserted);
}

void TestTypedContents::pastingNothingLeavesTheBoxAlone_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("box");
    for (const Box &box : boxes()) {
        QTest::addRow("%s %s", box.dialog, box.name) << box.dialog << box.name;
    }
}

// Pasting when the clipboard offers no text must not clear or alter the box.
void TestTypedContents::pastingNothingLeavesTheBoxAlone()
{
    QFETCH(QString, dialog);
    QFETCH(QString, box);
    // A clipboard with no format at all, as X11's is while no program owns it.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    FrameFixture f;
    QWidget *window
        = dialog == QLatin1String("NewHTM") ? openFromFrame(f) : openTagDialog(f, dialog);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QWidget *field = window->findChild<QWidget *>(box);
    QVERIFY(field);
    // The initial contents differ from box to box, so they are read instead of being listed in the
    // rows.
    const QString before = textOf(field);

    QTest::keySequence(field, QKeySequence::Paste);

    QCOMPARE(textOf(field), before);
}

QTEST_MAIN(TestTypedContents)
#include "tst_TypedContents.moc"
