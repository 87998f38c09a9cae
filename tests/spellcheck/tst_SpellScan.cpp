/*
 * Runs whole scans in the window and checks every stop they make. A test puts text in the editor,
 * builds an AnswerScript with one answer for each expected stop, and starts it; the script gives
 * its answers in order and records the selection and the word shown at each stop. Stops beyond the
 * script are counted in unexpected. Afterwards the tests compare the stops, the document, the list
 * file's bytes and the window's state. Made-up words such as zqx and qvw are used because a list
 * lacks them unless the test puts them there.
 */
#include "SpellFixture.h"

#include <cerrno>

// The scan's words: how they are cut from the text, looked up and answered.
class TestSpellScan : public QObject
{
    Q_OBJECT

private slots:
    void trimsTheGrownSelection_data();
    void trimsTheGrownSelection();
    void reportsOnlyWordsTheListLacks_data();
    void reportsOnlyWordsTheListLacks();
    void changeReplacesTheWordAndGoesOnAfterIt_data();
    void changeReplacesTheWordAndGoesOnAfterIt();
    void addedWordIsKnownForTheRestOfTheRun();
    void addTakesTheEditedText();
    void addThatCannotWriteTellsWhyAndKeepsTheWord();
    void ignoreLeavesTheWordToBeReportedAgain();
    void missingListReportsEveryWordButTabLedOnes();
};

void TestSpellScan::trimsTheGrownSelection_data()
{
    // Every text is one unknown word, alone or followed by qvw. Where next equals the text's
    // length, there is no second word to stop at.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("next"); // E: where the next word starts

    QTest::newRow("a blank") << "zqx qvw"
                             << "zqx "
                             << "zqx" << 4;
    // Three letters, the mark and the blank put the next word at 5, although only the letters stay
    // selected.
    QTest::newRow("one mark, then a blank") << "zqx. qvw"
                                            << "zqx"
                                            << "zqx" << 5;
    QTest::newRow("two marks, then a blank") << "zqx!. qvw"
                                             << "zqx"
                                             << "zqx" << 6;
    QTest::newRow("CR LF") << "zqx\r\nqvw"
                           << "zqx"
                           << "zqx" << 5;
    QTest::newRow("one mark, then CR LF") << "zqx;\r\nqvw"
                                          << "zqx"
                                          << "zqx" << 6;
    // Only the comma next to the line end is trimmed; the colon stays, so the word would be looked
    // up with it.
    QTest::newRow("two marks, then CR LF") << "zqx:,\r\nqvw"
                                           << "zqx:"
                                           << "zqx:" << 7;
    QTest::newRow("the end of the text") << "zqx"
                                         << "zqx"
                                         << "zqx" << 3;
    QTest::newRow("one mark, then the end") << "zqx,"
                                            << "zqx"
                                            << "zqx" << 4;
    QTest::newRow("marks inside stay") << "z.q,x qvw"
                                       << "z.q,x "
                                       << "z.q,x" << 6;
    QTest::newRow("other closing marks stay") << "zqx? qvw"
                                              << "zqx? "
                                              << "zqx?" << 5;
    QTest::newRow("tab stays") << "zqx\t qvw"
                               << "zqx\t "
                               << "zqx\t" << 5;
}

void TestSpellScan::trimsTheGrownSelection()
{
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(QString, shown);
    QFETCH(int, next);
    SpellFixture f;
    f.setText(text);
    // No text has more than two words, so two answers cover every row.
    AnswerScript script(f, ignoreAll(2));
    script.start();
    QCOMPARE(script.unexpected, 0);
    QVERIFY(!script.stops.isEmpty());
    QCOMPARE(script.stops.first().selStart, 0);
    // The selection can be longer than the word shown, since a blank after the word stays
    // selected.
    QCOMPARE(script.stops.first().selected, selected);
    QCOMPARE(script.stops.first().shown, shown);
    // The second stop shows where the scan really went on, not just what it trimmed.
    if (next < text.size()) {
        QCOMPARE(script.stops.size(), 2);
        QCOMPARE(script.stops.at(1).selStart, next);
        QCOMPARE(script.stops.at(1).shown, QStringLiteral("qvw"));
    } else {
        QCOMPARE(script.stops.size(), 1);
    }
    // A finished scan leaves the caret at the end of the text with nothing selected.
    QCOMPARE(f.editor()->SelStart(), text.size());
    QCOMPARE(f.editor()->SelLength(), 0);
    QCOMPARE(f.editor()->Text(), text);
    QCOMPARE(windowState(f.window), QStringLiteral("Done Searching | Start Exit - - -"));
}

