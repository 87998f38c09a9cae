/*
 * Opens help files through HelpWindow and checks what the window shows, where it is scrolled to
 * and which of its buttons work. Most tests write a small HTML file into a temporary folder, open
 * it at a keyword and read the window back. HelpWindow::open() hands out one shared window, so
 * cleanup() deletes it after each test to keep its state from reaching the next. Two tests come in
 * from the dialogs instead: one goes through QtDialogs to the real window, the other through
 * CommonDialog to ScriptedDialogs, which records the request.
 */
#include "platform/CommonDialog.h"
#include "platform/HelpWindow.h"
#include "platform/QtDialogs.h"
#include "support/ScriptedDialogs.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensAtTheKeywordsAnchor();
    void notesMissingFileOrKeyword_data();
    void notesMissingFileOrKeyword();
    void reusesTheOneWindow();
    void helpRightAfterACloseStays();
    void contentsBackAndForward();
    void opensCentredOverTheProgramWithItsIcon();
    void shippedHelpFileHasContents();
    void productionDialogsOpenTheHelpWindow();
    void commonDialogAsksForHelp();

private:
    QString writeHelpFile();

    QTemporaryDir m_dir;
};

void TestHelp::init()
{
    QVERIFY(m_dir.isValid());
}

void TestHelp::cleanup()
{
    delete HelpWindow::instance();
}

// A topic at the top and one far below, so reaching the second needs a scroll.
QString TestHelp::writeHelpFile()
{
    // The anchors come in two forms, and opening has to find both: CONTENTS and NEXT wrap heading
    // text, while FIND is empty and stands before its heading.
    QString html = QStringLiteral("<html><body><h1><a name=\"CONTENTS\">Contents</a></h1>");
    for (int i = 0; i < 200; ++i) {
        html += QStringLiteral("<p>Filler paragraph %1.</p>").arg(i);
    }
    html += QStringLiteral("<hr>\n<a name=\"FIND\"></a>\n<h2>Finding text</h2><p>Press F2.</p>");
    html += QStringLiteral("<h2><a name=\"NEXT\">Find Next</a></h2><p>Press F3.</p>");
    // Text beyond ASCII, written as UTF-8 with no charset named in the HTML;
    // opensAtTheKeywordsAnchor() checks that it is read back whole.
    html += QStringLiteral("<p>Grüße</p></body></html>");
    const QString path = m_dir.filePath(QStringLiteral("tw.hlp"));
    QFile file(path);
    // An empty path tells the caller that writing failed. On success the file is closed as it goes
    // out of scope, so its buffered bytes are written out before the caller opens the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(html.toUtf8()) < 0) {
        return QString();
    }
    return path;
}

void TestHelp::opensAtTheKeywordsAnchor()
{
    const QString path = writeHelpFile();
    QVERIFY(!path.isEmpty());

    HelpWindow *window = HelpWindow::open(path, QStringLiteral("CONTENTS"));
    QVERIFY(window->isVisible());
    QVERIFY(window->showsTopic());
    QVERIFY(window->toPlainText().contains(QStringLiteral("Finding text")));
    QVERIFY(window->toPlainText().contains(QStringLiteral("Grüße")));
    const int atContents = window->verticalScrollBar()->value();

    HelpWindow::open(path, QStringLiteral("FIND"));
    QVERIFY(window->showsTopic());
    // The topic far below is scrolled to, well past the first page.
    QTRY_VERIFY(window->verticalScrollBar()->value() > atContents + window->height());

    // NEXT follows FIND at the very end of the text, where the scroll bar may have no room left to
    // move, so its position is not compared.
    HelpWindow::open(path, QStringLiteral("NEXT"));
    QVERIFY(window->showsTopic());
}

