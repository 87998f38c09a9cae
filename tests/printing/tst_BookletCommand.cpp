/*
 * Drives the PrintBooklet command through a real frame with scripted answers to its dialogs. The
 * command saves the active document, records the path in the shared printing state and shows the
 * booklet dialog, whose title field starts as that path. The tests follow this through a cancelled
 * save, a failed write, a repeated command and a dismissed dialog. Answers are scripted before the
 * command is chosen, because the command asks for them while it runs.
 */
#include "BookletFrameSupport.h"
#include "support/TestFiles.h"

#include "platform/Geometry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TestBookletCommand : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init and cleanup around each test function and each data row, so a row starts
    // with its own folder and a fresh printing state.
    void init();
    void cleanup();

    void untitledDocumentAsksForAName();
    void cancelledSaveAsStillOpensTheDialog();
    void documentWithAFileIsWrittenAgain();
    void failedWriteStillSetsThePath();
    void dialogLayout();
    void laterCommandKeepsTheTitle();
    void cancelAndCloseBoxUnload_data();
    void cancelAndCloseBoxUnload();

private:
    QString file(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBookletCommand::init()
{
    // Replacing the pointer deletes the previous test's folder with its files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Here, not in cleanup: no test, the first included, sees a port from elsewhere.
    qunsetenv("TARNWICK_LPT1");
}

void TestBookletCommand::cleanup()
{
    // The printing state outlives each test's FrameFixture, so a dialog or path left in it would
    // reach the next test. QtTest calls this after a failed test too.
    resetPrintState();
}

void TestBookletCommand::untitledDocumentAsksForAName()
{
    FrameFixture f;
    f.active()->Text1->setText(QStringLiteral("first\r\nsecond"));
    f.dialogs.answerSave(file(QStringLiteral("book.txt")));
    FrameFixture::choose(f.active(), "PrintBooklet");

    const QList<ScriptedDialogs::Question> saves = f.dialogs.askedOf(ScriptedDialogs::Kind::Save);
    QCOMPARE(saves.size(), 1);
    // The document has no file yet, so the save dialog must open without a suggested name.
    QCOMPARE(saves.at(0).file.fileName, QString());
    QCOMPARE(printState().BookletPath, file(QStringLiteral("book.txt")));
    // The text has no final line end; the file gains one CR LF.
    QCOMPARE(testFileBytes(file(QStringLiteral("book.txt"))), QByteArray("first\r\nsecond\r\n"));
    QVERIFY(dialog());
    QVERIFY(dialog()->isVisible());
    QCOMPARE(dialog()->Text1->text(), file(QStringLiteral("book.txt")));
    QCOMPARE(f.active()->Caption(), file(QStringLiteral("book.txt")).toUpper());
    QCOMPARE(changedOf(f, f.active()), qint16(0));
}

void TestBookletCommand::cancelledSaveAsStillOpensTheDialog()
{
    FrameFixture f;
    // A path from an earlier command makes the clearing visible; the state is otherwise empty
    // already and the check below would prove nothing.
    printState().BookletPath = QStringLiteral("/some/earlier.txt");
    f.dialogs.cancelSave();
    FrameFixture::choose(f.active(), "PrintBooklet");
    QCOMPARE(printState().BookletPath, QString());
    QVERIFY(dialog());
    QCOMPARE(dialog()->Text1->text(), QString());
    // An empty folder shows that cancelling wrote nothing.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());
}

void TestBookletCommand::documentWithAFileIsWrittenAgain()
{
    const QString path = writeTestFile(file(QStringLiteral("Notes.txt")), "old");
    FrameFixture f(path);
    f.active()->Text1->setText(QStringLiteral("new text"));
    FrameFixture::choose(f.active(), "PrintBooklet");
    QVERIFY(f.dialogs.askedOf(ScriptedDialogs::Kind::Save).isEmpty());
    QCOMPARE(testFileBytes(path), QByteArray("new text\r\n"));
    QCOMPARE(printState().BookletPath, path);

    // Unchanged, it is written all the same.
    QFile::remove(path);
    // The file was just removed, so only a second write can bring it back.
    FrameFixture::choose(f.active(), "PrintBooklet");
    QCOMPARE(testFileBytes(path), QByteArray("new text\r\n"));
}

void TestBookletCommand::failedWriteStillSetsThePath()
{
    FrameFixture f;
    // The parent folders don't exist, so the write fails after a name was chosen.
    const QString path = file(QStringLiteral("no/such/folder/book.txt"));
    f.dialogs.answerSave(path);
    // The failure raises one message box, which needs its answer ready.
    f.dialogs.answerMessage(MsgResult::OK);
    FrameFixture::choose(f.active(), "PrintBooklet");
    QCOMPARE(f.dialogs.messages().size(), 1);
    QCOMPARE(printState().BookletPath, path);
    QVERIFY(dialog());
    QCOMPARE(dialog()->Text1->text(), path);
}

void TestBookletCommand::dialogLayout()
{
    FrameFixture f;
    openBookletDialog(f, QStringLiteral("x"), file(QStringLiteral("a.txt")));
    BookPrint *d = dialog();
    QCOMPARE(d->windowTitle(), QStringLiteral("Print Booklet"));
    QCOMPARE(d->size(), QSize(446, 128));
    // Equal limits mean the user can't resize the dialog.
    QCOMPARE(d->minimumSize(), d->maximumSize());
    QVERIFY(d->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!d->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!d->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!isTopmost(d));
    QVERIFY(!d->isModal());

    struct Place
    {
        QWidget *control;
        QRect twips;
        QString caption;
    };
    // The order matters: the caption checks after the loop pick rows by index, so a row added in
    // the middle shifts them. Text1, row 1, has no caption to check.
    const QList<Place> places {
        { d->SSFrame1, { 120, 120, 6495, 1215 }, QStringLiteral("Page Header") },
        { d->Text1, { 240, 360, 6015, 285 }, QString() },
        { d->SSCheck1, { 240, 840, 1335, 255 }, QStringLiteral("Print Date") },
        { d->SSCheck2, { 1560, 840, 1935, 255 }, QStringLiteral("Print Page Number") },
        { d->Label1, { 120, 1440, 3255, 255 },
            QStringLiteral("This only works on Laser Printers") },
        { d->SSCommand2, { 3480, 1440, 1455, 375 }, QStringLiteral("Cancel") },
        { d->SSCommand1, { 5160, 1440, 1455, 375 }, QStringLiteral("Print") },
    };
    for (const Place &place : places) {
        // The table is in twips, 1440 to the inch, and twipsRect turns each row into the pixels
        // that geometry() reports, relative to the control's parent.
        QCOMPARE(place.control->geometry(),
            twipsRect(place.twips.x(), place.twips.y(), place.twips.width(), place.twips.height()));
        if (place.control != d->Text1) {
            QCOMPARE(place.control->font().family(), QStringLiteral("Arial"));
            QCOMPARE(place.control->font().pointSizeF(), 8.25);
            QVERIFY(place.control->font().bold());
        }
    }
    // Captions are compared outside the loop because a QGroupBox has a title() where the other
    // controls have a text().
    QCOMPARE(d->SSFrame1->title(), places[0].caption);
    QCOMPARE(d->SSCheck1->text(), places[2].caption);
    QCOMPARE(d->SSCheck2->text(), places[3].caption);
    QCOMPARE(d->Label1->text(), places[4].caption);
    QVERIFY(d->Label1->alignment().testFlag(Qt::AlignHCenter));
    QCOMPARE(d->SSCommand2->text(), places[5].caption);
    QCOMPARE(d->SSCommand1->text(), places[6].caption);
    QVERIFY(!d->Text1->font().bold());
    QCOMPARE(d->Text1->parentWidget(), d->SSFrame1);
}

void TestBookletCommand::laterCommandKeepsTheTitle()
{
    FrameFixture f;
    openBookletDialog(f, QStringLiteral("one"), file(QStringLiteral("one.txt")));
    BookPrint *first = dialog();
    // A title unlike either path shows whether the second command overwrites the field.
    first->Text1->setText(QStringLiteral("My Title"));

    // The new document becomes the active one, so from here f.active() is no longer the document
    // the dialog was opened for.
    FrameFixture::choose(f.frame(), "mnuFNew");
    f.active()->Text1->setText(QStringLiteral("two"));
    f.dialogs.answerSave(file(QStringLiteral("two.txt")));
    FrameFixture::choose(f.active(), "PrintBooklet");
    // The loaded dialog is reused with its title, while the path and the written file follow the
    // second document.
    QCOMPARE(dialog(), first);
    QCOMPARE(first->Text1->text(), QStringLiteral("My Title"));
    QCOMPARE(printState().BookletPath, file(QStringLiteral("two.txt")));
    QCOMPARE(testFileBytes(file(QStringLiteral("two.txt"))), QByteArray("two\r\n"));
}

void TestBookletCommand::cancelAndCloseBoxUnload_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

void TestBookletCommand::cancelAndCloseBoxUnload()
{
    QFETCH(bool, closeBox);
    FrameFixture f;
    openBookletDialog(f, QStringLiteral("one"), file(QStringLiteral("one.txt")));
    // Dismissing the dialog deletes it, and a QPointer notices this where a plain pointer would
    // dangle.
    QPointer<BookPrint> first = dialog();
    first->Text1->setText(QStringLiteral("edited"));
    if (closeBox) {
        first->close();
    } else {
        first->SSCommand2->click();
    }
    // dialog() gives null as soon as the dialog counts as unloaded, even if the object still
    // exists; the next line lets the event loop run until it is deleted.
    QVERIFY(!dialog());
    QTRY_VERIFY(!first);

    // No save answer is scripted, since the document got its file from the first command.
    FrameFixture::choose(f.active(), "PrintBooklet");
    QVERIFY(dialog());
    // The path instead of "edited" proves that a new dialog was loaded and filled again.
    QCOMPARE(dialog()->Text1->text(), file(QStringLiteral("one.txt")));
}

QTEST_MAIN(TestBookletCommand)
#include "tst_BookletCommand.moc"