void TestSpellScan::reportsOnlyWordsTheListLacks_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("reported");

    QTest::newRow("empty document") << QByteArray("APPLE\r\n") << QString() << QStringList();
    QTest::newRow("known words in any case")
        << QByteArray("APPLE\r\nPIE\r\n") << "apple Apple APPLE aPPle pie." << QStringList();
    // Blank lines and doubled blanks make empty words, which must be passed over without a stop.
    QTest::newRow("blank lines, a line ending in a blank, two blanks") << QByteArray(
        "APPLE\r\n") << "apple\r\n\r\napple \r\napple  apple\r\n" << QStringList();
    QTest::newRow("unknown between known")
        << QByteArray("APPLE\r\nPIE\r\n") << "apple zqx pie qvw" << QStringList { "zqx", "qvw" };
    // "(zqx)" and "zqx" are different words to the lookup, so the list's ZQX covers only the
    // second.
    QTest::newRow("bracket stays part of the word")
        << QByteArray("ZQX\r\n") << "(zqx) zqx" << QStringList { "(zqx)" };
    QTest::newRow("bracketed word in the list")
        << QByteArray("(ZQX)\r\n") << "(zqx)" << QStringList();
    QTest::newRow("quote stays part of the word")
        << QByteArray("ZQX\r\n") << "\"zqx\" zqx" << QStringList { "\"zqx\"" };
    QTest::newRow("number") << QByteArray("IN\r\n") << "in 1995" << QStringList { "1995" };
    QTest::newRow("number in the list")
        << QByteArray("IN\r\n1995\r\n") << "in 1995" << QStringList();
    // A word that begins with a tab is never reported, though the list lacks it.
    QTest::newRow("tab-led word counts as known")
        << QByteArray("APPLE\r\n") << "apple \tzqx apple" << QStringList();
    // The letter T gets no such pass: unlike the tab, it leads to an ordinary lookup.
    QTest::newRow("words beginning with T are looked up") << QByteArray(
        "APPLE\r\n") << "The tomato Tzqx apple" << QStringList { "The", "tomato", "Tzqx" };
    QTest::newRow("words beginning with T in the list")
        << QByteArray("THE\r\nTOMATO\r\n") << "The tomato the" << QStringList();
    QTest::newRow("accented letters upper-cased")
        << QByteArray("CAFÉ\r\n") << "café Café" << QStringList();
    // Only the document's word is upper-cased, not the list's entry, so APPLE is compared with
    // apple and fails.
    QTest::newRow("lower-case entry never matches")
        << QByteArray("apple\r\n") << "apple" << QStringList { "apple" };
    QTest::newRow("last word without a line end")
        << QByteArray("APPLE\r\n") << "apple\r\napple zqx." << QStringList { "zqx" };
    QTest::newRow("long word") << QByteArray("APPLE\r\n") << QString(300, u'z') + " apple"
                               << QStringList { QString(300, u'z') };
}

void TestSpellScan::reportsOnlyWordsTheListLacks()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, text);
    QFETCH(QStringList, reported);
    SpellFixture f(list);
    f.setText(text);
    // Exactly as many answers as expected reports, so one stop too many shows up in unexpected.
    AnswerScript script(f, ignoreAll(int(reported.size())));
    script.start();
    QCOMPARE(script.shownWords(), reported);
    QCOMPARE(script.unexpected, 0);
    // The editor gives its text back with CR LF line ends, so the expected text is brought to the
    // same form first.
    QCOMPARE(
        f.editor()->Text(), RichTextBox::toQtText(text).replace(u'\n', QStringLiteral("\r\n")));
    QCOMPARE(f.editor()->SelStart(), f.editor()->textLength());
    QCOMPARE(windowState(f.window), QStringLiteral("Done Searching | Start Exit - - -"));
}

