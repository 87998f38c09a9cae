/*
 * Checks caret moves, scrolling, undo and mouse selection in lines cut into pieces by doing the
 * same in two RichTextBoxes, one with the cuts and one without, and comparing the outcome. Places
 * are compared mainly through SelStart() and SelLength(), since Qt's own positions differ by one
 * per join passed. Where characters decide, the boxes must agree exactly; where pixels decide, as
 * with Up, Down or the mouse, a small tolerance is often given. Tests that read scroll bars or
 * caret rectangles first show the boxes and wait until they are exposed.
 */
#include "support/PieceFixtures.h"
#include "textbox/LineJoins.h"
#include "textbox/RichTextBox.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

// A line held in pieces must take the caret where the same line held whole takes it: the same
// box without the cuts is the measure for every move and every caret place.

namespace {

// Copies of the unit are added until there is enough and the end is cut off, so a text can stop
// inside a word. The unit must not be empty, as the loop ends by the text growing.
QString line(const QString &unit, int length)
{
    QString text;
    while (text.size() < length) {
        text += unit;
    }
    return text.left(length);
}

// The first line long, so the document's top margin is in play; one long line without blanks,
// which is cut inside words.
const QString Text = line(QStringLiteral("lorem ipsum dolor "), 3 * PieceLength + 123)
    + QStringLiteral("\r\nshort line\r\n") + line(QStringLiteral("x"), 3 * PieceLength + 77)
    + QStringLiteral("\r\ntail");

// Program positions of the joins of the box's document.
QList<int> joinPositions(RichTextBox &box)
{
    // The box itself does the conversion: the caret is set to the first position of a joined block
    // and read back as a program position. This moves the caret, so a caller has to place it again
    // before measuring.
    QList<int> joins;
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
        // A joined block carries on the line of the block before it, so its start is the place of
        // a join. The start of a real line is passed over.
        if (isJoined(block)) {
            box.setTextCursor(QTextCursor(block));
            joins.append(box.SelStart());
        }
    }
    return joins;
}

// Two boxes with the same text, font and size, so a difference between their results comes from
// the joins. The tests build a new pair per row, and no caret, scroll or undo state passes from
// one row to the next.
struct Boxes
{
    Boxes()
    {
        // A fixed-width font makes x and column go together across lines, which is what lets the
        // tests for Up and Down ask for a column within one character.
        const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        for (RichTextBox *box : { &whole, &pieced }) {
            box->setFont(fixed);
            box->resize(500, 200);
        }
        // Past the editor's own loading, which cuts long lines.
        whole.document()->setPlainText(RichTextBox::toQtText(Text));
        pieced.setText(Text);
        cutLongLines(pieced.document());
    }

    RichTextBox whole;
    RichTextBox pieced;
};

} // namespace

// The slots with _data supply the rows for the slot named without it. The remaining tests run once
// and carry their places in the code.
class TestPieceMoves : public QObject
{
    Q_OBJECT

private slots:
    void movesAcrossJoins_data();
    void movesAcrossJoins();
    void movesOverAnEmptyPiece_data();
    void movesOverAnEmptyPiece();
    void caretStandsWhereInTheWholeLine();
    void columnKeptOverLines_data();
    void columnKeptOverLines();
    void undoLeavesTheCaretAsInTheWholeLine_data();
    void undoLeavesTheCaretAsInTheWholeLine();
    void firstLineStaysInViewAfterALineBreak();
    void redoOfALineBreakLeavesTheCaretAfterIt();
    void pageKeysFarFromPiecesAreQtsOwn();
    void widthHoldsWhenTextIsSetAgain();
    void mouseFindsThePlaceAsInTheWholeLine_data();
    void mouseFindsThePlaceAsInTheWholeLine();
};

