/*
 * Checks that edits in a line cut into several text blocks, its pieces, give the text, caret and
 * undo step that an uncut line would give. The key and input method tests send the same event to a
 * RichTextBox with joins and to a plain QPlainTextEdit, whose result is the expected one. Results
 * are compared in program terms, where a line end is the two characters \r\n and a join counts for
 * nothing. Further tests check at which length a growing line is cut, and that a removal from the
 * first piece does not spoil a line end put in later.
 */
#include "support/PieceFixtures.h"
#include "textbox/LineJoins.h"
#include "textbox/RichTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

// Keys and input methods in a line held as pieces edit it as Qt edits the whole line.
namespace {

// Two characters in the program's text stand against one block separator in Qt's document, so the
// two kinds of position drift apart by one per line end passed.
const QString CrLf = QStringLiteral("\r\n");

// A box holding `text` with joins put in at the Qt positions `joins` (ascending, each counted in
// the document as it is before that join goes in).
void holdWithJoins(RichTextBox &box, const QString &text, const QList<int> &joins)
{
    box.setText(text);
    // A join takes up one Qt position, so later numbers already count the earlier joins. For
    // ab\r\ncdefgh\r\nij with { 5, 8 } the first split goes before e and moves g from 7 to 8,
    // where the second split goes.
    for (int position : joins) {
        splitPiece(box.document(), position);
    }
}

// The program's text of a document Qt holds on its own.
QString programText(const QPlainTextEdit &plain)
{
    // toRawText() puts U+2029 between blocks, so replacing that mark gives the program's line
    // ends. A box with joins cannot go through here: its joins are block borders too and would
    // come out as line ends.
    return plain.document()->toRawText().replace(QChar::ParagraphSeparator, CrLf);
}

// Adds one per line end before the position. In ab\r\ncd the c is at Qt position 3 in block 1,
// which gives 4. This needs an editor without joins, where the block number equals the number of
// line ends passed.
int programPosition(const QPlainTextEdit &plain, int qtPosition)
{
    return qtPosition + plain.document()->findBlock(qtPosition).blockNumber();
}

// Qt's own editor holding `text` as one line, with the program's selection.
void holdWhole(QPlainTextEdit &plain, const QString &text, int start, int length)
{
    plain.setPlainText(RichTextBox::toQtText(text));
    // The way back from programPosition(): position 6 in ab\r\ncdefgh has one \r\n to its left and
    // becomes 5.
    const auto qt = [&](int position) { return position - int(text.left(position).count(CrLf)); };
    QTextCursor cursor(plain.document());
    // Anchor first, then the caret with KeepAnchor, so the caret stands at the end of the
    // selection. With a length of 0 both calls give the same place and nothing is selected.
    cursor.setPosition(qt(start));
    cursor.setPosition(qt(start + length), QTextCursor::KeepAnchor);
    plain.setTextCursor(cursor);
}

// After undo the joins are back and hidden: the document shows as many lines as the text has.
void verifyJoinsBack(const RichTextBox &box, int blocks, const QString &text)
{
    // Blocks count pieces and lines count what is shown, so the two differ by the number of joins.
    // ab\r\ncdefgh\r\nij cut at 5 and 8 has 5 blocks and 3 lines.
    QCOMPARE(box.document()->blockCount(), blocks);
    QCOMPARE(box.document()->lineCount(), int(text.count(CrLf)) + 1);
    int shown = 0;
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
        shown += block.isVisible() ? 1 : 0;
    }
    QCOMPARE(shown, int(text.count(CrLf)) + 1);
}

// The edit is one step to undo, back to `text` with its joins, and to redo, to `expected`.
void verifyUndoAndRedo(RichTextBox &box, const QString &text, const QString &expected, int blocks)
{
    // One undo() must bring the text back, so an edit that removed a selection and put in text as
    // two steps would fail here. `blocks` has to be counted before the edit. After redo the text
    // alone is compared, as the edit may have taken joins away.
    box.document()->undo();
    QCOMPARE(box.Text(), text);
    verifyJoinsBack(box, blocks, text);
    box.document()->redo();
    QCOMPARE(box.Text(), expected);
}