void TestHelp::contentsBackAndForward()
{
    const QString path = writeHelpFile();
    HelpWindow *window = HelpWindow::open(path, QStringLiteral("CONTENTS"));
    QScrollBar *scroll = window->verticalScrollBar();
    const int atContents = scroll->value();
    HelpWindow::open(path, QStringLiteral("FIND"));
    QTRY_VERIFY(scroll->value() > atContents + window->height());
    const int atFind = scroll->value();
    QVERIFY(window->contentsButton()->isVisible());
    // Two open() calls were made, yet neither is a step to go back to: the history holds moves
    // made inside the window.
    QVERIFY(!window->backButton()->isEnabled());
    QVERIFY(!window->forwardButton()->isEnabled());
    // The text and its scroll bar start below the buttons.
    QVERIFY(window->text()->geometry().top() > window->contentsButton()->geometry().bottom());

    QTest::mouseClick(window->contentsButton(), Qt::LeftButton);
    QTRY_COMPARE(scroll->value(), atContents);
    QVERIFY(window->backButton()->isEnabled());

    QTest::mouseClick(window->backButton(), Qt::LeftButton);
    QTRY_COMPARE(scroll->value(), atFind);
    QVERIFY(!window->backButton()->isEnabled());
    QVERIFY(window->forwardButton()->isEnabled());

    QTest::mouseClick(window->forwardButton(), Qt::LeftButton);
    QTRY_COMPARE(scroll->value(), atContents);
    QVERIFY(!window->forwardButton()->isEnabled());

    // A link followed in the text goes into the history too.
    window->text()->setSource(QUrl(QStringLiteral("#NEXT")));
    // At or below FIND, not strictly below: this near the end both anchors may rest at the scroll
    // bar's maximum.
    QTRY_VERIFY(scroll->value() >= atFind);
    QTest::mouseClick(window->backButton(), Qt::LeftButton);
    QTRY_COMPARE(scroll->value(), atContents);

    // Opened afresh on another topic, the history starts again.
    HelpWindow::open(path, QStringLiteral("CONTENTS"));
    QVERIFY(!window->backButton()->isEnabled());
    QVERIFY(!window->forwardButton()->isEnabled());
}

