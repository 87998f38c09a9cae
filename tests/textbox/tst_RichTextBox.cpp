/*
 * Checks a rich text box whose program side sees the text as one string with CR LF at line ends,
 * counted as two characters, while the QTextDocument underneath counts a break once. The tests
 * load text with setText(), place a selection with setSelStart() and then setSelLength(), replace
 * it with setSelText() or with simulated typing, drops and pastes, and read back Text(),
 * SelStart() and SelLength() in program positions. Each test builds its own box, so none depends
 * on another's text or caret. The clipboard is the exception: it is global, and the paste test
 * sets it before use.
 */
#include "support/ExactText.h"
#include "textbox/RichTextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

namespace {

// What the program's text becomes once every line end is CR LF.
QString crlf(const QString &text)
{
    // toQtText() must come first, as it leaves a single LF for each line end. Replacing LF in the
    // raw text would turn "\r\n" into "\r\r\n" and leave a lone CR as it was.
    return RichTextBox::toQtText(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// 14 characters in program positions but 10 in Qt's, since each of the four breaks counts once
// there. It has a break between words, an empty line and a break at the very end, so loops over it
// meet selections that begin or end inside a CR LF pair.
const QString Sample = QStringLiteral("ab\r\ncd\r\n\r\nef\r\n");

} // namespace

class TestRichTextBox : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots as tests, except that one ending in _data is called first to
    // fill the table for the slot of the same name. Renaming one of a pair means renaming the
    // other.
    void lineEndsAreMadeCrLf_data();
    void lineEndsAreMadeCrLf();
    void textKeepsEveryCharacter();
    void charactersQtKeepsForItselfAreCarried_data();
    void charactersQtKeepsForItselfAreCarried();
    void carriedCharactersSurviveEditsAround();
    void typedReservedCharactersStay();
    void droppedTextGoesInExactly();
    void everySelectionReadsBackExactly();
    void selectionGrowsThroughLineEnds();
    void replacingEverySelection();
    void replacingPutsLineEndsRight_data();
    void replacingPutsLineEndsRight();
    void insertAtCaretWithoutSelection();
    void typedTextUsesProgramPositions();
    void userMovesReadFromQt();
    void positionsOutOfRangeAreClamped();
    void changeSignal();
    void textWithReservedCharactersGoesInAsOneChange();
    void fontKeepsProgramName();
    void mouseDownReportsButtonAndKeepsCaret();
    void pasteKeyTakesTheClipboard_data();
    void pasteKeyTakesTheClipboard();
};

void TestRichTextBox::lineEndsAreMadeCrLf_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::newRow("crlf") << "a\r\nb"
                          << "a\r\nb";
    QTest::newRow("lone lf") << "a\nb"
                             << "a\r\nb";
    QTest::newRow("lone cr") << "a\rb"
                             << "a\r\nb";
    // The first CR has no LF after it and is a break by itself; the second pairs with the LF.
    // Hence two breaks, not one or three.
    QTest::newRow("cr before crlf") << "a\r\r\nb"
                                    << "a\r\n\r\nb";
    // LF followed by CR is no pair, so both are made whole and two characters become four.
    QTest::newRow("lf cr") << "\n\r"
                           << "\r\n\r\n";
    QTest::newRow("mixed") << "1\n2\r3\r\n4"
                           << "1\r\n2\r\n3\r\n4";
    QTest::newRow("trailing") << "x\r\n"
                              << "x\r\n";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only breaks") << "\r\n\r\n"
                                 << "\r\n\r\n";
}

void TestRichTextBox::lineEndsAreMadeCrLf()
{
    QFETCH(QString, input);
    QFETCH(QString, text);
    RichTextBox box;
    box.setText(input);
    QCOMPARE(box.Text(), text);
    QCOMPARE(box.textLength(), text.size());

    // The same through the selection.
    RichTextBox inserted;
    inserted.setSelText(input);
    QCOMPARE(inserted.Text(), text);
    // The caret lands after the text as stored, not as passed in: "a\nb" has 3 characters but
    // leaves the caret at 4.
    QCOMPARE(inserted.SelStart(), text.size());
}

void TestRichTextBox::textKeepsEveryCharacter()
{
    // QTextDocument::toPlainText() turns a no-break space into an ordinary one, so a Text() that
    // simply returned its result would fail here.
    const QString text = QStringLiteral("a\u00a0b\tc ß €\r\nz");
    RichTextBox box;
    box.setText(text);
    QCOMPARE(box.Text(), text);
    box.setSelStart(1);
    box.setSelLength(1);
    QCOMPARE(box.SelText(), QStringLiteral("\u00a0"));
}