void TestPieceMoves::movesAcrossJoins_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("column"); // tolerance, in characters
    // Characters selected before the key: to the right of the caret when negative.
    QTest::addColumn<int>("selected");
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("Right") << int(Qt::Key_Right) << none << 0 << 0;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << 0 << 0;
    // The value put into a row must have the type of its column, so a lone Qt::ShiftModifier is
    // turned into KeyboardModifiers first. Two modifiers combined with | have that type already.
    QTest::newRow("Shift+Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << 0 << 0;
    QTest::newRow("Shift+Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                << 0 << 0;
    QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << 0 << 0;
    QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier)
                               << 0 << 0;
    QTest::newRow("Ctrl+Shift+Right")
        << int(Qt::Key_Right) << (Qt::ControlModifier | Qt::ShiftModifier) << 0 << 0;
    QTest::newRow("Ctrl+Shift+Left")
        << int(Qt::Key_Left) << (Qt::ControlModifier | Qt::ShiftModifier) << 0 << 0;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << 0 << 0;
    QTest::newRow("End") << int(Qt::Key_End) << none << 0 << 0;
    QTest::newRow("Shift+Home") << int(Qt::Key_Home) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                << 0 << 0;
    QTest::newRow("Shift+End") << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0
                               << 0;
    QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << Qt::KeyboardModifiers(Qt::ControlModifier)
                               << 0 << 0;
    QTest::newRow("Ctrl+End") << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0
                              << 0;
    // Into another line by the caret's x: the pieces' widths add up to the whole line's but for
    // fractions of a pixel, which may tip the column by one.
    QTest::newRow("Up") << int(Qt::Key_Up) << none << 1 << 0;
    QTest::newRow("Down") << int(Qt::Key_Down) << none << 1 << 0;
    QTest::newRow("Shift+Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                << 1 << 0;
    QTest::newRow("Shift+Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1
                              << 0;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << none << 1 << 0;
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << none << 1 << 0;
    // From a selection, made by the program or by Shift+Left, the caret at either end of it.
    for (int selected : { 4, -4 }) {
        // The side goes into the row's name, so the two passes of the loop can be told apart in
        // the test's output.
        const QByteArray side
            = selected > 0 ? " from a selection" : " from a selection to the right";
        QTest::newRow("Right" + side) << int(Qt::Key_Right) << none << 0 << selected;
        QTest::newRow("Left" + side) << int(Qt::Key_Left) << none << 0 << selected;
        QTest::newRow("Home" + side) << int(Qt::Key_Home) << none << 0 << selected;
        QTest::newRow("End" + side) << int(Qt::Key_End) << none << 0 << selected;
        QTest::newRow("Ctrl+Right" + side)
            << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << selected;
        QTest::newRow("Shift+Right" + side)
            << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0 << selected;
        QTest::newRow("Down" + side) << int(Qt::Key_Down) << none << 1 << selected;
    }
}

void TestPieceMoves::movesAcrossJoins()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, column);
    QFETCH(int, selected);
    Boxes boxes;
    QList<int> starts;
    for (int join : joinPositions(boxes.pieced)) {
        // Seven starts per join, from three characters before to three after, so the two key
        // presses begin in the piece before, at the join itself and in the piece after.
        for (int at = join - 3; at <= join + 3; ++at) {
            starts.append(at);
        }
    }
    // Both ends of each line, and a line's end next to a join's.
    starts << 0 << 3 * PieceLength + 123 << int(Text.indexOf("tail")) << Text.size();
    // Fails if the text was not cut enough to test: with the four extra places, five joins would
    // give 39 starts and six give 46.
    QVERIFY(starts.size() > 40);
    for (int start : starts) {
        // Twice: the second move starts where the first one left the caret in the pieces.
        for (RichTextBox *box : { &boxes.whole, &boxes.pieced }) {
            box->setSelStart(start);
            // setSelLength() selects to the right of the start and leaves the caret at the right
            // end. A negative value is made with Shift+Left below, which leaves the caret at the
            // left end.
            if (selected > 0) {
                box->setSelLength(selected);
            }
            // Counts from -4 up to 0, which makes four presses. For 0 or a positive value the loop
            // does not run.
            for (int left = selected; left < 0; ++left) {
                QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
            }
            QTest::keyClick(box, Qt::Key(key), modifiers);
            QTest::keyClick(box, Qt::Key(key), modifiers);
        }
        const QByteArray where = "from " + QByteArray::number(start);
        // An exact move needs the length compared as well, since two selections can start at one
        // place and end at different ones.
        if (column == 0) {
            QVERIFY2(boxes.pieced.SelStart() == boxes.whole.SelStart(),
                where + " to " + QByteArray::number(boxes.pieced.SelStart()) + " not "
                    + QByteArray::number(boxes.whole.SelStart()));
            QVERIFY2(boxes.pieced.SelLength() == boxes.whole.SelLength(), where);
        } else {
            const int caret = boxes.whole.textCursor().position();
            QVERIFY2(qAbs(boxes.pieced.SelStart() + boxes.pieced.SelLength()
                         - (boxes.whole.SelStart() + boxes.whole.SelLength()))
                        <= column
                    || qAbs(boxes.pieced.SelStart() - boxes.whole.SelStart()) <= column,
                where + " at " + QByteArray::number(caret));
        }
        // The caret's piece is the one shown.
        QVERIFY2(boxes.pieced.textCursor().block().isVisible(), where);
    }
}

