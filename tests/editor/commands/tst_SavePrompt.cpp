/*
 * Tests the question shown when a window whose text has changed is closed, whether by its own
 * menu, by a direct close or by closing the whole frame. A test builds a FrameFixture, changes
 * some text, queues the answers in f.dialogs and only then closes, because the dialogs are
 * answered while the close is still running. Answers are used up in the order they were queued.
 * Afterwards the tests compare the recorded messages, the windows left open, the bytes on disk and
 * the Changed flag, which is -1 for changed text and 0 for saved text.
 */
#include "editor/commands/DocumentCommands.h"
#include "editor/commands/OpenSaveCommands.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "support/FrameFixture.h"
#include "support/TestFiles.h"
#include "textbox/RichTextBox.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {
// Takes the caption exactly as the window shows it, so for a loaded file callers pass the path in
// upper case.
QString promptText(const QString &caption)
{
    return QStringLiteral("The text in [") + caption
        + QStringLiteral("] has changed.\n\rDo you want to save the changes?");
}
} // namespace

class TestSavePrompt : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void promptOfAChangedWindow();
    void titledWithTheFrameCaption_data();
    void titledWithTheFrameCaption();
    void unchangedWindowsCloseWithoutPrompt();
    void answers_data();
    void answers();
    void yesWithoutASaveKeepsTheWindow_data();
    void yesWithoutASaveKeepsTheWindow();
    void frameCloseAsksOnlyChangedWindows_data();
    void frameCloseAsksOnlyChangedWindows();
    void cancelStopsTheWholeClose();
    void yesWithoutASaveStopsTheWholeClose();
    void eachPromptWritesItsOwnWindow();