void TestRichTextBox::charactersQtKeepsForItselfAreCarried_data()
{
    QTest::addColumn<QString>("text");

    // QTextDocument uses U+2029 to separate blocks and U+FDD0 and U+FDD1 to mark where frames
    // begin and end. Put in as they are, they would be taken for structure, so the box has to
    // carry them some other way and give them back unchanged.
    const QChar paragraph = QChar::ParagraphSeparator;
    const QChar frameStart(0xFDD0);
    const QChar frameEnd(0xFDD1);
    QTest::newRow("paragraph separator") << QString("a") + paragraph + "b";
    QTest::newRow("frame marks") << QString(frameStart) + "x" + frameEnd;
    QTest::newRow("among line ends")
        << QString("1\r\n") + paragraph + "\r\n2" + frameEnd + "\r\n" + frameStart;
    QTest::newRow("side by side") << QString(paragraph) + paragraph + frameStart + frameEnd;
    // A genuine U+FFFD must come back as itself even beside a carried character, so its code alone
    // can't be the sign that a character is carried.
    QTest::newRow("with a real replacement character")
        << QString("\ufffd") + paragraph + "\ufffd\r\n\ufffd";
}

void TestRichTextBox::charactersQtKeepsForItselfAreCarried()
{
    QFETCH(QString, text);
    RichTextBox box;
    box.setText(text);

    QCOMPARE(box.Text(), text);
    // A carried character still counts as one position, which keeps program positions in step with
    // the string that was passed in.
    QCOMPARE(box.textLength(), text.size());
    // No line of its own: only CR LF breaks a line.
    QCOMPARE(box.document()->blockCount(), int(text.count(QStringLiteral("\r\n"))) + 1);
    // Loading is not a step to undo.
    QVERIFY(!box.document()->isUndoAvailable());
    // Tries the empty selection at each position and the one past the end too, so selections that
    // cut a CR LF pair or touch a carried character are included.
    for (int start = 0; start <= text.size(); ++start) {
        for (int length = 0; start + length <= text.size(); ++length) {
            box.setSelStart(start);
            box.setSelLength(length);
            QVERIFY2(box.SelText() == text.mid(start, length),
                qPrintable(QStringLiteral("start %1 length %2").arg(start).arg(length)));
        }
    }

    // The same through the selection, into the middle of other text.
    RichTextBox inserted;
    // The brackets show that nothing beside the insertion is swallowed or moved. The caret ends
    // just before "]", one past the length of the text because of the "[".
    inserted.setText(QStringLiteral("[]"));
    inserted.setSelStart(1);
    inserted.setSelText(text);
    QCOMPARE(inserted.Text(), "[" + text + "]");
    QCOMPARE(inserted.SelStart(), text.size() + 1);
}

void TestRichTextBox::carriedCharactersSurviveEditsAround()
{
    const QString text = QStringLiteral("a\u2029b\r\nc\ufdd0");
    RichTextBox box;
    box.setText(text);

    // Typed right after a carried character, text stays what was typed.
    box.setSelStart(2);
    // QTest::keyClicks() sends characters as Latin-1, which can't hold U+FFFD, so the key event is
    // built by hand with its text. Typed text takes on the character format to its left, so
    // whatever marks a carried character must not spread to it.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("x\ufffd"));
    QApplication::sendEvent(&box, &typed);
    QCOMPARE(box.Text(), QStringLiteral("a\u2029x\ufffdb\r\nc\ufdd0"));
    // A replaced selection that spans half a line end keeps the ones around it.
    box.setSelStart(4);
    // Positions 4 and 5 are "b" and the CR. Removing them leaves a lone LF, which is made a full
    // CR LF again, so the break survives.
    box.setSelLength(2);
    box.setSelText(QStringLiteral("\ufdd1"));
    QCOMPARE(box.Text(), QStringLiteral("a\u2029x\ufffd\ufdd1\nc\ufdd0").replace("\n", "\r\n"));
    // One undo has to bring back the removed "b" and take out the new character together: the
    // replacement is a single step.
    box.undo();
    QCOMPARE(box.Text(), QStringLiteral("a\u2029x\ufffdb\r\nc\ufdd0"));
}