void TestPieceMoves::movesOverAnEmptyPiece_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("start");
    // "ab c||de f": an empty piece between two joins, at program position 4.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const auto ctrl = Qt::KeyboardModifiers(Qt::ControlModifier);
    // Right from 3 must come to 5 after two presses, and Left from 5 to 3. A press used up on the
    // empty piece would leave the caret at 4 in both rows.
    QTest::newRow("Right") << int(Qt::Key_Right) << none << 3;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << 5;
    // The word cde is split as c||de, so the word keys have to read the letters on both sides of
    // the empty piece as one word.
    QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << ctrl << 3;
    QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << ctrl << 6;
}

void TestPieceMoves::movesOverAnEmptyPiece()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, start);
    const QString text = QStringLiteral("ab cde f");
    RichTextBox whole;
    RichTextBox pieced;
    // This text is far too short to be cut, so setText() can fill the whole box too, without the
    // way through the document that Boxes takes.
    whole.setText(text);
    pieced.setText(text);
    // The first split ends a piece after ab c. The second, at the same place, adds another join
    // there, so the three blocks are ab c, an empty one and de f.
    splitPiece(pieced.document(), 4);
    splitPiece(pieced.document(), 4);
    QCOMPARE(pieced.document()->blockCount(), 3);
    for (RichTextBox *box : { &whole, &pieced }) {
        box->setSelStart(start);
        // Twice: the first move may leave the caret at either side of the empty piece.
        QTest::keyClick(box, Qt::Key(key), modifiers);
        QTest::keyClick(box, Qt::Key(key), modifiers);
    }
    QCOMPARE(pieced.SelStart(), whole.SelStart());
    QCOMPARE(pieced.Text(), text);
}

// The scroll range has to follow from the present text alone. If the width of the first text were
// added to that of the second, the box filled twice would scroll further than the one filled once.
void TestPieceMoves::widthHoldsWhenTextIsSetAgain()
{
    RichTextBox once;
    RichTextBox twice;
    for (RichTextBox *box : { &once, &twice }) {
        box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        box->resize(500, 200);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
    }
    once.setText(Text);
    twice.setText(Text);
    twice.setText(Text);
    // Without this bound, two boxes that could not scroll at all would compare equal and the test
    // would show nothing.
    QVERIFY(once.horizontalScrollBar()->maximum() > 3 * PieceLength);
    QCOMPARE(twice.horizontalScrollBar()->maximum(), once.horizontalScrollBar()->maximum());
}

void TestPieceMoves::caretStandsWhereInTheWholeLine()
{
    Boxes boxes;
    boxes.whole.show();
    boxes.pieced.show();
    QVERIFY(QTest::qWaitForWindowExposed(&boxes.whole));
    QVERIFY(QTest::qWaitForWindowExposed(&boxes.pieced));
    // There is no x in the lines before, so this finds the start of the long line without blanks.
    const int secondLong = int(Text.indexOf(QLatin1Char('x')));
    // Places in the first piece, in later ones, three characters before the first line's end and
    // in the line without blanks. The 0 at the end takes both boxes back to the start after they
    // have scrolled far to the right.
    const QList<int> places { 10, PieceLength + 7, 2 * PieceLength + 300, 3 * PieceLength + 120,
        secondLong + PieceLength + 1, secondLong + 3 * PieceLength, 0 };
    for (int place : places) {
        for (RichTextBox *box : { &boxes.whole, &boxes.pieced }) {
            box->setSelStart(place);
        }
        const QByteArray where = "at " + QByteArray::number(place);
        // Scrolled alike to show the caret, which stands in the same spot.
        QVERIFY2(qAbs(boxes.pieced.horizontalScrollBar()->value()
                     - boxes.whole.horizontalScrollBar()->value())
                <= 2,
            where);
        // Heights must agree exactly, because pieces lie side by side and may not add a row. The
        // two pixels of slack are for x, where the widths of several pieces add up.
        QCOMPARE(
            boxes.pieced.verticalScrollBar()->value(), boxes.whole.verticalScrollBar()->value());
        // The rectangles are in viewport coordinates, so they say something only once the scroll
        // bars are known to agree. In the click check further down, one position of slack covers a
        // join, whose two sides are two Qt positions for one place in the line.
        const QRect caret = boxes.pieced.cursorRect();
        const QRect wholeCaret = boxes.whole.cursorRect();
        QVERIFY2(qAbs(caret.x() - wholeCaret.x()) <= 2, where);
        QCOMPARE(caret.y(), wholeCaret.y());
        QCOMPARE(caret.height(), wholeCaret.height());
        // A click on the caret's spot finds its place.
        QVERIFY2(qAbs(boxes.pieced.cursorForPosition(caret.center()).position()
                     - boxes.pieced.textCursor().position())
                <= 1,
            where);
    }
}