private:
    // Needs the folder made by init(). The file itself is not created here.
    QString file(const QString &name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSavePrompt::init()
{
    // Replacing the pointer deletes the folder of the previous test or data row, so no file
    // carries over.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSavePrompt::promptOfAChangedWindow()
{
    FrameFixture f;
    // The fixture already holds one window, "Untitled", so this second one is captioned
    // "Untitled:2". Closing it leaves one document.
    CreateUntitledDoc();
    f.active()->Text1->setText(QStringLiteral("text"));
    f.dialogs.answerMessage(MsgResult::No);

    FrameFixture::choose(f.active(), "mnuFClose");

    QCOMPARE(f.dialogs.messages().size(), 1);
    const ScriptedDialogs::Question prompt = f.dialogs.messages().constFirst();
    QCOMPARE(prompt.text, promptText("Untitled:2"));
    // The line feed comes before the carriage return.
    QVERIFY(prompt.text.contains(QStringLiteral("changed.\n\rDo")));
    QCOMPARE(prompt.buttons, MsgButtons::YesNoCancel);
    QCOMPARE(prompt.icon, MsgIcon::Exclamation);
    QCOMPARE(prompt.title, QStringLiteral("Tarnwick for Windows95 v1.06"));
    QCOMPARE(f.documents().size(), 1);
}

void TestSavePrompt::titledWithTheFrameCaption_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("fromCommandLine");
    QTest::newRow("normal") << "normal" << false;
    QTest::newRow("maximised") << "maximised" << false;
    // A restored row is maximised first and then shown normally, so it checks that nothing of the
    // maximised state stays in the title.
    QTest::newRow("maximised, then restored") << "restored" << false;
    QTest::newRow("maximised at start-up by a command-line file") << "maximised" << true;
    QTest::newRow("maximised at start-up, then restored") << "restored" << true;
    QTest::newRow("minimised") << "minimised" << false;
}

void TestSavePrompt::titledWithTheFrameCaption()
{
    QFETCH(QString, state);
    QFETCH(bool, fromCommandLine);
    const QString caption = QStringLiteral("Tarnwick for Windows95 v1.06");
    const QString path = writeTestFile(file("a.txt"), "text");
    // An empty string starts the fixture without a command-line file, and the first window is then
    // the usual untitled one.
    FrameFixture f(fromCommandLine ? path : QString());
    frmNotePad *doc = f.active();
    QVERIFY(doc);
    if (state == QLatin1String("maximised") || state == QLatin1String("restored")) {
        doc->showMaximized();
    } else if (state == QLatin1String("minimised")) {
        doc->showMinimized();
    }
    if (state == QLatin1String("restored")) {
        doc->showNormal();
        QCOMPARE(f.frame()->windowTitle(), caption);
    }
    // Caption() is compared in every state, while the window's own title is compared for the
    // restored rows alone.
    QCOMPARE(f.frame()->Caption(), caption);
    doc->Text1->setText(QStringLiteral("changed"));
    f.dialogs.answerMessage(MsgResult::No);

    doc->close();

    QCOMPARE(f.dialogs.messages().size(), 1);
    QCOMPARE(f.dialogs.messages().constFirst().title, caption);
}

void TestSavePrompt::unchangedWindowsCloseWithoutPrompt()
{
    FrameFixture f;
    const QString path = writeTestFile(file("a.txt"), "a");
    // First case: a file loaded and never edited closes silently.
    LoadDocFile(path)->close();
    frmNotePad *saved = LoadDocFile(path);
    saved->Text1->setText(QStringLiteral("b"));
    // Second case: the text was changed, but saving clears the flag, so the close that follows has
    // nothing to ask.
    FrameFixture::choose(saved, "mnuFSave");
    saved->close();

    // The fixture's starting window is the one that remains.
    QCOMPARE(f.documents().size(), 1);
    QVERIFY(f.dialogs.asked().isEmpty());
}

void TestSavePrompt::answers_data()
{
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArray>("content");

    // Saving adds a line end, so "new" is stored as "new\r\n". The other two answers must leave
    // "old" byte for byte, without one.
    QTest::newRow("Yes") << MsgResult::Yes << true << QByteArray("new\r\n");
    QTest::newRow("No") << MsgResult::No << true << QByteArray("old");
    QTest::newRow("Cancel") << MsgResult::Cancel << false << QByteArray("old");
}

void TestSavePrompt::answers()
{
    QFETCH(MsgResult, answer);
    QFETCH(bool, closed);
    QFETCH(QByteArray, content);
    FrameFixture f;
    const QString path = writeTestFile(file("a.txt"), "old");
    frmNotePad *doc = LoadDocFile(path);
    doc->Text1->setText(QStringLiteral("new"));
    f.dialogs.answerMessage(answer);

    FrameFixture::choose(doc, "mnuFClose");

    // Two windows are open before the close, the starting one and this file, so a closed window
    // leaves 1 and a cancelled close leaves 2.
    QCOMPARE(f.documents().size(), closed ? 1 : 2);
    QCOMPARE(testFileBytes(path), content);
    if (!closed) {
        // The flag has to survive Cancel, or the next close would drop the text without asking.
        QCOMPARE(changedOf(f, doc), qint16(-1));
    }
}

void TestSavePrompt::yesWithoutASaveKeepsTheWindow_data()
{
    QTest::addColumn<bool>("cancelBox");

    QTest::newRow("Save As box cancelled") << true;
    QTest::newRow("write failed") << false;
}

void TestSavePrompt::yesWithoutASaveKeepsTheWindow()
{
    QFETCH(bool, cancelBox);
    FrameFixture f;
    frmNotePad *doc = f.active();
    doc->Text1->setText(QStringLiteral("keep me"));
    f.dialogs.answerMessage(MsgResult::Yes);
    if (cancelBox) {
        f.dialogs.cancelSave();
    } else {
        // The folder "missing" doesn't exist, so the write fails after a name was chosen. That
        // failure shows a second message, which needs its own answer.
        f.dialogs.answerSave(file("missing/a.txt"));
        f.dialogs.answerMessage(MsgResult::OK);
    }

    doc->close();

    QCOMPARE(f.documents(), QList<frmNotePad *> { doc });
    QCOMPARE(doc->Text1->Text(), QStringLiteral("keep me"));
    // The name chosen for the failed save must not become the caption.
    QCOMPARE(doc->Caption(), QStringLiteral("Untitled"));
    QCOMPARE(changedOf(f, doc), qint16(-1));
    // One message is the prompt itself. The second appears only when the write failed, as a
    // cancelled box is not an error.
    QCOMPARE(f.dialogs.messages().size(), cancelBox ? 1 : 2);
    if (!cancelBox) {
        QCOMPARE(f.dialogs.messages().at(1).text, qt_error_string(ENOENT));
        QCOMPARE(f.dialogs.messages().at(1).icon, MsgIcon::Exclamation);
    }
}

void TestSavePrompt::frameCloseAsksOnlyChangedWindows_data()
{
    QTest::addColumn<MsgResult>("answer");
    QTest::addColumn<bool>("ends");

    QTest::newRow("Yes") << MsgResult::Yes << true;
    QTest::newRow("No") << MsgResult::No << true;
    QTest::newRow("Cancel") << MsgResult::Cancel << false;
}

void TestSavePrompt::frameCloseAsksOnlyChangedWindows()
{
    QFETCH(MsgResult, answer);
    QFETCH(bool, ends);
    FrameFixture f;
    const QString path = writeTestFile(file("second.txt"), "old");
    // Of the three windows only this middle one is changed, so exactly one prompt may appear and
    // one queued answer is enough.
    LoadDocFile(path)->Text1->setText(QStringLiteral("second"));
    CreateUntitledDoc();
    QSignalSpy ended(f.frame(), &frmMDI::programEnded);
    f.dialogs.answerMessage(answer);

    QCOMPARE(f.frame()->close(), ends);

    QCOMPARE(f.dialogs.messages().size(), 1);
    // The caption is the path in upper case, while the file on disk keeps its own letter case.
    QCOMPARE(f.dialogs.messages().constFirst().text, promptText(path.toUpper()));
    QCOMPARE(ended.size(), ends ? 1 : 0);
    // Cancel must keep all three windows, including the two unchanged ones that needed no
    // question.
    QCOMPARE(f.documents().size(), ends ? 0 : 3);
    QCOMPARE(testFileBytes(path),
        answer == MsgResult::Yes ? QByteArray("second\r\n") : QByteArray("old"));
}

void TestSavePrompt::cancelStopsTheWholeClose()
{
    FrameFixture f;
    frmNotePad *first = f.active();
    first->Text1->setText(QStringLiteral("one"));
    CreateUntitledDoc();
    frmNotePad *second = f.active();
    second->Text1->setText(QStringLiteral("two"));
    QSignalSpy ended(f.frame(), &frmMDI::programEnded);
    // The answers go to the windows in the order they were opened: No for the first, Cancel for
    // the second.
    f.dialogs.answerMessage(MsgResult::No);
    f.dialogs.answerMessage(MsgResult::Cancel);

    FrameFixture::choose(second, "mnuFExit");

    QCOMPARE(f.dialogs.messages().size(), 2);
    QCOMPARE(f.dialogs.messages().at(0).text, promptText("Untitled"));
    QCOMPARE(f.dialogs.messages().at(1).text, promptText("Untitled:2"));
    // The first window was answered No and is still here, so no window may be closed until every
    // prompt has been answered.
    QCOMPARE(f.documents(), (QList<frmNotePad *> { first, second }));
    // Answering No must not clear the flag either, since the text is still unsaved after the
    // cancelled close.
    QCOMPARE(changedOf(f, first), qint16(-1));
    QCOMPARE(changedOf(f, second), qint16(-1));
    QVERIFY(f.frame()->isVisible());
    QVERIFY(ended.isEmpty());
}

void TestSavePrompt::yesWithoutASaveStopsTheWholeClose()
{
    FrameFixture f;
    const QString path = writeTestFile(file("saved.txt"), "old");
    // With the starting window gone, the loaded file is the first to be asked about.
    f.active()->close();
    frmNotePad *saved = LoadDocFile(path);
    saved->Text1->setText(QStringLiteral("saved"));
    CreateUntitledDoc();
    frmNotePad *untitled = f.active();
    untitled->Text1->setText(QStringLiteral("keep me"));
    QSignalSpy ended(f.frame(), &frmMDI::programEnded);
    // The first Yes saves the loaded file. The second is for the untitled window, which has no
    // file and so opens the Save As box, cancelled here.
    f.dialogs.answerMessage(MsgResult::Yes);
    f.dialogs.answerMessage(MsgResult::Yes);
    f.dialogs.cancelSave();

    QVERIFY(!f.frame()->close());

    // The save already made stands; the window whose save didn't happen keeps its text.
    QCOMPARE(testFileBytes(path), QByteArray("saved\r\n"));
    QCOMPARE(changedOf(f, saved), qint16(0));
    QCOMPARE(f.documents(), (QList<frmNotePad *> { saved, untitled }));
    QCOMPARE(untitled->Text1->Text(), QStringLiteral("keep me"));
    QCOMPARE(changedOf(f, untitled), qint16(-1));
    QVERIFY(ended.isEmpty());
}

void TestSavePrompt::eachPromptWritesItsOwnWindow()
{
    FrameFixture f;
    f.active()->close();
    const QString path = writeTestFile(file("b.txt"), "old");
    frmNotePad *b = LoadDocFile(path);
    // The two texts differ, and the other window is the active one when the frame closes. A save
    // that took the active window's text would put "A's text" into b.txt.
    b->Text1->setText(QStringLiteral("B's text"));
    // The caption becomes "Untitled:2" although no other untitled window is open at this point.
    CreateUntitledDoc();
    frmNotePad *a = f.active();
    a->Text1->setText(QStringLiteral("A's text"));
    f.dialogs.answerMessage(MsgResult::Yes);
    f.dialogs.answerMessage(MsgResult::Cancel);

    QVERIFY(!f.frame()->close());

    QCOMPARE(f.dialogs.messages().at(0).text, promptText(path.toUpper()));
    QCOMPARE(testFileBytes(path), QByteArray("B's text\r\n"));
    QCOMPARE(changedOf(f, b), qint16(0));
    QCOMPARE(f.dialogs.messages().at(1).text, promptText("Untitled:2"));
    QCOMPARE(a->Caption(), QStringLiteral("Untitled:2"));
    QCOMPARE(changedOf(f, a), qint16(-1));
    // Asking about the other window must not leave it active after the close was cancelled.
    QCOMPARE(f.active(), a);
}

// The windows need a full QApplication, which this macro creates. The moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSavePrompt)
#include "tst_SavePrompt.moc"