// Adds copies of the unit until there is enough and cuts the surplus off: ab with length 5 gives
// ababa. The unit must hold at least one character, or the loop would not end.
QString line(const QString &unit, int length)
{
    QString text;
    while (text.size() < length) {
        text += unit;
    }
    return text.left(length);
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row with new editors.
class TestPieceEdits : public QObject
{
    Q_OBJECT

private slots:
    void keysEditAsTheWholeLine_data();
    void keysEditAsTheWholeLine();
    void inputMethodsEditAsTheWholeLine_data();
    void inputMethodsEditAsTheWholeLine();
    void longLinePutInIsCut();
    void lineGrownByPastesIsCut();
    void pieceGrownByTypingIsCut();
    void removalFromTheFirstPieceLeavesNoMark_data();
    void removalFromTheFirstPieceLeavesNoMark();
};

// `anchor` and `position` count the joins already in place, while `joins` are the numbers
// holdWithJoins() takes. The rows list no expected text, because the test gets it from the plain
// editor.
void TestPieceEdits::keysEditAsTheWholeLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("joins");
    // The box's Qt selection: from `anchor` to `position`.
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QKeySequence>("key");

    // "ab\ncd|ef|gh\nij" in Qt's positions: c 3, the first join 5, e 6, the second 8, g 9, i 12.
    const QString lines = QStringLiteral("ab\r\ncdefgh\r\nij");
    const QList<int> pieces { 5, 8 };
    const QKeySequence backspace(Qt::Key_Backspace);
    const QKeySequence del(Qt::Key_Delete);
    // The caret stands before e, so backspace must take d and give ab\r\ncefgh\r\nij. Removing
    // just the join would leave the text as it was.
    QTest::newRow("backspace at a piece's start") << lines << pieces << 6 << 6 << backspace;
    QTest::newRow("delete at a piece's end") << lines << pieces << 5 << 5 << del;
    // The second split falls right before d and gives abc||def with d at 5. Backspace there has to
    // pass both joins to reach c.
    QTest::newRow("backspace over an empty piece")
        << QStringLiteral("abcdef") << QList<int> { 3, 4 } << 5 << 5 << backspace;
    // The caret is at the start of the text though not of Qt's document, so there is nothing to
    // remove and the text must stay abc.
    QTest::newRow("backspace after an empty first piece")
        << QStringLiteral("abc") << QList<int> { 0 } << 1 << 1 << backspace;
    QTest::newRow("delete over an empty piece")
        << QStringLiteral("abcdef") << QList<int> { 3, 4 } << 3 << 3 << del;
    // The pair takes Qt positions 2 and 3 and the join 4. Taking off one unit would leave half a
    // character, so both must go.
    QTest::newRow("backspace on a surrogate pair before a join")
        << QStringLiteral("ab\U0001F600cd") << QList<int> { 4 } << 5 << 5 << backspace;
    // Backspace takes off the mark and leaves the e, whereas delete from before the letter takes
    // letter and mark together.
    QTest::newRow("backspace on a combining mark before a join")
        << QStringLiteral("abe\u0301cd") << QList<int> { 4 } << 5 << 5 << backspace;
    QTest::newRow("delete on a letter with its mark after a join")
        << QStringLiteral("abe\u0301cd") << QList<int> { 2 } << 2 << 2 << del;

    // "lorem ip|sum dolor": the join inside a word; s 9.
    const QString words = QStringLiteral("lorem ipsum dolor");
    const QList<int> inWord { 8 };
    // A standard key becomes the platform's first binding for it, so these rows follow the
    // platform's shortcuts.
    const QKeySequence wordBack(QKeySequence::DeleteStartOfWord);
    const QKeySequence wordOn(QKeySequence::DeleteEndOfWord);
    // From 12, right after ipsum, the word starts at 6 in the piece before, so the removal crosses
    // the join. From 9 just ip goes, which leaves lorem sum dolor.
    QTest::newRow("word back across a join") << words << inWord << 12 << 12 << wordBack;
    QTest::newRow("word back at a piece's start") << words << inWord << 9 << 9 << wordBack;
    QTest::newRow("word on across a join") << words << inWord << 6 << 6 << wordOn;
    QTest::newRow("word on at a piece's end") << words << inWord << 8 << 8 << wordOn;
    // "ab|cd|ef|gh": one word over four pieces.
    QTest::newRow("word back over many pieces")
        << QStringLiteral("abcdefgh") << QList<int> { 2, 5, 8 } << 11 << 11 << wordBack;
    // With joins at 2, 5 and 8 the eight letters end at 11. A removal that reached just into the
    // next piece would leave efgh here.
    QTest::newRow("word on over many pieces")
        << QStringLiteral("abcdefgh") << QList<int> { 2, 5, 8 } << 0 << 0 << wordOn;

    // Selections whose removal Qt would leave with the wrong marks.
    QTest::newRow("typing over a line's start and a join")
        << lines << pieces << 3 << 7 << QKeySequence(Qt::Key_X);
    // Takes efgh\r\ni, so j moves up behind cd and the text is ab\r\ncdj.
    QTest::newRow("backspace on a piece's start and the next line")
        << lines << pieces << 6 << 13 << backspace;
    // Covers cd, a join, ef, a join and g, so h alone is left of that line: ab\r\nh\r\nij.
    QTest::newRow("delete on a line's start and both joins") << lines << pieces << 3 << 10 << del;
    QTest::newRow("cut by key from a piece's start")
        << lines << pieces << 6 << 13 << QKeySequence(QKeySequence::Cut);
    QTest::newRow("cut with shift+delete from a line's start")
        << lines << pieces << 3 << 7 << QKeySequence(Qt::SHIFT | Qt::Key_Delete);
    QTest::newRow("word back on a selection from a line's start")
        << lines << pieces << 3 << 7 << wordBack;
    QTest::newRow("return on a piece's start and the next line")
        << lines << pieces << 6 << 13 << QKeySequence(Qt::Key_Return);
    QTest::newRow("shift+enter on a line's start and a join")
        << lines << pieces << 3 << 7 << QKeySequence(Qt::SHIFT | Qt::Key_Enter);

    // A new line end inside a piece.
    QTest::newRow("return inside a piece")
        << lines << pieces << 7 << 7 << QKeySequence(Qt::Key_Return);
    // The f is replaced up to the end of its piece, so the new line end stands beside the join
    // before gh. The text must be ab\r\ncde\r\ngh\r\nij, with one line end there and not two.
    QTest::newRow("return on a selection inside a piece")
        << lines << pieces << 7 << 8 << QKeySequence(Qt::Key_Return);
    QTest::newRow("enter at a piece's start")
        << lines << pieces << 6 << 6 << QKeySequence(Qt::Key_Enter);
}