void TestHelp::opensCentredOverTheProgramWithItsIcon()
{
    QWidget program;
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    program.setWindowIcon(QIcon(picture));
    program.setGeometry(100, 80, 700, 500);
    program.show();
    QVERIFY(QTest::qWaitForWindowExposed(&program));
    // The help window takes its place and icon from the window set here, so this has to come
    // before open().
    Dialogs::setParentWindow(&program);

    HelpWindow *window = HelpWindow::open(writeHelpFile(), QStringLiteral("CONTENTS"));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Cleared ahead of the checks below, because a failed one returns at once and program is
    // destroyed with the function.
    Dialogs::setParentWindow(nullptr);

    const QPoint offCentre = window->frameGeometry().center() - program.frameGeometry().center();
    // One pixel is allowed for rounding, as center() works in whole pixels: an offset of (1, 0)
    // has length 1 and passes, (1, 1) has length 2 and fails.
    QVERIFY2(offCentre.manhattanLength() <= 1,
        qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    QCOMPARE(window->windowIcon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

void TestHelp::notesMissingFileOrKeyword_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("note");

    QTest::newRow("missing file") << false << "CONTENTS"
                                  << "could not be found";
    QTest::newRow("missing keyword") << true << "NOSUCHTOPIC"
                                     << "no topic \"NOSUCHTOPIC\"";
    // Keywords match by exact case: the file has CONTENTS, so contents counts as missing.
    QTest::newRow("keyword case differs") << true << "contents"
                                          << "no topic \"contents\"";
    QTest::newRow("empty keyword") << true << ""
                                   << "no topic \"\"";
}

void TestHelp::notesMissingFileOrKeyword()
{
    QFETCH(bool, fileExists);
    QFETCH(QString, keyword);
    QFETCH(QString, note);

    const QString path = fileExists ? writeHelpFile() : m_dir.filePath(QStringLiteral("none.hlp"));
    QVERIFY(!path.isEmpty());

    // After a topic was shown, the note replaces it.
    if (fileExists) {
        HelpWindow::open(path, QStringLiteral("CONTENTS"));
    }
    HelpWindow *window = HelpWindow::open(path, keyword);
    QVERIFY(window->isVisible());
    QVERIFY(!window->showsTopic());
    QVERIFY2(window->toPlainText().contains(note), qPrintable(window->toPlainText()));
    QVERIFY(window->toPlainText().contains(path));
    QVERIFY(!window->toPlainText().contains(QStringLiteral("Filler")));
}

void TestHelp::reusesTheOneWindow()
{
    const QString path = writeHelpFile();
    HelpWindow *first = HelpWindow::open(path, QStringLiteral("CONTENTS"));
    QCOMPARE(HelpWindow::open(path, QStringLiteral("FIND")), first);

    // A folder is no help file either.
    HelpWindow::open(m_dir.path(), QStringLiteral("CONTENTS"));
    QVERIFY(!first->showsTopic());
    // A note does not stick: the same file shows its topic again.
    QCOMPARE(HelpWindow::open(path, QStringLiteral("CONTENTS")), first);
    QVERIFY(first->showsTopic());

    // The closed window is deleted a little later, from the event loop. The QPointer turns null at
    // that moment, and first must not be used afterwards.
    QPointer<HelpWindow> closed = first;
    first->close();
    QTRY_VERIFY(closed.isNull());
    HelpWindow *again = HelpWindow::open(path, QStringLiteral("CONTENTS"));
    QVERIFY(again->isVisible());
    QVERIFY(again->showsTopic());
}

// Help asked again before Qt has deleted the window just closed: the window shown is one that
// stays, not the closed one about to go.
void TestHelp::helpRightAfterACloseStays()
{
    const QString path = writeHelpFile();
    QPointer<HelpWindow> closed = HelpWindow::open(path, QStringLiteral("CONTENTS"));
    closed->close();
    // No events are handled between close() and this call, so the old window still exists. Were it
    // handed out again, the deletion awaited below would turn again null as well.
    QPointer<HelpWindow> again = HelpWindow::open(path, QStringLiteral("FIND"));
    QTRY_VERIFY(closed.isNull());
    QVERIFY(again);
    QVERIFY(again->isVisible());
    QVERIFY(again->showsTopic());
    // The old window's end must not clear the shared instance, which by now is the new window.
    QCOMPARE(HelpWindow::instance(), again.data());
}

// The Help command opens the help file beside the program at "CONTENTS".
void TestHelp::shippedHelpFileHasContents()
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/tw.hlp");
    HelpWindow *window = HelpWindow::open(path, QStringLiteral("CONTENTS"));
    QVERIFY2(window->showsTopic(), qPrintable(window->toPlainText()));
}

void TestHelp::productionDialogsOpenTheHelpWindow()
{
    const QString path = writeHelpFile();
    QtDialogs dialogs;
    dialogs.showHelp(path, QStringLiteral("FIND"));
    QVERIFY(HelpWindow::instance()->isVisible());
    QVERIFY(HelpWindow::instance()->showsTopic());
}

void TestHelp::commonDialogAsksForHelp()
{
    // Nothing passes this object to CommonDialog, yet ShowHelp() reaches it, so it has to exist
    // before that call.
    ScriptedDialogs dialogs;
    CommonDialog dialog;
    dialog.HelpFile = QStringLiteral("/opt/tarnwick/tw.hlp");
    dialog.HelpCommand = cdlHelpKey;
    dialog.HelpKey = QStringLiteral("CONTENTS");

    dialog.ShowHelp();

    QCOMPARE(dialogs.helps().size(), 1);
    const ScriptedDialogs::Question help = dialogs.helps().constFirst();
    QCOMPARE(help.kind, ScriptedDialogs::Kind::Help);
    // A help request is recorded with the keyword as its text and the file's path as its title.
    QCOMPARE(help.text, QStringLiteral("CONTENTS"));
    QCOMPARE(help.title, QStringLiteral("/opt/tarnwick/tw.hlp"));
    QVERIFY(dialogs.messages().isEmpty());
    QVERIFY(dialogs.unexpected().isEmpty());
}

QTEST_MAIN(TestHelp)
#include "tst_Help.moc"