void TestSpellScan::changeReplacesTheWordAndGoesOnAfterIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("changed");
    // -1 stands for no further stop.
    QTest::addColumn<int>("nextStop");

    // The scan goes on behind the new text: eight letters and the blank make 9, where the old word
    // would have given 4.
    QTest::newRow("longer") << "zqx qvw"
                            << "abcdefgh"
                            << "abcdefgh qvw" << 9;
    QTest::newRow("shorter") << "zqxzqx qvw"
                             << "ab"
                             << "ab qvw" << 3;
    // The blank after the word isn't replaced, so it is left at 0 and the next word starts at 1.
    QTest::newRow("empty keeps the blank") << "zqx qvw"
                                           << ""
                                           << " qvw" << 1;
    // The trimmed full stop isn't part of the replacement: "abc", the stop and the blank make 5.
    QTest::newRow("full stop follows the replacement") << "zqx. qvw"
                                                       << "abc"
                                                       << "abc. qvw" << 5;
    QTest::newRow("line end follows the replacement") << "zqx\r\nqvw"
                                                      << "abcd"
                                                      << "abcd\r\nqvw" << 6;
    // Neither rrr nor sss is in the list, so both would be reported if the scan went back over the
    // replacement. It resumes at 8, after seven characters and the blank.
    QTest::newRow("replacement not examined again") << "zqx qvw"
                                                    << "rrr sss"
                                                    << "rrr sss qvw" << 8;
    // The list holds abc, so zqx is the only stop.
    QTest::newRow("last word") << "abc zqx"
                               << "abcdef"
                               << "abc abcdef" << -1;
}

void TestSpellScan::changeReplacesTheWordAndGoesOnAfterIt()
{
    QFETCH(QString, text);
    QFETCH(QString, replacement);
    QFETCH(QString, changed);
    QFETCH(int, nextStop);
    SpellFixture f(QByteArray("ABC\r\nABCDEF\r\n"));
    f.setText(text);
    // The 0 here and the -1 after the scan show that the replacement itself marks the document as
    // changed.
    QCOMPARE(f.frame()->tables().slot(1).Changed, qint16(0));
    AnswerScript script(f, { AnswerScript::change(replacement), AnswerScript::ignore() });
    script.start();
    QCOMPARE(f.editor()->Text(), changed);
    QCOMPARE(script.unexpected, 0);
    if (nextStop >= 0) {
        QCOMPARE(script.stops.size(), 2);
        QCOMPARE(script.stops.at(1).selStart, nextStop);
        QCOMPARE(script.stops.at(1).shown, QStringLiteral("qvw"));
    } else {
        QCOMPARE(script.stops.size(), 1);
    }
    QCOMPARE(f.frame()->tables().slot(1).Changed, qint16(-1));
    // Change alters the document only; nothing reaches the list file.
    QCOMPARE(f.listBytes(), QByteArray("ABC\r\nABCDEF\r\n"));
}

void TestSpellScan::addedWordIsKnownForTheRestOfTheRun()
{
    // This list deliberately has no line end, so the added word could run on into APPLE.
    SpellFixture f(QByteArray("APPLE"));
    // Once zqx is added, its three later forms are known, whatever their case and with the full
    // stop trimmed.
    f.setText(QStringLiteral("zqx apple qvw Zqx ZQX zqx."));
    AnswerScript script(f, { AnswerScript::add(), AnswerScript::ignore() });
    script.start();
    QCOMPARE(script.shownWords(), QStringList({ "zqx", "qvw" }));
    QCOMPARE(script.unexpected, 0);
    // Written after a line end of its own, since the list's last line had none.
    QCOMPARE(f.listBytes(), QByteArray("APPLE\r\nZQX\r\n"));
    QCOMPARE(f.editor()->Text(), QStringLiteral("zqx apple qvw Zqx ZQX zqx."));

    // Known in later scans of the run too.
    f.setText(QStringLiteral("zqx qvw"));
    // The added word is kept in the window's state, not in the scan, while qvw was merely ignored
    // and is reported again.
    AnswerScript again(f, { AnswerScript::ignore() });
    again.start();
    QCOMPARE(again.shownWords(), QStringList({ "qvw" }));
}