void TestPieceEdits::keysEditAsTheWholeLine()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, joins);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QKeySequence, key);
    RichTextBox box;
    holdWithJoins(box, text, joins);
    const int blocks = box.document()->blockCount();
    QTextCursor cursor(box.document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    // Read back in program positions, Qt 3 to 7 gives start 4 and length 3: the letters cde
    // without the join. The plain editor can then select the same letters.
    const int start = box.SelStart();
    const int length = box.SelLength();

    QPlainTextEdit plain;
    holdWhole(plain, text, start, length);
    QTest::keySequence(&plain, key);
    const QString expected = programText(plain);

    // A cut in the plain editor has filled the shared clipboard by now. Emptying it makes sure
    // that what is found there later came from the box.
    QGuiApplication::clipboard()->clear();
    QTest::keySequence(&box, key);
    QCOMPARE(box.Text(), expected);
    QCOMPARE(box.SelStart(), programPosition(plain, plain.textCursor().position()));
    QCOMPARE(box.SelLength(), 0);
    // The copy must have the program's line ends and no trace of a join: Qt 6 to 13 gives
    // efgh\r\ni. A key the platform does not bind to cut skips this check.
    if (QKeySequence::keyBindings(QKeySequence::Cut).contains(key)) {
        QCOMPARE(QGuiApplication::clipboard()->text(), text.mid(start, length));
    }

    verifyUndoAndRedo(box, text, expected, blocks);
}

