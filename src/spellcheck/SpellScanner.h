#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <optional>

class ScanDocument;
class WordStore;

// A word the list lacks, where the scan stands with the word selected.
struct ScanStop
{
    int start = 0; // the word's first character
    int length
        = 0; // the selection: the word with what follows it, less the trimmed line end and marks
    int next = 0; // where the word after it starts
    QString shown; // the word as the text box shows it, in the document's own case
};

// The spell checker's walk through a document, word by word from its caret to its end, stopping at
// every word the list lacks. Now and then it yields; before each yield the caret is moved to where
// the walk stands, and after it the walk takes up the document open then at its caret, which the
// user may have moved.
class SpellScanner
{
public:
    // Lets the message loop run; false when the scan must end at once (the program ends, the
    // window is gone).
    using Yield = std::function<bool()>;
    // True once the user asked the scan to end at its next step.
    using StopRequested = std::function<bool()>;

    // Between yields the walk runs on over known words for this long. Nothing but the scan can
    // touch the document until the message loop runs.
    static constexpr qint64 YieldSpacingMs = 5;

    // Takes up the document at its caret. The store is read at every word, so words filed while
    // the scan waits count from the next word on.
    SpellScanner(const WordStore &words, ScanDocument &document, Yield yield,
        StopRequested stopRequested, qint64 yieldSpacingMs = YieldSpacingMs);

    // On to the next word the list lacks, which it selects. After a stop it first moves the caret
    // to the word after it and yields. Nothing at the end of the text, once a stop is requested or
    // no document is open (the caret then stands where the walk ended), or when a yield ended the
    // scan (see aborted()).
    std::optional<ScanStop> nextStop();
    // At a stop: the selection, whatever it is by now, replaced by `typed` with the blank that
    // ended it kept, so that the walk goes on with the word that followed.
    void change(const QString &typed);
    bool aborted() const { return m_aborted; }

private:
    bool yielded();

    const WordStore &m_words;
    ScanDocument &m_document;
    Yield m_yield;
    StopRequested m_stopRequested;
    qint64 m_yieldSpacingMs;
    QElapsedTimer m_sinceYield;
    bool m_open = false;
    bool m_atStop = false;
    bool m_aborted = false;
    int m_start = 0;
    int m_next = 0;
};