void TestPieceMoves::columnKeptOverLines_data()
{
    QTest::addColumn<QList<int>>("keys");
    // End takes the caret far to the right, Down must stop at the end of the short line, and the
    // next Down has to go back to the far x, not to the column of the short line.
    QTest::newRow("End, Down, Down, Up, Up")
        << QList<int> { Qt::Key_End, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up };
    // The same from below: the caret goes far right in the third line, up into the short line, and
    // must come back to the far x on the way down.
    QTest::newRow("Down, Down, End, Up, Down")
        << QList<int> { Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Up, Qt::Key_Down };
    QTest::newRow("Right, End, Up, Down")
        << QList<int> { Qt::Key_Right, Qt::Key_End, Qt::Key_Up, Qt::Key_Down };
}

void TestPieceMoves::columnKeptOverLines()
{
    // Fresh from loading, as a document just opened: no piece has been shown yet but the first.
    QFETCH(QList<int>, keys);
    Boxes boxes;
    // Text put straight into a document may leave the editor's caret behind it, so the whole box
    // is set to the start. The pieced box is left alone, since placing its caret could show
    // another piece.
    boxes.whole.setSelStart(0);
    for (int key : keys) {
        for (RichTextBox *box : { &boxes.whole, &boxes.pieced }) {
            QTest::keyClick(box, Qt::Key(key));
        }
        // Compared after each key, so the test stops at the first step that goes astray and not at
        // the end of the sequence.
        QVERIFY2(qAbs(boxes.pieced.SelStart() - boxes.whole.SelStart()) <= 1,
            QByteArray::number(boxes.pieced.SelStart()) + " not "
                + QByteArray::number(boxes.whole.SelStart()));
    }
}

// `start` and `length` are program positions. An empty `text` removes the selection, and a length
// of 0 puts the text in without removing anything.
void TestPieceMoves::undoLeavesTheCaretAsInTheWholeLine_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("text");
    QTest::newRow("cut in the first piece") << 100 << 10 << QString();
    QTest::newRow("cut across a join") << PieceLength - 5 << 10 << QString();
    QTest::newRow("paste in a later piece") << 2 * PieceLength + 10 << 0 << "pasted";
    QTest::newRow("paste over a join") << PieceLength - 5 << 10 << "pasted";
}

void TestPieceMoves::undoLeavesTheCaretAsInTheWholeLine()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, text);
    Boxes boxes;
    for (RichTextBox *box : { &boxes.whole, &boxes.pieced }) {
        box->setSelStart(start);
        box->setSelLength(length);
        box->setSelText(text);
        // Sent as a key so that the box's own handling of undo places the caret, which is what is
        // compared below.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(boxes.pieced.Text(), Text);
    QCOMPARE(boxes.pieced.SelStart(), boxes.whole.SelStart());
    QCOMPARE(boxes.pieced.SelLength(), boxes.whole.SelLength());
}