void TestPieceEdits::inputMethodsEditAsTheWholeLine_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("preedit");
    // In "ab\ncd|ef|gh\nij" as above.
    QTest::newRow("commit over a line's start and a join") << 3 << 7 << "xy"
                                                           << "";
    QTest::newRow("commit over a piece's start and the next line") << 6 << 13 << "xy"
                                                                   << "";
    // Committed between e and f, 1\n2 must give ab\r\ncde1\r\n2fgh\r\nij with the caret at 11. The
    // next row commits \r\n instead, which must also count as one line end.
    QTest::newRow("commit with a line end inside a piece") << 7 << 7 << "1\n2"
                                                           << "";
    QTest::newRow("commit with a line end at a piece's start") << 6 << 6 << "1\r\n2"
                                                               << "";
    QTest::newRow("commit with a line end on a selection inside a piece") << 7 << 8 << "1\n2"
                                                                          << "";
    // Composing removes the selection though nothing is committed. Qt keeps the preedit text out
    // of the document, so the text becomes ab\r\nfgh\r\nij without the x.
    QTest::newRow("composing over a line's start and a join") << 3 << 7 << ""
                                                              << "x";
}

void TestPieceEdits::inputMethodsEditAsTheWholeLine()
{
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QString, commit);
    QFETCH(QString, preedit);
    const QString text = QStringLiteral("ab\r\ncdefgh\r\nij");
    RichTextBox box;
    holdWithJoins(box, text, { 5, 8 });
    const int blocks = box.document()->blockCount();
    QTextCursor cursor(box.document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);

    QPlainTextEdit plain;
    holdWhole(plain, text, box.SelStart(), box.SelLength());
    QInputMethodEvent input(preedit, {});
    input.setCommitString(RichTextBox::toQtText(commit));
    QApplication::sendEvent(&plain, &input);
    const QString expected = programText(plain);

    QInputMethodEvent boxInput(preedit, {});
    // The box gets the commit string as it is, while the plain editor got it with Qt's line ends,
    // so the conversion is left to the box.
    boxInput.setCommitString(commit);
    QApplication::sendEvent(&box, &boxInput);
    QCOMPARE(box.Text(), expected);
    QCOMPARE(box.SelStart(), programPosition(plain, plain.textCursor().position()));
    QCOMPARE(box.SelLength(), 0);

    verifyUndoAndRedo(box, text, expected, blocks);
}

void TestPieceEdits::longLinePutInIsCut()
{
    const QString text = QStringLiteral("ab\r\ncd");
    const QString pasted = line(QStringLiteral("lorem ipsum dolor "), PieceLength + 1000);
    RichTextBox box;
    box.setText(text);
    box.setSelStart(1);
    box.setSelText(pasted);
    const QString expected = "a" + pasted + "b\r\ncd";
    QCOMPARE(box.Text(), expected);
    QCOMPARE(box.SelStart(), 1 + pasted.size());
    // Two lines need two blocks, so a third proves the cut; lineCount() below must stay 2, as a
    // join is not a line.
    QVERIFY(box.document()->blockCount() > 2);
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
        // length() counts the block's separator too, hence the - 1.
        QVERIFY(block.length() - 1 <= PieceLength);
    }
    QCOMPARE(box.document()->lineCount(), 2);

    // One step to undo, and back.
    box.document()->undo();
    QCOMPARE(box.Text(), text);
    QCOMPARE(box.document()->blockCount(), 2);
    box.document()->redo();
    QCOMPARE(box.Text(), expected);
    QCOMPARE(box.document()->lineCount(), 2);
}

// A line may grow past PieceLength before it is cut: two parts make 2 * PieceLength - 200
// characters in one block, and the third brings them to 3 * PieceLength - 300 and the cut.
void TestPieceEdits::lineGrownByPastesIsCut()
{
    const QString part = line(QStringLiteral("lorem ipsum "), PieceLength - 100);
    RichTextBox box;
    box.setText(part);
    box.setSelStart(part.size());
    box.setSelText(part);
    QCOMPARE(box.document()->blockCount(), 1);
    // Goes in at the end of the line, where the put before left the caret.
    box.setSelText(part);
    QCOMPARE(box.Text(), part + part + part);
    QVERIFY(box.document()->blockCount() > 1);
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
        QVERIFY(block.length() - 1 <= PieceLength);
    }
    QCOMPARE(box.document()->lineCount(), 1);
    // Takes back the third part together with the cuts it caused, so one block is left.
    box.document()->undo();
    QCOMPARE(box.Text(), part + part);
    QCOMPARE(box.document()->blockCount(), 1);
}

