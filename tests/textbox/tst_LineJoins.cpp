/*
 * Checks that a line held as several text blocks still reads, selects, edits, undoes and draws as
 * one line. A join is a block boundary that isn't a line end: it takes one Qt position and no
 * program character, while a real line end takes one Qt position and two program characters, CR
 * LF. The tests put joins in by hand at chosen positions, or have cutLongLines make them, and then
 * compare the box with the plain text or with Qt's own editor. Text has to be set before it is
 * split, as the joins live in the document's blocks.
 */
#include "support/PieceFixtures.h"
#include "textbox/LineJoins.h"
#include "textbox/ReservedChars.h"
#include "textbox/RichTextBox.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A box holding `text` with joins put in at the Qt positions `joins` (ascending, each counted in
// the document as it is before that join goes in).
void holdWithJoins(RichTextBox &box, const QString &text, const QList<int> &joins)
{
    // Each later position counts the joins already made: "abcdefgh" with 2 and 6 becomes
    // ab|cde|fgh, since the first join takes up one Qt position itself.
    box.setText(text);
    for (int position : joins) {
        splitPiece(box.document(), position);
    }
}

// The program position of every Qt position, counted from the document's characters and marks.
QList<int> programPositions(const QTextDocument *document)
{
    QList<int> positions;
    int program = 0;
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        // Only a block that isn't joined to the one before it follows a real line end, and that is
        // two characters to the program. A join adds nothing.
        if (block != document->firstBlock() && !isJoined(block)) {
            program += 2;
        }
        // A block's length counts its end mark, so the position behind its last character is
        // listed too. At a join that position and the start of the next piece get the same program
        // position.
        for (int offset = 0; offset < block.length(); ++offset) {
            positions.append(program + offset);
        }
        program += block.length() - 1;
    }
    return positions;
}

// Characters QTextDocument gives a meaning of its own: U+2029 separates paragraphs, and the other
// two mark the ends of frames. In a program's text they are plain characters that have to read
// back unchanged.
const QString Reserved = QStringLiteral("\u2029\ufdd0\ufdd1");

} // namespace

class TestLineJoins : public QObject
{
    Q_OBJECT

private slots:
    void textLeavesJoinsOut_data();
    void textLeavesJoinsOut();
    void everySelectionAcrossJoinsReadsBack_data();
    void everySelectionAcrossJoinsReadsBack();
    void caretReadFromQtAcrossJoins();
    void replacingAcrossJoins_data();
    void replacingAcrossJoins();
    void joinsComeBackWithUndo();
    void piecesAfterTheFirstAreHidden();
    void longLinesAreCutIntoPieces_data();
    void longLinesAreCutIntoPieces();
    void cutTextGoesInAsTheDocumentIsCut_data();
    void cutTextGoesInAsTheDocumentIsCut();
    void aCharacterLongerThanAPieceStaysWhole();
    void piecesAreDrawnAsOneLine_data();
    void piecesAreDrawnAsOneLine();
};

void TestLineJoins::textLeavesJoinsOut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("joins");
    QTest::newRow("one join") << "abcdef" << QList<int> { 3 };
    QTest::newRow("two joins") << "abcdefgh" << QList<int> { 2, 6 };
    QTest::newRow("join after a line end") << "ab\r\ncdef" << QList<int> { 5 };
    // This join and the one in the next row leave an empty piece: here between the line end and
    // "cd", there between "ab" and the line end.
    QTest::newRow("join right after a line end") << "ab\r\ncd" << QList<int> { 3 };
    QTest::newRow("join right before a line end") << "ab\r\ncd" << QList<int> { 2 };
    // The second position counts the first join, so the three reserved characters end up in three
    // different pieces.
    QTest::newRow("join at reserved characters") << "a" + Reserved + "b" << QList<int> { 2, 4 };
    QTest::newRow("join before the last character") << "abc" << QList<int> { 2 };
}