void TestPieceMoves::firstLineStaysInViewAfterALineBreak()
{
    Boxes boxes;
    boxes.whole.show();
    boxes.pieced.show();
    QVERIFY(QTest::qWaitForWindowExposed(&boxes.whole));
    QVERIFY(QTest::qWaitForWindowExposed(&boxes.pieced));
    for (RichTextBox *box : { &boxes.whole, &boxes.pieced }) {
        // This place is past the first piece, so the break comes with pieces of the same line
        // before it, and these must go on showing as the one line at the top.
        box->setSelStart(2 * PieceLength + 10);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // The scroll bar may settle after the key has been handled, so the comparison is repeated
    // while events run, until it holds or time runs out.
    QTRY_COMPARE(
        boxes.pieced.verticalScrollBar()->value(), boxes.whole.verticalScrollBar()->value());
    // The line at the top is the same, drawn at the same height.
    const QPoint top(10, 10);
    // Block numbers would differ here, because pieces count as blocks. firstLineNumber() counts
    // the lines shown, which must be the same in both boxes.
    QCOMPARE(boxes.pieced.cursorForPosition(top).block().firstLineNumber(),
        boxes.whole.cursorForPosition(top).block().firstLineNumber());
    QCOMPARE(boxes.pieced.cursorRect().y(), boxes.whole.cursorRect().y());
    QCOMPARE(boxes.pieced.Text(), boxes.whole.Text());
}

void TestPieceMoves::redoOfALineBreakLeavesTheCaretAfterIt()
{
    // Return in a later piece of the line, taken back and done again.
    Boxes boxes;
    for (RichTextBox *box : { &boxes.whole, &boxes.pieced }) {
        box->setSelStart(2 * PieceLength + 10);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QCOMPARE(boxes.pieced.Text(), boxes.whole.Text());
    QCOMPARE(boxes.pieced.SelStart(), boxes.whole.SelStart());
    // The break went in at 2 * PieceLength + 10 and \r\n is two characters, hence 12. The fixed
    // number also catches the case in which both boxes put the caret in the same wrong place.
    QCOMPARE(boxes.pieced.SelStart(), 2 * PieceLength + 12);
}

void TestPieceMoves::pageKeysFarFromPiecesAreQtsOwn()
{
    // Short lines, a line held in pieces far below, short lines again.
    QString text;
    // The eighty short lines leave room for three pages before the cut line is reached, so the
    // results have to match with no tolerance.
    for (int i = 0; i < 80; ++i) {
        text += QStringLiteral("line %1\r\n").arg(i);
    }
    text += line(QStringLiteral("lorem ipsum "), 3 * PieceLength) + QStringLiteral("\r\nend");
    RichTextBox whole;
    RichTextBox pieced;
    for (RichTextBox *box : { &whole, &pieced }) {
        box->resize(500, 200);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
    }
    // Filled through the document, the long line stays in one block, while setText() cuts it.
    whole.document()->setPlainText(RichTextBox::toQtText(text));
    pieced.setText(text);
    // Proves that the two boxes differ. If neither were cut, the comparisons below would pass
    // without testing anything.
    QVERIFY(pieced.document()->blockCount() > whole.document()->blockCount());
    for (RichTextBox *box : { &whole, &pieced }) {
        box->setSelStart(0);
    }
    for (int page = 1; page <= 3; ++page) {
        for (RichTextBox *box : { &whole, &pieced }) {
            QTest::keyClick(box, Qt::Key_PageDown);
        }
        // A page key moves both the caret and the view, and one of them could be right without the
        // other, so both are compared on every page.
        QCOMPARE(pieced.SelStart(), whole.SelStart());
        QCOMPARE(pieced.verticalScrollBar()->value(), whole.verticalScrollBar()->value());
    }
}

void TestPieceMoves::mouseFindsThePlaceAsInTheWholeLine_data()
{
    // The test turns this name into mouse events by comparing strings. A name it does not know
    // would fall to the last branch and be played as a double click.
    QTest::addColumn<QString>("gesture");
    QTest::newRow("click") << "click";
    QTest::newRow("drag") << "drag";
    QTest::newRow("drag back") << "drag back";
    QTest::newRow("shift click") << "shift click";
    QTest::newRow("double click") << "double click";
    QTest::newRow("triple click") << "triple click";
}

void TestPieceMoves::mouseFindsThePlaceAsInTheWholeLine()
{
    QFETCH(QString, gesture);
    Boxes boxes;
    boxes.whole.show();
    boxes.pieced.show();
    QVERIFY(QTest::qWaitForWindowExposed(&boxes.whole));
    QVERIFY(QTest::qWaitForWindowExposed(&boxes.pieced));
    const QList<int> joins = joinPositions(boxes.pieced);
    // A line longer than 3 * PieceLength needs at least four pieces, so the two long lines
    // together have six joins or more.
    QVERIFY(joins.size() >= 6);
    for (int join : joins) {
        const QByteArray where = "at the join at " + QByteArray::number(join);
        // The join in view, both boxes scrolled alike; the caret then in the first piece.
        boxes.whole.setSelStart(join);
        boxes.pieced.setSelStart(join);
        // The caret's x can differ by a pixel or two between the boxes, and with it the scrolling.
        // Copying the value evens that out.
        boxes.pieced.horizontalScrollBar()->setValue(boxes.whole.horizontalScrollBar()->value());
        QCOMPARE(
            boxes.pieced.verticalScrollBar()->value(), boxes.whole.verticalScrollBar()->value());
        // Taken from the whole box and used for both, so a gesture lands on the same viewport
        // point in each of them.
        const QPoint at = boxes.whole.cursorRect().center();
        for (RichTextBox *box : { &boxes.whole, &boxes.pieced }) {
            box->setSelStart(0);
            box->horizontalScrollBar()->setValue(boxes.whole.horizontalScrollBar()->value());
        }
        QCOMPARE(boxes.pieced.horizontalScrollBar()->value(),
            boxes.whole.horizontalScrollBar()->value());
        // Forty pixels to either side, so a drag or a shift click covers 80 pixels.
        const QPoint before = at - QPoint(40, 0);
        const QPoint after = at + QPoint(40, 0);
        for (RichTextBox *box : { &boxes.whole, &boxes.pieced }) {
            QWidget *view = box->viewport();
            if (gesture == "click") {
                QTest::mouseClick(view, Qt::LeftButton, {}, after);
            } else if (gesture == "drag" || gesture == "drag back") {
                // Dragging back swaps the two ends: the anchor is then on the right and the caret
                // on the left of the selection.
                const QPoint from = gesture == "drag" ? before : after;
                const QPoint to = gesture == "drag" ? after : before;
                QTest::mousePress(view, Qt::LeftButton, {}, from);
                // In a move event the button is NoButton, and the left button held down is given
                // in the set of buttons after it. Without that one the editor would not take the
                // move for a drag and would select nothing.
                QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(view, &move);
                QTest::mouseRelease(view, Qt::LeftButton, {}, to);
            } else if (gesture == "shift click") {
                // The plain click sets the anchor, and the click with Shift extends the selection
                // from there, so their order matters.
                QTest::mouseClick(view, Qt::LeftButton, {}, before);
                QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, after);
            } else {
                QTest::mouseDClick(view, Qt::LeftButton, {}, after);
                if (gesture == "triple click") {
                    // Qt takes a press for the third click when it comes soon after a double click
                    // and close to it. So it uses the same point and follows at once, with no
                    // waiting in between.
                    QTest::mousePress(view, Qt::LeftButton, {}, after);
                    QTest::mouseRelease(view, Qt::LeftButton, {}, after);
                }
            }
        }
        // Each end of a selection may be off by one character, so the length, which depends on
        // both ends, may be off by two.
        QVERIFY2(qAbs(boxes.pieced.SelStart() - boxes.whole.SelStart()) <= 1,
            where + ": " + QByteArray::number(boxes.pieced.SelStart()) + " not "
                + QByteArray::number(boxes.whole.SelStart()));
        QVERIFY2(qAbs(boxes.pieced.SelLength() - boxes.whole.SelLength()) <= 2, where);
        // Double and triple clicks widen the selection to a word or a line, which evens out a
        // small error in x, so the selected text must be the same to the letter. It must not
        // contain a trace of the joins either.
        if (gesture == "double click" || gesture == "triple click") {
            QCOMPARE(boxes.pieced.SelText(), boxes.whole.SelText());
        }
        if (gesture == "double click") {
            // A word widened over joins leaves the view where it was, as Qt's own double click.
            QCOMPARE(boxes.pieced.horizontalScrollBar()->value(),
                boxes.whole.horizontalScrollBar()->value());
        }
        // A caret in a hidden block would not be drawn, so the piece it ends up in has to be the
        // visible one of its line.
        QVERIFY2(boxes.pieced.textCursor().block().isVisible(), where);
    }
}

// Creates the QApplication before the test object, as widgets and the font database need one. The
// include after it brings in the moc output for the class declared above.
QTEST_MAIN(TestPieceMoves)
#include "tst_PieceMoves.moc"