void TestPieceEdits::pieceGrownByTypingIsCut()
{
    const QString text = line(QStringLiteral("lorem ipsum dolor "), 3 * PieceLength);
    RichTextBox box;
    box.setText(text);
    cutLongLines(box.document());
    QVERIFY(box.document()->blockCount() > 1);
    // The first piece grows to one short of twice the length, then by typed keys.
    const int grownBy = 2 * PieceLength - box.document()->firstBlock().length();
    // A first piece of PieceLength characters has length() PieceLength + 1, so grownBy is
    // PieceLength - 1 and the piece comes to 2 * PieceLength - 1.
    const QString put = line(QStringLiteral("x"), grownBy);
    box.setSelStart(10);
    // In two halves: a line longer than a piece put in at once would be cut at once.
    box.setSelText(put.left(grownBy / 2));
    box.setSelText(put.mid(grownBy / 2));
    QCOMPARE(box.document()->firstBlock().length() - 1, 2 * PieceLength - 1);
    // The a fills the piece to exactly 2 * PieceLength, which may still stand. The b is one
    // character too many and brings the cut.
    QTest::keyClick(&box, Qt::Key_A);
    const QString typed = text.left(10) + put + "a" + text.mid(10);
    QCOMPARE(box.Text(), typed);
    QTest::keyClick(&box, Qt::Key_B);
    const QString expected = text.left(10) + put + "ab" + text.mid(10);
    QCOMPARE(box.Text(), expected);
    QCOMPARE(box.SelStart(), 10 + put.size() + 2);
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
        QVERIFY(block.length() - 1 <= 2 * PieceLength);
    }
    QVERIFY(box.document()->firstBlock().length() - 1 <= PieceLength);
    QCOMPARE(box.document()->lineCount(), 1);

    // The key that cut it is one step to undo, and back.
    const int blocks = box.document()->blockCount();
    box.document()->undo();
    // The a stays, so the step taken back holds the b and its cut but nothing typed before.
    QCOMPARE(box.Text(), typed);
    QCOMPARE(box.document()->firstBlock().length() - 1, 2 * PieceLength);
    box.document()->redo();
    QCOMPARE(box.Text(), expected);
    QCOMPARE(box.document()->blockCount(), blocks);
}

void TestPieceEdits::removalFromTheFirstPieceLeavesNoMark_data()
{
    QTest::addColumn<QList<int>>("joins");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<QKeySequence>("key");
    // "abc|def" in Qt's positions: the join 3, d 4.
    QTest::newRow("delete from the document's start over a join")
        << QList<int> { 3 } << 0 << 5 << QKeySequence(Qt::Key_Delete);
    QTest::newRow("typing from the document's start over a join")
        << QList<int> { 3 } << 0 << 5 << QKeySequence(Qt::Key_X);
    // "|abcdef": an empty first piece.
    QTest::newRow("delete in an empty first piece")
        << QList<int> { 0 } << 0 << 0 << QKeySequence(Qt::Key_Delete);
}

// A mark that joins a block to the one before has nothing to act on in the first block, so a wrong
// one may not show in Text(). Once a line end is typed before that block, the mark would make a
// join of it and the line end would be missing.
void TestPieceEdits::removalFromTheFirstPieceLeavesNoMark()
{
    QFETCH(QList<int>, joins);
    QFETCH(int, anchor);
    QFETCH(int, position);
    QFETCH(QKeySequence, key);
    const QString text = QStringLiteral("abcdef");
    RichTextBox box;
    holdWithJoins(box, text, joins);
    QTextCursor cursor(box.document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    QPlainTextEdit plain;
    holdWhole(plain, text, box.SelStart(), box.SelLength());
    QTest::keySequence(&plain, key);
    QTest::keySequence(&box, key);
    QCOMPARE(box.Text(), programText(plain));

    // A line end typed at the document's start makes a line of what was the first one.
    for (QPlainTextEdit *editor : { static_cast<QPlainTextEdit *>(&box), &plain }) {
        editor->moveCursor(QTextCursor::Start);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    QCOMPARE(box.Text(), programText(plain));
    QCOMPARE(box.SelStart(), programPosition(plain, plain.textCursor().position()));
}

// Creates the QApplication that the widgets and the clipboard need. As the test class is declared
// in a .cpp file, its moc output has to be included after it.
QTEST_MAIN(TestPieceEdits)
#include "tst_PieceEdits.moc"
