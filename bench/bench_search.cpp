#include "benches.h"

#include "editor/Search.h"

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

private:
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

QObject *createSearchBench()
{
    return new SearchBench;
}

#include "bench_search.moc"
