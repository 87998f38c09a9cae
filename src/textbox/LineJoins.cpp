#include "LineJoins.h"

#include "LongLines.h"

#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

const int JoinedProperty = QTextFormat::UserProperty + 0x4A4E;
// Set on a document once it has had a join: the others need no search for joins.
const char *const HasHadJoins = "hasHadJoins";

// How far back a cut looks for a blank.
constexpr int BlankReach = 200;
// Characters after a cut that tell whether it falls between two characters as the user sees them.
constexpr int GraphemeLookAhead = 8;

bool looksAtTheWholeLine(QChar c)
{
    return isRightToLeft(c) || c == QLatin1Char('\t');
}

// Where the piece of `line` from `from` (a boundary between characters) ends: short of the
// line's end, or at it when the rest is one character as the user sees it.
int pieceEnd(QStringView line, int from)
{
    const int limit = from + PieceLength;
    for (int at = limit; at > limit - BlankReach; --at) {
        if (line.at(at - 1).isSpace()) {
            return at;
        }
    }
    // The finder goes through all the text it is given: this piece and a few characters after it,
    // not the whole line for every cut.
    const int end = qMin(int(line.size()), limit + GraphemeLookAhead);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line.data() + from, end - from);
    graphemes.setPosition(PieceLength);
    if (graphemes.isAtBoundary()) {
        return limit;
    }
    const qsizetype before = graphemes.toPreviousBoundary();
    if (before > 0) {
        return from + int(before);
    }
    // One character longer than a piece: the piece holds it whole.
    QTextBoundaryFinder rest(QTextBoundaryFinder::Grapheme, line.data() + from, line.size() - from);
    rest.setPosition(PieceLength);
    return from + int(rest.toNextBoundary());
}

// The offsets in `line` (a line's text, without its end) where it is cut into pieces, ascending.
QList<int> cutsOfLine(QStringView line)
{
    QList<int> cuts;
    if (line.size() <= PieceLength
        || std::any_of(line.cbegin(), line.cend(), looksAtTheWholeLine)) {
        return cuts;
    }
    for (int from = 0; line.size() - from > PieceLength;) {
        from = pieceEnd(line, from);
        if (from >= line.size()) {
            break;
        }
        cuts.append(from);
    }
    return cuts;
}

// The Qt positions `block` is cut at into pieces.
QList<int> cutsOf(const QTextBlock &block)
{
    QList<int> cuts;
    if (block.length() - 1 <= PieceLength) {
        return cuts;
    }
    for (int cut : cutsOfLine(block.text())) {
        cuts.append(block.position() + cut);
    }
    return cuts;
}

} // namespace

void insertJoins(QTextCursor &cursor, const QList<int> &positions)
{
    if (positions.isEmpty()) {
        return;
    }
    cursor.document()->setProperty(HasHadJoins, true);
    cursor.beginEditBlock();
    // From the end, so that the positions before stay where they were.
    for (auto at = positions.crbegin(); at != positions.crend(); ++at) {
        cursor.setPosition(*at);
        QTextBlockFormat format = cursor.blockFormat();
        format.setProperty(JoinedProperty, true);
        // The piece keeps the characters' own formats: they may carry reserved characters.
        cursor.insertBlock(format, cursor.block().charFormat());
    }
    cursor.endEditBlock();
}

QTextBlockFormat lineEndFormat(QTextBlockFormat format)
{
    format.clearProperty(JoinedProperty);
    return format;
}

bool isJoined(const QTextBlock &block)
{
    // The first block has no break before it, whatever mark an edit may have left on it.
    return block.blockFormat().boolProperty(JoinedProperty) && block.previous().isValid();
}

namespace {

void setJoined(const QTextBlock &block, bool joined)
{
    // By the mark itself: one left on the first block would go to a block put in before it.
    if (block.blockFormat().boolProperty(JoinedProperty) == joined) {
        return;
    }
    QTextBlockFormat format = block.blockFormat();
    if (joined) {
        format.setProperty(JoinedProperty, true);
    } else {
        format.clearProperty(JoinedProperty);
    }
    QTextCursor(block).setBlockFormat(format);
}

} // namespace