void TestRichTextBox::typedReservedCharactersStay()
{
    RichTextBox box;
    box.setText(QStringLiteral("1\r\n2"));
    box.setSelStart(1);
    for (const QChar c : { QChar(QChar::ParagraphSeparator), QChar(0xFDD0), QChar(0xFDD1) }) {
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&box, &typed);
    }
    QCOMPARE(box.Text(), QStringLiteral("1\u2029\ufdd0\ufdd1\r\n2"));
    // Three characters typed from position 1 put the caret at 4, so reserved characters move it as
    // ordinary ones do.
    QCOMPARE(box.SelStart(), 4);
    QTest::keyClicks(&box, QStringLiteral("x"));
    QCOMPARE(box.Text(), QStringLiteral("1\u2029\ufdd0\ufdd1x\r\n2"));

    // A replacement character typed right after a pasted reserved one is only what was typed.
    box.setText(QStringLiteral("12"));
    box.setSelStart(1);
    box.setSelText(QStringLiteral("\u2029"));
    QKeyEvent replacement(
        QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\ufffd"));
    QApplication::sendEvent(&box, &replacement);
    QCOMPARE(box.Text(), QStringLiteral("1\u2029\ufffd2"));

    // Committed by an input method, in one step to undo.
    box.setText(QStringLiteral("1\r\n2"));
    box.setSelStart(1);
    QInputMethodEvent composed;
    composed.setCommitString(ExactText);
    QApplication::sendEvent(&box, &composed);
    QCOMPARE(box.Text(), "1" + ExactText + "\r\n2");
    QCOMPARE(box.SelStart(), 1 + ExactText.size());
    // As loading can't be undone, this undo reaches only the committed text. A commit made in
    // several steps would leave part of it behind.
    box.undo();
    QCOMPARE(box.Text(), QStringLiteral("1\r\n2"));
    // The caret goes back to where the text went in, as after undoing typed text.
    QCOMPARE(box.SelStart(), 1);
}

void TestRichTextBox::droppedTextGoesInExactly()
{
    RichTextBox box;
    box.resize(300, 100);
    box.setText(QStringLiteral("[]"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTextCursor between(box.document());
    between.setPosition(1);
    // cursorRect() gives viewport coordinates, and the drag events go to the viewport, so the
    // point needs no mapping. It lies on the caret between the brackets.
    const QPoint at = box.cursorRect(between).center();
    QMimeData data;
    data.setText(ExactText);

    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &drop);

    QVERIFY(drop.isAccepted());
    QCOMPARE(box.Text(), "[" + ExactText + "]");
    QCOMPARE(box.SelStart(), 1 + ExactText.size());
}

void TestRichTextBox::everySelectionReadsBackExactly()
{
    RichTextBox box;
    box.setText(Sample);
    QCOMPARE(box.Text(), Sample);
    // For 14 characters this makes 120 pairs of start and length, from 15 lengths at start 0 down
    // to one at start 14.
    for (int start = 0; start <= Sample.size(); ++start) {
        for (int length = 0; start + length <= Sample.size(); ++length) {
            box.setSelStart(start);
            box.setSelLength(length);
            const QByteArray where
                = QStringLiteral("start %1 length %2").arg(start).arg(length).toLatin1();
            QVERIFY2(box.SelStart() == start, where);
            QVERIFY2(box.SelLength() == length, where);
            QVERIFY2(box.SelText() == Sample.mid(start, length), where);
        }
    }
}

void TestRichTextBox::selectionGrowsThroughLineEnds()
{
    // As the spell checker does: one character more at a time, each read back before the next.
    RichTextBox box;
    box.setText(Sample);
    box.setSelStart(1);
    for (int length = 1; 1 + length <= Sample.size(); ++length) {
        // Growing from the value read back fails if a half break is rounded. From start 1, length
        // 2 ends between CR and LF: read back as 1 the loop would stand still, read back as 3 it
        // would skip a step.
        box.setSelLength(box.SelLength() + 1);
        QCOMPARE(box.SelLength(), length);
        QCOMPARE(box.SelText(), Sample.mid(1, length));
    }
}

void TestRichTextBox::replacingEverySelection()
{
    for (int start = 0; start <= Sample.size(); ++start) {
        for (int length = 0; start + length <= Sample.size(); ++length) {
            RichTextBox box;
            box.setText(Sample);
            box.setSelStart(start);
            box.setSelLength(length);
            box.setSelText(QStringLiteral("X"));
            // The caret is expected after the repaired text up to and including the X. With start
            // 3 and length 0, "ab\r" plus "X" becomes "ab\r\nX", so the caret is 5 although the X
            // went in at 3.
            const QString head = crlf(Sample.left(start) + QLatin1Char('X'));
            const QString expected
                = crlf(Sample.left(start) + QLatin1Char('X') + Sample.mid(start + length));
            const QByteArray where
                = QStringLiteral("start %1 length %2").arg(start).arg(length).toLatin1();
            QVERIFY2(box.Text() == expected, where);
            QVERIFY2(box.SelStart() == head.size(), where);
            QVERIFY2(box.SelLength() == 0, where);
        }
    }
}

void TestRichTextBox::replacingPutsLineEndsRight_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    // "ab\r\ncd"
    QTest::newRow("delete crlf") << 2 << 2 << ""
                                 << "abcd" << 2;
    // What is left of a half-deleted break becomes a whole one, so the text doesn't change and
    // only the caret tells these two rows apart. Without the CR, the text before the caret is
    // "ab", giving 2; without the LF it is "ab\r", made "ab\r\n", giving 4.
    QTest::newRow("delete cr alone") << 2 << 1 << ""
                                     << "ab\r\ncd" << 2;
    QTest::newRow("delete lf alone") << 3 << 1 << ""
                                     << "ab\r\ncd" << 4;
    // Splitting the pair leaves a CR before the X and an LF after it. Each is made a full break,
    // so one line end becomes two.
    QTest::newRow("between cr and lf") << 3 << 0 << "X"
                                       << "ab\r\nX\r\ncd" << 5;
    QTest::newRow("insert lone lf") << 1 << 0 << "\n"
                                    << "a\r\nb\r\ncd" << 3;
    QTest::newRow("insert text with crlf") << 6 << 0 << "\r\nz"
                                           << "ab\r\ncd\r\nz" << 9;
    QTest::newRow("replace all") << 0 << 6 << "q"
                                 << "q" << 1;
}

