/*
 * Walks the document piece by piece and halts at each word the store lacks, leaving it selected.
 * The next nextStop call resumes after that word; change, called in between, replaces the
 * selection and shifts the resume point. Across a yield the caret carries the scan's place: it is
 * set before the message loop runs and read back afterwards, so a caret moved meanwhile moves the
 * scan.
 */
#include "SpellScanner.h"

#include "ScanDocument.h"
#include "ScanText.h"
#include "WordStore.h"
#include "platform/UpperCase.h"

SpellScanner::SpellScanner(const WordStore &words, ScanDocument &document, Yield yield,
    StopRequested stopRequested, qint64 yieldSpacingMs)
    : m_words(words)
    , m_document(document)
    , m_yield(std::move(yield))
    , m_stopRequested(std::move(stopRequested))
    , m_yieldSpacingMs(yieldSpacingMs)
{
    m_sinceYield.start();
    m_open = m_document.reacquire();
    m_start = m_open ? m_document.selStart() : 0;
}

// An empty result means the end of the text, a stop request, no open document or an abort;
// aborted() tells the last one apart.
std::optional<ScanStop> SpellScanner::nextStop()
{
    if (m_atStop) {
        m_atStop = false;
        if ((m_open = m_document.reacquire())) {
            // m_start is not set here: yielded() takes it from this caret position.
            m_document.setSelStart(m_next);
        }
        if (!yielded()) {
            return std::nullopt;
        }
    }
    while (m_open && !m_stopRequested()) {
        const QString &text = m_document.text();
        if (m_start >= text.size()) {
            break;
        }
        const QStringView rest = QStringView(text).sliced(m_start);
        const qsizetype grown = grownLength(rest);
        const qsizetype trimmed = trimmedLength(rest.first(grown));
        const int next = m_start + int(grown);
        const QStringView selection = rest.first(trimmed);
        if (!isSkipped(selection)) {
            const QString shown = shownWord(selection).toString();
            const QString word = ansiUpper(shown);
            if (!isKnownWithoutLookup(word) && !m_words.IsKnownWord(word)) {
                m_document.select(m_start, int(trimmed));
                m_atStop = true;
                m_next = next;
                return ScanStop { m_start, int(trimmed), next, shown };
            }
        }
        m_start = next;
        // Yields are spaced by time rather than by word, so short pieces do not each cost a run of
        // the message loop.
        if (m_sinceYield.elapsed() >= m_yieldSpacingMs) {
            m_document.setSelStart(m_start);
            if (!yielded()) {
                return std::nullopt;
            }
        }
    }
    if (m_open) {
        m_document.setSelStart(m_start);
    }
    return std::nullopt;
}

void SpellScanner::change(const QString &typed)
{
    if (!m_document.reacquire()) {
        return;
    }
    const QString replaced = m_document.selText();
    QString replacement = typed;
    // The blank after the word stays, so exactly one separates it from the next word.
    if (replaced.endsWith(u' ')) {
        replacement += u' ';
    }
    m_document.setSelText(replacement);
    // Keeps the resume point behind the replaced word: "teh " changed to "then " grows from 4 to 5
    // characters, so a resume point of 10 becomes 11.
    m_next += int(replacement.size() - replaced.size());
}

bool SpellScanner::yielded()
{
    if (!m_yield()) {
        m_aborted = true;
        return false;
    }
    m_sinceYield.restart();
    // The active document may be another one by now; the scan then goes on from that one's caret.
    if ((m_open = m_document.reacquire())) {
        m_start = m_document.selStart();
    }
    return true;
}
