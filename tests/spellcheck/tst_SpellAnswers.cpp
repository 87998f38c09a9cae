#include "SpellFixture.h"

#include "spellcheck/WordListFile.h"
#include "spellcheck/WordStore.h"

// The answers to a word keep the word as the document holds it: the text box shows it whole, an
// unedited Change puts back what was there, and Add files it whole and writes only what the next
// run reads as that same word.
class TestSpellAnswers : public QObject
{
    Q_OBJECT

private slots:
    void uneditedChangeOfALongWordLeavesTheDocument();
    void addOfALongWordFilesItWhole();
    void addOfAWordWithAQuoteIsRefused();
    void addOfAWordWithACommaReadsBackWhole();
};

namespace {

AnswerScript::Answer changeUnedited()
{
    return [](SpellFixture &f) { f.window->cmdChange->click(); };
}

// The words the next run would know from this list.
WordStore reloaded(const QString &path)
{
    WordStore store;
    LoadDictionary(store, path, [] { return true; });
    return store;
}

} // namespace

void TestSpellAnswers::uneditedChangeOfALongWordLeavesTheDocument()
{
    const QString word(100000, u'q');
    const QString text = word + QStringLiteral(" zqxend");
    SpellFixture f;
    f.setText(text);
    AnswerScript script(f, { changeUnedited(), AnswerScript::ignore() });
    script.start();
    QCOMPARE(script.unexpected, 0);
    QCOMPARE(script.shownWords(), QStringList({ word, QStringLiteral("zqxend") }));
    QCOMPARE(f.editor()->textLength(), 100007);
    QVERIFY(f.editor()->Text() == text);
}

void TestSpellAnswers::addOfALongWordFilesItWhole()
{
    const QString word(100000, u'q');
    SpellFixture f(QByteArray("APPLE\r\n"));
    f.setText(word + QStringLiteral(" zqxend ") + word + QStringLiteral(" apple"));
    f.dialogs.answerMessage(MsgResult::OK);
    AnswerScript script(f, { AnswerScript::add(), AnswerScript::ignore() });
    script.start();
    // Known whole at once: its second occurrence is not reported.
    QCOMPARE(script.shownWords(), QStringList({ word, QStringLiteral("zqxend") }));
    QVERIFY(f.window->state().words.IsKnownWord(QString(100000, u'Q')));
    // The list keeps no word that long; the user is told.
    QCOMPARE(f.listBytes(), QByteArray("APPLE\r\n"));
    QCOMPARE(f.dialogs.messages().size(), 1);
    QVERIFY(f.dialogs.messages().first().text.startsWith(
        QStringLiteral("The word is longer than %1 characters").arg(MaxItemLength)));
}

void TestSpellAnswers::addOfAWordWithAQuoteIsRefused()
{
    SpellFixture f(QByteArray("APPLE\r\n"));
    f.setText(QStringLiteral("\"zqx qvw \"zqx apple"));
    f.dialogs.answerMessage(MsgResult::OK);
    AnswerScript script(f, { AnswerScript::add(), AnswerScript::add() });
    script.start();
    QCOMPARE(script.unexpected, 0);
    QCOMPARE(script.shownWords(), QStringList({ QStringLiteral("\"zqx"), QStringLiteral("qvw") }));

    QCOMPARE(f.dialogs.messages().size(), 1);
    const ScriptedDialogs::Question box = f.dialogs.messages().first();
    QCOMPARE(box.text,
        QStringLiteral("The word holds a double quote, which the word list can't keep, so nothing "
                       "was written to the word list file %1.\n\n"
                       "The word is known for this run only.")
            .arg(f.path));
    QCOMPARE(box.icon, MsgIcon::Exclamation);
    QCOMPARE(f.listBytes(), QByteArray("APPLE\r\nQVW\r\n"));

    // The next run knows every word written after the refused one.
    const WordStore next = reloaded(f.path);
    QCOMPARE(next.wordCount(), 2);
    QVERIFY(next.IsKnownWord(QStringLiteral("APPLE")));
    QVERIFY(next.IsKnownWord(QStringLiteral("QVW")));
}

void TestSpellAnswers::addOfAWordWithACommaReadsBackWhole()
{
    SpellFixture f(QByteArray("APPLE\r\n"));
    f.setText(QStringLiteral("1,000 qvw"));
    AnswerScript script(f, { AnswerScript::add(), AnswerScript::add() });
    script.start();
    QCOMPARE(script.shownWords(), QStringList({ QStringLiteral("1,000"), QStringLiteral("qvw") }));
    QCOMPARE(f.dialogs.messages().size(), 0);
    QCOMPARE(f.listBytes(), QByteArray("APPLE\r\n\"1,000\"\r\nQVW\r\n"));

    const WordStore next = reloaded(f.path);
    QCOMPARE(next.wordCount(), 3);
    QVERIFY(next.IsKnownWord(QStringLiteral("1,000")));
    QVERIFY(next.IsKnownWord(QStringLiteral("QVW")));
}

QTEST_MAIN(TestSpellAnswers)
#include "tst_SpellAnswers.moc"
