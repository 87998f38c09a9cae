#include "benches.h"

#include "editor/commands/FindCommands.h"
#include "editor/rules/Search.h"
#include "editor/windows/frmNotePad.h"
#include "support/FrameFixture.h"
#include "textbox/RichTextBox.h"

#include <QTest>

namespace {

constexpr int TextBytes = 3000000;

// A document of the largest size Open takes, TextBytes in UTF-8: mixed-case prose in CR LF lines.
QString largeText(const QString &line)
{
    const qsizetype lineBytes = line.toUtf8().size();
    QString text;
    text.reserve(TextBytes);
    for (qsizetype bytes = 0; bytes + lineBytes <= TextBytes; bytes += lineBytes) {
        text += line;
    }
    return text;
}

void addTexts()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << largeText(
        QStringLiteral("The Quick brown fox jumps over the lazy dog, again and again.\r\n"));
    QTest::newRow("accented") << largeText(
        QStringLiteral("Größere Übungen: Äpfel, Öl und Straßen à la française.\r\n"));
}

// text with its last characters (up: its first) replaced by match, so a search from the other end
// runs through the whole text before it finds it.
QString withMatchAtFarEnd(QString text, const QString &match, bool up)
{
    if (up) {
        text.replace(0, match.size(), match);
    } else {
        text.replace(text.size() - match.size(), match.size(), match);
    }
    return text;
}

} // namespace

// The goal: one search over the whole text within four times one case-insensitive indexOf over it.
// The search text is absent, so every search runs through the whole text.
class SearchBench : public QObject
{
    Q_OBJECT

private slots:
    void caseInsensitiveIndexOf_data() { addTexts(); }
    void caseInsensitiveIndexOf();
    void searchDown_data() { addTexts(); }
    void searchDown();
    void searchUp_data() { addTexts(); }
    void searchUp();

    // Find Next as the user runs it, on a document whose only match is at the far end from the
    // caret: the text taken from the editor, searched, the match selected.
    void caseInsensitiveIndexOfToFarEnd_data() { addTexts(); }
    void caseInsensitiveIndexOfToFarEnd();
    void findNextDown_data() { addTexts(); }
    void findNextDown() { findNext(false); }
    void findNextUp_data() { addTexts(); }
    void findNextUp() { findNext(true); }

private:
    void findNext(bool up);

    const QString m_missing = QStringLiteral("Lazy Cat");
};

void SearchBench::caseInsensitiveIndexOf()
{
    QFETCH(QString, text);
    qsizetype found = 0;
    QBENCHMARK
    {
        found = text.indexOf(m_missing, 0, Qt::CaseInsensitive);
    }
    QCOMPARE(found, qsizetype(-1));
}

void SearchBench::searchDown()
{
    QFETCH(QString, text);
    SearchState state;
    state.SearchText = m_missing;
    state.SearchDirection = SearchDown;
    state.FreshSearch = -1;
    std::optional<int> found;
    QBENCHMARK
    {
        found = findMatch(text, 0, state);
    }
    QVERIFY(!found);
}

void SearchBench::searchUp()
{
    QFETCH(QString, text);
    SearchState state;
    state.SearchText = m_missing;
    state.SearchDirection = SearchUp;
    state.FreshSearch = -1;
    std::optional<int> found;
    QBENCHMARK
    {
        found = findMatch(text, int(text.size()), state);
    }
    QVERIFY(!found);
}

void SearchBench::caseInsensitiveIndexOfToFarEnd()
{
    QFETCH(QString, text);
    const QString haystack = withMatchAtFarEnd(text, m_missing.toLower(), false);
    qsizetype found = 0;
    QBENCHMARK
    {
        found = haystack.indexOf(m_missing, 0, Qt::CaseInsensitive);
    }
    QCOMPARE(found, haystack.size() - m_missing.size());
}

void SearchBench::findNext(bool up)
{
    QFETCH(QString, text);
    FrameFixture f;
    RichTextBox *editor = f.active()->Text1;
    editor->setText(withMatchAtFarEnd(text, m_missing.toLower(), up));
    const int length = editor->textLength();
    const int caret = up ? length : 0;
    SearchState &state = searchState();
    state.SearchText = m_missing;
    state.SearchDirection = up ? SearchUp : SearchDown;
    QBENCHMARK
    {
        editor->setSelStart(caret);
        state.FreshSearch = -1;
        FindNextMatch();
    }
    QCOMPARE(editor->SelStart(), up ? 0 : length - int(m_missing.size()));
    QCOMPARE(editor->SelLength(), int(m_missing.size()));
}

QObject *createSearchBench()
{
    return new SearchBench;
}

#include "bench_search.moc"