void cutIntoPieces(QTextCursor &cursor, const QList<QTextBlock> &blocks)
{
    QList<int> cuts;
    for (const QTextBlock &block : blocks) {
        cuts.append(cutsOf(block));
    }
    insertJoins(cursor, cuts);
}

QList<int> cutLongLines(QString &qtText)
{
    QList<int> cuts;
    for (qsizetype start = 0; start <= qtText.size();) {
        qsizetype end = qtText.indexOf(QLatin1Char('\n'), start);
        if (end < 0) {
            end = qtText.size();
        }
        for (int cut : cutsOfLine(QStringView(qtText).sliced(start, end - start))) {
            cuts.append(int(start) + cut);
        }
        start = end + 1;
    }
    if (cuts.isEmpty()) {
        return cuts;
    }
    QString cutText;
    cutText.reserve(qtText.size() + cuts.size());
    qsizetype from = 0;
    for (int cut : std::as_const(cuts)) {
        cutText.append(QStringView(qtText).sliced(from, cut - from));
        cutText.append(QLatin1Char('\n'));
        from = cut;
    }
    cutText.append(QStringView(qtText).sliced(from));
    qtText = cutText;
    return cuts;
}

void joinCuts(QTextDocument *document, const QList<int> &cuts)
{
    if (cuts.isEmpty()) {
        return;
    }
    document->setProperty(HasHadJoins, true);
    const bool undoable = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    // One edit: Qt lays the pieces out once, after all of them are marked.
    cursor.beginEditBlock();
    for (int i = 0; i < cuts.size(); ++i) {
        // Each break put in before moves the text after it on by one.
        setJoined(document->findBlock(cuts.at(i) + i + 1), true);
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undoable);
}

void mendJoins(QTextCursor &cursor, int from, int to, bool wasJoined)
{
    QTextDocument *document = cursor.document();
    const QTextBlock first = document->findBlock(from);
    setJoined(first, wasJoined);
    // The breaks put in are line ends.
    for (QTextBlock block = first.next(); block.isValid() && block.position() <= to;
         block = block.next()) {
        setJoined(block, false);
    }
}

void JoinIndex::changed(const QTextDocument *document, int from, int charsAdded)
{
    const int blocks = document->blockCount();
    const int shift = blocks - m_blockCount;
    m_blockCount = blocks;
    if (!document->property(HasHadJoins).toBool()) {
        m_joined.clear();
        return;
    }
    const QTextBlock first = document->findBlock(from);
    QTextBlock last = document->findBlock(from + charsAdded);
    if (!last.isValid()) {
        last = document->lastBlock();
    }
    const int firstNumber = first.isValid() ? first.blockNumber() : 0;
    const int lastNumber = last.blockNumber();
    std::vector<int> found;
    int number = firstNumber;
    for (QTextBlock block = document->findBlockByNumber(firstNumber);
         block.isValid() && number <= lastNumber; block = block.next(), ++number) {
        if (isJoined(block)) {
            found.push_back(number);
        }
    }
    // The changed blocks were numbered up to lastNumber - shift before the change.
    const auto begin = std::lower_bound(m_joined.begin(), m_joined.end(), firstNumber);
    const auto end = std::upper_bound(begin, m_joined.end(), lastNumber - shift);
    for (auto after = end; after != m_joined.end(); ++after) {
        *after += shift;
    }
    m_joined.insert(m_joined.erase(begin, end), found.begin(), found.end());
}

int JoinIndex::joinsBefore(int blockNumber) const
{
    // A joined block counts its own join: the break before it.
    return int(std::upper_bound(m_joined.begin(), m_joined.end(), blockNumber) - m_joined.begin());
}