void TestLineJoins::textLeavesJoinsOut()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, joins);
    RichTextBox box;
    holdWithJoins(box, text, joins);
    // One block to begin with, one more for each line end and one for each join: "ab\r\ncdef" with
    // one join has three.
    QCOMPARE(box.document()->blockCount(), text.count(QLatin1Char('\n')) + 1 + joins.size());
    QCOMPARE(box.Text(), text);
    QCOMPARE(box.textLength(), text.size());
}

void TestLineJoins::everySelectionAcrossJoinsReadsBack_data()
{
    textLeavesJoinsOut_data();
}

void TestLineJoins::everySelectionAcrossJoinsReadsBack()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, joins);
    RichTextBox box;
    holdWithJoins(box, text, joins);
    // Takes in the empty selections, the one at the very end too, and those that start or stop
    // between CR and LF. Qt's cursor has no position between those two, yet the box has to report
    // the start and length it was given.
    for (int start = 0; start <= text.size(); ++start) {
        for (int length = 0; start + length <= text.size(); ++length) {
            box.setSelStart(start);
            box.setSelLength(length);
            const QByteArray where
                = QStringLiteral("start %1 length %2").arg(start).arg(length).toLatin1();
            QVERIFY2(box.SelStart() == start, where);
            QVERIFY2(box.SelLength() == length, where);
            QVERIFY2(box.SelText() == text.mid(start, length), where);
        }
    }
}

void TestLineJoins::caretReadFromQtAcrossJoins()
{
    // As after a caret move or a click: the position comes from Qt's cursor, not from the box.
    RichTextBox box;
    holdWithJoins(box, QStringLiteral("ab\r\ncdefgh\r\nij"), { 5, 7 });
    // The blocks are ab, cd, e, fgh and ij. Qt positions 5 and 6 lie on the two sides of the first
    // join and both mean program position 6; Qt positions 7 and 8 both mean 7.
    const QList<int> expected = programPositions(box.document());
    // The count includes the document's last end mark, so the loop also reaches the position
    // behind the last character: 15 positions here, 0 to 14.
    for (int qt = 0; qt < box.document()->characterCount(); ++qt) {
        QTextCursor cursor(box.document());
        cursor.setPosition(qt);
        box.setTextCursor(cursor);
        QVERIFY2(box.SelStart() == expected[qt], QByteArray::number(qt));
    }
}

void TestLineJoins::replacingAcrossJoins_data()
{
    // Starts and lengths count the program's characters, so joins take no room: "cd" starts at 4,
    // the first join is at 6, the second at 8, and the text ends at 10.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("replacement");
    // "ab\r\ncd|ef|gh" with joins in the second line.
    QTest::newRow("typing at a join") << 6 << 0 << "x";
    QTest::newRow("a line end typed at a join") << 6 << 0 << "\r\n";
    QTest::newRow("a line end typed inside a piece") << 7 << 0 << "\r\n";
    QTest::newRow("a line end typed before the pieces") << 1 << 0 << "\r\n";
    QTest::newRow("pasting lines across a join") << 5 << 3 << "1\r\n2\n3\r4";
    QTest::newRow("deleting across a join") << 5 << 2 << "";
    QTest::newRow("deleting both joins") << 5 << 4 << "";
    QTest::newRow("deleting the line end before the pieces") << 2 << 2 << "";
    QTest::newRow("tags around a selection across joins") << 4 << 6 << "<b>cdefgh</b>";
    QTest::newRow("reserved characters at a join") << 6 << 0 << Reserved;
    QTest::newRow("deleting a whole piece") << 6 << 2 << "";
    QTest::newRow("replacing from a piece's start to the end") << 6 << 4 << "x";
    QTest::newRow("deleting from the start across joins") << 0 << 8 << "";
}