void TestRichTextBox::replacingPutsLineEndsRight()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, replacement);
    QFETCH(QString, text);
    QFETCH(int, caret);
    RichTextBox box;
    box.setText(QStringLiteral("ab\r\ncd"));
    box.setSelStart(start);
    box.setSelLength(length);
    box.setSelText(replacement);
    QCOMPARE(box.Text(), text);
    QCOMPARE(box.SelStart(), caret);
    QCOMPARE(box.SelLength(), 0);
}

void TestRichTextBox::insertAtCaretWithoutSelection()
{
    RichTextBox box;
    box.setText(QStringLiteral("one\r\ntwo"));
    box.setSelStart(5);
    QCOMPARE(box.SelText(), QString());
    box.setSelText(QStringLiteral("<B></B>"));
    QCOMPARE(box.Text(), QStringLiteral("one\r\n<B></B>two"));
    // The caret started at 5, after "one" and its CR LF, and seven characters went in.
    QCOMPARE(box.SelStart(), 12);
    // Back by the closing tag's length, as the tag commands do.
    box.setSelStart(box.SelStart() - 4);
    QCOMPARE(box.SelStart(), 8);
    QCOMPARE(box.textCursor().position(), 7); // Qt counts the break once
}

void TestRichTextBox::typedTextUsesProgramPositions()
{
    RichTextBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClicks(&box, QStringLiteral("ab"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("c"));
    QCOMPARE(box.Text(), QStringLiteral("ab\r\nc"));
    QCOMPARE(box.textLength(), 5);
    QCOMPARE(box.SelStart(), 5);
    QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
    // Shift+Left over a line end takes the whole CR LF.
    QCOMPARE(box.SelStart(), 2);
    QCOMPARE(box.SelLength(), 3);
    QCOMPARE(box.SelText(), QStringLiteral("\r\nc"));
}

void TestRichTextBox::userMovesReadFromQt()
{
    RichTextBox box;
    box.setText(QStringLiteral("ab\r\ncd"));
    box.setSelStart(3); // between CR and LF
    QCOMPARE(box.SelStart(), 3);
    // Position 3 has no counterpart in Qt, so the box must remember it by itself. Once the caret
    // is moved through Qt, that memory has to give way, or SelStart() would still say 3.
    box.moveCursor(QTextCursor::End);
    QCOMPARE(box.SelStart(), 6);
    box.moveCursor(QTextCursor::Start);
    box.moveCursor(QTextCursor::Down, QTextCursor::KeepAnchor);
    QCOMPARE(box.SelStart(), 0);
    QCOMPARE(box.SelLength(), 4);
}

void TestRichTextBox::positionsOutOfRangeAreClamped()
{
    RichTextBox box;
    box.setText(QStringLiteral("ab\r\ncd"));
    box.setSelStart(99);
    QCOMPARE(box.SelStart(), 6);
    box.setSelStart(4);
    // The length is cut to what remains after the start: 6 characters less 4 leaves 2.
    box.setSelLength(99);
    QCOMPARE(box.SelLength(), 2);
    box.setSelStart(-3);
    QCOMPARE(box.SelStart(), 0);
}

void TestRichTextBox::changeSignal()
{
    RichTextBox box;
    QSignalSpy changes(&box, &RichTextBox::Change);
    box.setText(QStringLiteral("abc"));
    QVERIFY(changes.count() >= 1);
    // Drops what loading emitted, so the zero below speaks only for selection and font changes.
    // Those must not count as a change of text.
    changes.clear();
    box.setSelStart(1);
    box.setSelLength(1);
    box.setFontName(QStringLiteral("DejaVu Sans Mono"));
    box.setFontSize(14);
    box.setFontBold(true);
    QCOMPARE(changes.count(), 0);
    box.setSelText(QString());
    QVERIFY(changes.count() >= 1);
    QCOMPARE(box.Text(), QStringLiteral("ac"));
}

void TestRichTextBox::textWithReservedCharactersGoesInAsOneChange()
{
    // Each change lays the changed line out again: one per carried character made loading a long
    // line of them take minutes.
    QString text;
    for (int i = 0; i < 50; ++i) {
        text += QStringLiteral("ab\u2029\ufdd0\ufdd1");
    }
    RichTextBox plain;
    // The spies watch the document that the box holds before setText(). A setText() that swapped
    // in another document would leave them at zero and fail the comparison.
    QSignalSpy plainChanges(plain.document(), &QTextDocument::contentsChange);
    // Same length as the other text but nothing to carry, so its count is the base cost of
    // loading. The 150 carried characters may add one change in total, not one each.
    plain.setText(QString(text.size(), QLatin1Char('a')));
    RichTextBox box;
    QSignalSpy changes(box.document(), &QTextDocument::contentsChange);
    box.setText(text);
    // What any text takes, and one change for all the carried characters.
    QCOMPARE(changes.count(), plainChanges.count() + 1);
    QCOMPARE(box.Text(), text);
}

void TestRichTextBox::fontKeepsProgramName()
{
    RichTextBox box;
    box.setFontName(QStringLiteral("System"));
    box.setFontSize(14);
    box.setFontItalic(true);
    box.setFontBold(false);
    // The name must read back as it was set, whatever font the platform actually draws with.
    QCOMPARE(box.fontName(), QStringLiteral("System"));
    QCOMPARE(box.fontSize(), 14.0);
    QVERIFY(box.fontItalic());
    QVERIFY(!box.fontBold());
}

void TestRichTextBox::mouseDownReportsButtonAndKeepsCaret()
{
    RichTextBox box;
    box.setText(QStringLiteral("hello world"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setSelStart(3);
    QSignalSpy presses(&box, &RichTextBox::MouseDown);
    QTest::mousePress(box.viewport(), Qt::RightButton, {}, QPoint(2, 2));
    QCOMPARE(presses.count(), 1);
    // The signal's first argument is 2 for the right button and 1 for the left.
    QCOMPARE(presses.at(0).at(0).toInt(), 2);
    QCOMPARE(box.SelStart(), 3);
    QTest::mouseRelease(box.viewport(), Qt::RightButton, {}, QPoint(2, 2));
    QTest::mousePress(box.viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(presses.count(), 2);
    QCOMPARE(presses.at(1).at(0).toInt(), 1);
    // The same point pressed with the left button does move the caret, which shows that the right
    // press above kept it at 3 on purpose and not because the point missed the text.
    QCOMPARE(box.SelStart(), 0);
}

void TestRichTextBox::pasteKeyTakesTheClipboard_data()
{
    // null: the clipboard holds no format at all, as X11's does while nothing owns it
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");

    QTest::newRow("nothing on the clipboard") << QString() << "ab";
    QTest::newRow("empty text") << ""
                                << "ab";
    QTest::newRow("text") << "x\ny"
                          << "ax\r\nyb";
}

void TestRichTextBox::pasteKeyTakesTheClipboard()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    // A null QString stands for the clipboard without formats, while "" is empty but not null and
    // goes through setText(). Testing isEmpty() here would merge the two rows. The clipboard takes
    // ownership of the new QMimeData.
    if (clipboard.isNull()) {
        QGuiApplication::clipboard()->setMimeData(new QMimeData);
    } else {
        QGuiApplication::clipboard()->setText(clipboard);
    }
    RichTextBox box;
    box.setText(QStringLiteral("ab"));
    box.setSelStart(1);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // Shift+Insert is the editor's own paste key; the Edit menu's Ctrl+V goes another way.
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);

    QCOMPARE(box.Text(), text);
}

// Supplies main() with the application object that widgets need. As the class with Q_OBJECT is
// declared in a .cpp file, its moc output has to be included after it.
QTEST_MAIN(TestRichTextBox)
#include "tst_RichTextBox.moc"