void TestSpellScan::addTakesTheEditedText()
{
    SpellFixture f;
    f.setText(QStringLiteral("zqx qvw zqx abc"));
    // The first answer edits the box to abc before Add, so ABC is what gets filed. That leaves zqx
    // unknown, and its second occurrence stops the scan, while the closing abc is now known.
    AnswerScript script(f,
        { AnswerScript::add(QStringLiteral("abc")), AnswerScript::ignore(),
            AnswerScript::ignore() });
    script.start();
    QCOMPARE(script.shownWords(), QStringList({ "zqx", "qvw", "zqx" }));
    QCOMPARE(f.listBytes(), QByteArray("ABC\r\n"));
    QCOMPARE(f.editor()->Text(), QStringLiteral("zqx qvw zqx abc"));
    // Add leaves the document as it was, even when the word was edited first.
    QCOMPARE(f.frame()->tables().slot(1).Changed, qint16(0));
}

void TestSpellScan::addThatCannotWriteTellsWhyAndKeepsTheWord()
{
    QTemporaryDir dir;
    // The folder "gone" is never created, so the list file can't be created in it either.
    SpellFixture f(QByteArray(), dir.filePath(QStringLiteral("gone/tw_spell.dat")));
    f.setText(QStringLiteral("zqx qvw zqx"));
    // The answer is queued before the scan starts, because the message comes up while the scan is
    // running.
    f.dialogs.answerMessage(MsgResult::OK);
    AnswerScript script(f, { AnswerScript::add(), AnswerScript::ignore() });
    script.start();
    // The second zqx isn't reported: the word is known in memory although the write failed.
    QCOMPARE(script.shownWords(), QStringList({ "zqx", "qvw" }));
    QCOMPARE(f.dialogs.messages().size(), 1);
    const ScriptedDialogs::Question box = f.dialogs.messages().first();
    QCOMPARE(box.text,
        QStringLiteral("The word list file %1 could not be written: %2.\n\n"
                       "The word is known for this run only.")
            .arg(f.path, qt_error_string(ENOENT)));
    QCOMPARE(box.icon, MsgIcon::Exclamation);
    QCOMPARE(box.buttons, MsgButtons::OK);
    QCOMPARE(windowState(f.window), QStringLiteral("Done Searching | Start Exit - - -"));
}

void TestSpellScan::ignoreLeavesTheWordToBeReportedAgain()
{
    SpellFixture f;
    f.setText(QStringLiteral("zqx zqx"));
    AnswerScript script(f, ignoreAll(2));
    script.start();
    QCOMPARE(script.shownWords(), QStringList({ "zqx", "zqx" }));
    // Three letters and a blank put the second occurrence at 4, so this is a new stop and not the
    // first one repeated.
    QCOMPARE(script.stops.at(1).selStart, 4);
    QCOMPARE(f.listBytes(), QByteArray());
    QCOMPARE(f.editor()->Text(), QStringLiteral("zqx zqx"));
}

void TestSpellScan::missingListReportsEveryWordButTabLedOnes()
{
    QTemporaryDir dir;
    SpellFixture f(QByteArray(), dir.filePath(QStringLiteral("missing.dat")));
    // A missing file still ends the load as Ready, with Start enabled and no words known.
    QCOMPARE(windowState(f.window), QStringLiteral("Ready... | Start Exit - - -"));
    QCOMPARE(f.window->state().words.wordCount(), 0);
    // Of the five words only pie is led by a tab, so it alone counts as known against an empty
    // list.
    f.setText(QStringLiteral("The apple \tpie\r\nTo 42"));
    AnswerScript script(f, ignoreAll(4));
    script.start();
    QCOMPARE(script.shownWords(), QStringList({ "The", "apple", "To", "42" }));
}

QTEST_MAIN(TestSpellScan)
#include "tst_SpellScan.moc"