void TestLineJoins::replacingAcrossJoins()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, replacement);
    const QString text = QStringLiteral("ab\r\ncdefgh");
    RichTextBox box;
    // Qt positions: "cd" starts at 3, so 5 splits before "e"; that join moves "g" from 7 to 8,
    // where the second split goes.
    holdWithJoins(box, text, { 5, 8 });
    box.setSelStart(start);
    box.setSelLength(length);
    box.setSelText(replacement);
    QString expected = text;
    expected.replace(start, length, replacement);
    // Going to Qt's form and back gives line ends in the replacement the form the box returns, CR
    // LF, whichever way they were typed.
    expected = RichTextBox::toQtText(expected).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QCOMPARE(box.Text(), expected);
    QCOMPARE(box.textLength(), expected.size());
    // The caret ends up behind the new text. A line end is one character in Qt's form and two for
    // the program, so each LF adds one: a CR LF put in at 6 leaves the caret at 6 + 1 + 1 = 8.
    QCOMPARE(box.SelStart(),
        start + int(RichTextBox::toQtText(replacement).size())
            + int(RichTextBox::toQtText(replacement).count(QLatin1Char('\n'))));

    // One step to undo, and back.
    box.document()->undo();
    QCOMPARE(box.Text(), text);
    box.document()->redo();
    QCOMPARE(box.Text(), expected);
}

void TestLineJoins::joinsComeBackWithUndo()
{
    RichTextBox box;
    // Makes ab|cd|ef. The selection below runs from "b" to "e" and so takes both joins out,
    // leaving "af" in a single block.
    holdWithJoins(box, QStringLiteral("abcdef"), { 2, 5 });
    box.setSelStart(1);
    box.setSelLength(4);
    box.setSelText(QString());
    QCOMPARE(box.document()->blockCount(), 1);
    box.document()->undo();
    QCOMPARE(box.Text(), QStringLiteral("abcdef"));
    QCOMPARE(box.document()->blockCount(), 3);
    // Undo brings the blocks back shown: of the pieces only the caret's is.
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
        // The text has no line end, so each block but the first must be a join again.
        QCOMPARE(isJoined(block), block.blockNumber() > 0);
        QCOMPARE(block.isVisible(), block == box.textCursor().block());
    }
    QCOMPARE(box.document()->lineCount(), 1);
}

void TestLineJoins::piecesAfterTheFirstAreHidden()
{
    RichTextBox box;
    // Makes the blocks ab, cd, e, f and gh: the third and fourth continue the second line and are
    // hidden, and the five blocks count as three lines.
    holdWithJoins(box, QStringLiteral("ab\r\ncdef\r\ngh"), { 5, 7 });
    QList<bool> visible;
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
        visible.append(block.isVisible());
    }
    QCOMPARE(visible, (QList<bool> { true, true, false, false, true }));
    QCOMPARE(box.document()->lineCount(), 3);
}

void TestLineJoins::longLinesAreCutIntoPieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cut");
    // Repeats the unit up to exactly the asked length, so the last repeat may be cut short.
    const auto line = [](const QString &unit, int length) {
        QString text;
        while (text.size() < length) {
            text += unit;
        }
        return text.left(length);
    };
    // Three full pieces and a rest, so a line that is cut at all needs four pieces or more.
    const int length = 3 * PieceLength + 123;
    QTest::newRow("words") << line(QStringLiteral("lorem ipsum dolor "), length) << true;
    QTest::newRow("no blanks") << line(QStringLiteral("x"), length) << true;
    // One character ahead, so the pairs straddle every multiple of the piece length.
    QTest::newRow("surrogate pairs") << "a" + line(QStringLiteral("\U0001F600"), length) << true;
    QTest::newRow("combining marks") << "a" + line(QStringLiteral("e\u0301"), length) << true;
    // Six reserved characters, from two before PieceLength to three after it, so a cut at or next
    // to that place falls among them.
    QTest::newRow("reserved characters at the cut")
        << line(QStringLiteral("x"), length).replace(PieceLength - 2, 6, Reserved + Reserved)
        << true;
    QTest::newRow("between short lines")
        << "a\r\n" + line(QStringLiteral("lorem ipsum "), length) + "\r\nb" << true;
    // Only a line longer than a piece is cut. The two rows after this one are longer, but stay
    // whole because of their tabs and their right-to-left text.
    QTest::newRow("just at the length") << line(QStringLiteral("x"), PieceLength) << false;
    QTest::newRow("tabs") << line(QStringLiteral("a\tb "), length) << false;
    QTest::newRow("right to left") << line(QStringLiteral("\u05d0\u05d1 "), length) << false;
}

