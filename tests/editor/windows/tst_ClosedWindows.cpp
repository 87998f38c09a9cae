/*
 * Closes document windows by different routes and checks that their objects are really destroyed
 * and that nothing carries over to the next window. Guarded pointers taken while the window is
 * open turn null on destruction, which makes the lifetime observable. The second test goes on to
 * load the file again and checks slot, text and undo state.
 */
#include "editor/commands/OpenSaveCommands.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "support/FrameFixture.h"
#include "support/TestFiles.h"
#include "textbox/RichTextBox.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

// A closed document window keeps nothing of its text: the editor and the document holding the
// text, its layout and its undo history are destroyed with it, however it was closed.
class TestClosedWindows : public QObject
{
    Q_OBJECT

private slots:
    void closedWindowKeepsNoDocument_data();
    void closedWindowKeepsNoDocument();
    void reopenedSlotStartsWithoutHistory();
};

void TestClosedWindows::closedWindowKeepsNoDocument_data()
{
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("how");
    // The "how" column holds the name of a menu action, or "unload" for the direct call that asks
    // nothing.
    QTest::newRow("loaded, File > Close") << false << "mnuFClose";
    QTest::newRow("typed into, File > Close") << true << "mnuFClose";
    QTest::newRow("loaded, closed without the question") << false << "unload";
}

void TestClosedWindows::closedWindowKeepsNoDocument()
{
    QFETCH(bool, typed);
    QFETCH(QString, how);
    QTemporaryDir dir;
    FrameFixture f;
    frmNotePad *doc = LoadDocFile(
        writeTestFile(dir.filePath(QStringLiteral("a.txt")), QByteArray(100000, 'a') + "\r\nb"));
    QVERIFY(doc);
    // QPointer becomes null when its object is destroyed; the plain doc pointer would not show
    // that.
    QPointer<frmNotePad> window = doc;
    QPointer<RichTextBox> editor = doc->Text1;
    QPointer<QTextDocument> text = doc->Text1->document();
    if (typed) {
        doc->Text1->setFocus();
        QTest::keyClicks(doc->Text1, QStringLiteral("typed"));
        // Makes sure there is an undo history at all before the close has to get rid of it.
        QVERIFY(text->isUndoAvailable());
        // Typed text raises the save question; the test answers it with No.
        f.dialogs.answerMessage(MsgResult::No);
    }

    if (how == QLatin1String("unload")) {
        doc->unloadWithoutPrompt();
    } else {
        FrameFixture::choose(doc, how.toLatin1().constData());
    }

    // Destruction may come only once the event loop runs, so this waits. The editor and text must
    // be gone by then and are checked without waiting.
    QTRY_VERIFY(window.isNull());
    QVERIFY(editor.isNull());
    QVERIFY(text.isNull());
    QVERIFY(!f.documents().contains(doc));
}

void TestClosedWindows::reopenedSlotStartsWithoutHistory()
{
    QTemporaryDir dir;
    FrameFixture f;
    const QString path = writeTestFile(dir.filePath(QStringLiteral("a.txt")), "first");
    frmNotePad *first = LoadDocFile(path);
    QVERIFY(first);
    // Read now, as the window is gone by the time the slots are compared.
    const int slot = first->slot();
    // The edit leaves both an undo step and a changed text, so closing asks to save. The answer No
    // keeps "first" in the file.
    first->Text1->setSelText(QStringLiteral("more "));
    f.dialogs.answerMessage(MsgResult::No);
    FrameFixture::choose(first, "mnuFClose");
    QPointer<frmNotePad> gone = first;
    QTRY_VERIFY(gone.isNull());

    frmNotePad *second = LoadDocFile(path);

    QVERIFY(second);
    // The freed slot is used again, which is the case where an old text or history could reappear.
    QCOMPARE(second->slot(), slot);
    QCOMPARE(second->Text1->Text(), QStringLiteral("first"));
    QVERIFY(!second->Text1->document()->isUndoAvailable());
}

QTEST_MAIN(TestClosedWindows)
#include "tst_ClosedWindows.moc"