void TestLineJoins::longLinesAreCutIntoPieces()
{
    QFETCH(QString, text);
    QFETCH(bool, cut);
    RichTextBox box;
    box.setText(text);
    cutLongLines(box.document());
    const int lines = int(text.count(QStringLiteral("\r\n"))) + 1;
    // More blocks than lines means that there is at least one join.
    QCOMPARE(box.document()->blockCount() > lines, cut);
    QCOMPARE(box.document()->lineCount(), lines);
    QCOMPARE(box.Text(), text);
    QCOMPARE(box.textLength(), text.size());
    if (!cut) {
        return;
    }
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
        QVERIFY(block.length() - 1 <= PieceLength);
        if (isJoined(block)) {
            // Never inside what the user sees as one character.
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
            // The finder works on the program's text, so the start of the piece is needed as a
            // program position. Putting the caret there and reading SelStart() converts it.
            QTextCursor at(block);
            box.setTextCursor(at);
            graphemes.setPosition(box.SelStart());
            QVERIFY(graphemes.isAtBoundary());
        }
    }
    // Every short selection across each join reads back.
    for (int start = PieceLength - 300; start < text.size() && start < 2 * PieceLength; ++start) {
        box.setSelStart(start);
        box.setSelLength(7);
        QVERIFY2(box.SelText() == text.mid(start, 7), QByteArray::number(start));
    }
}

void TestLineJoins::cutTextGoesInAsTheDocumentIsCut_data()
{
    longLinesAreCutIntoPieces_data();
}

// A text cut before it goes in gives the document that cutting it in the document gives: the same
// pieces, joins and hidden blocks, and every piece keeping its glyphs.
void TestLineJoins::cutTextGoesInAsTheDocumentIsCut()
{
    QFETCH(QString, text);
    RichTextBox cutInDocument;
    cutInDocument.setText(text);
    cutLongLines(cutInDocument.document());

    QString qtText = RichTextBox::toQtText(text);
    // Has to come before setPlainText(), which would take a U+2029 in the text for the start of a
    // new block.
    hideReservedChars(qtText);
    const QList<int> cuts = cutLongLines(qtText);
    RichTextBox cutBefore;
    cutBefore.setPlainText(qtText);
    // Needs the text in the document already: it works on the blocks, with the positions found in
    // the string.
    joinCuts(cutBefore.document(), cuts);

    // Checked before the walk below, which moves through both documents in step and relies on
    // their having the same number of blocks.
    QCOMPARE(cutBefore.document()->blockCount(), cutInDocument.document()->blockCount());
    QCOMPARE(cutBefore.textLength(), text.size());
    QCOMPARE(cutBefore.document()->lineCount(), cutInDocument.document()->lineCount());
    QTextBlock expected = cutInDocument.document()->firstBlock();
    for (QTextBlock block = cutBefore.document()->firstBlock(); block.isValid();
         block = block.next(), expected = expected.next()) {
        QCOMPARE(block.text(), expected.text());
        QCOMPARE(isJoined(block), isJoined(expected));
        QCOMPARE(block.isVisible(), expected.isVisible());
        // The second test takes in a line's first piece, which isn't joined itself. Behind the
        // last block next() is invalid, so isJoined() has to accept an invalid block.
        if (isJoined(block) || isJoined(block.next())) {
            QVERIFY(block.layout()->cacheEnabled());
        }
    }
}

// "a" and its combining marks are one character as the user sees it, longer than a piece: it is
// no reason to cut inside it, nor to stop cutting.
void TestLineJoins::aCharacterLongerThanAPieceStaysWhole()
{
    const QString character = "a" + QString(PieceLength + 1000, QChar(0x0301));
    const QString text = character + QString(2 * PieceLength, QLatin1Char('y'));
    RichTextBox box;
    box.setText(text);
    cutLongLines(box.document());
    QCOMPARE(box.Text(), text);
    QCOMPARE(box.document()->firstBlock().text(), character);
    // The long character is one piece, PieceLength + 1001 units long, and the "y"s fill two more
    // pieces exactly.
    QCOMPARE(box.document()->blockCount(), 3);
    QCOMPARE(box.document()->lineCount(), 1);

    QString qtText = text;
    // Cuts are counted in the text without any breaks: the second is PieceLength behind the first,
    // not one more.
    QCOMPARE(cutLongLines(qtText),
        (QList<int> { int(character.size()), int(character.size()) + PieceLength }));
}

void TestLineJoins::piecesAreDrawnAsOneLine_data()
{
    QTest::addColumn<double>("scrolled"); // part of the horizontal range
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::newRow("at the start") << 0.0 << 0 << 0;
    QTest::newRow("at the first join") << 0.3 << 0 << 0;
    QTest::newRow("in the middle") << 0.5 << 0 << 0;
    QTest::newRow("at the end") << 1.0 << 0 << 0;
    QTest::newRow("selection across a join") << 0.3 << PieceLength - 1000 << 2000;
    // The line is at most 157 characters longer than three pieces, as it grows by 35 at a time, so
    // a selection of 200 reaches past its end.
    QTest::newRow("selection with the line end") << 1.0 << 3 * PieceLength << 200;
}

void TestLineJoins::piecesAreDrawnAsOneLine()
{
    QFETCH(double, scrolled);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QString line;
    while (line.size() < 3 * PieceLength + 123) {
        line += QStringLiteral("lorem ipsum <b>dolor</b> sit amet, ");
    }
    const QString after = QStringLiteral("next line");

    RichTextBox box;
    box.resize(400, 120);
    box.setText(line + "\r\n" + after);
    cutLongLines(box.document());
    QVERIFY(box.document()->blockCount() > 2);
    box.setSelStart(selStart);
    box.setSelLength(selLength);
    // The reference picture: Qt's editor with the same font, size and text in a single block. A
    // frame or wrapped lines would shift its text against the box's.
    QPlainTextEdit plain;
    plain.setFrameShape(QFrame::NoFrame);
    plain.setLineWrapMode(QPlainTextEdit::NoWrap);
    plain.setFont(box.font());
    plain.resize(box.size());
    plain.setPlainText(line + "\n" + after);
    QTextCursor selection(plain.document());
    selection.setPosition(selStart);
    // Qt counts the line end as one position, so line.size() + 1 is the start of the next line.
    // The selection stops there at the latest.
    selection.setPosition(
        qMin(selStart + selLength, int(line.size()) + 1), QTextCursor::KeepAnchor);
    plain.setTextCursor(selection);
    box.show();
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    // The whole line's width, not a piece's.
    QVERIFY(box.horizontalScrollBar()->maximum() >= plain.horizontalScrollBar()->maximum());
    // Taken from the reference's range. The check above makes sure that the box can scroll as far,
    // since a scroll bar clips a value beyond its maximum.
    const int x = int(scrolled * plain.horizontalScrollBar()->maximum());
    plain.horizontalScrollBar()->setValue(x);
    box.horizontalScrollBar()->setValue(x);
    QTRY_COMPARE(box.horizontalScrollBar()->value(), x);

    const QImage shown = box.viewport()->grab().toImage();
    const QImage qtShown = plain.viewport()->grab().toImage();
    QCOMPARE(shown.size(), qtShown.size());
    // The same picture but for a fraction of a pixel: Qt shapes a line in runs of its own length,
    // and kerning across the ends of runs and of pieces differs.
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Only a jump of more than half the grey scale counts, so softly shifted glyph edges
            // don't. Half a percent of the pixels may differ: 200 in a view of 400 by 100.
            differing += qAbs(qGray(shown.pixel(x, y)) - qGray(qtShown.pixel(x, y))) > 128;
        }
    }
    QVERIFY2(
        differing <= shown.width() * shown.height() / 200, qPrintable(QString::number(differing)));
}

QTEST_MAIN(TestLineJoins)
#include "tst_LineJoins.moc"
