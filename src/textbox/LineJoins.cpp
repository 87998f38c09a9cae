#include "LineJoins.h"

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

bool looksAtTheWholeLine(QChar c)
{
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirRLI:
        return true;
    default:
        return c == QLatin1Char('\t');
    }
}

// Where the piece of `line` from `from` ends, short of its end.
int pieceEnd(const QString &line, int from)
{
    const int limit = from + PieceLength;
    for (int at = limit; at > limit - BlankReach; --at) {
        if (line.at(at - 1).isSpace()) {
            return at;
        }
    }
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
    graphemes.setPosition(limit);
    return graphemes.isAtBoundary() ? limit : int(graphemes.toPreviousBoundary());
}

// Puts joins at the Qt positions `positions` (ascending, in the document as it is) through
// `cursor`, as one edit: Qt lays the blocks out once, after all the joins went in.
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

// The same outside the undo history.
void putJoins(QTextDocument *document, const QList<int> &positions)
{
    const bool undoable = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    insertJoins(cursor, positions);
    document->setUndoRedoEnabled(undoable);
}

// The Qt positions `block` is cut at into pieces; none when its look depends on the whole line.
QList<int> cutsOf(const QTextBlock &block)
{
    QList<int> cuts;
    if (block.length() - 1 <= PieceLength) {
        return cuts;
    }
    const QString line = block.text();
    if (std::any_of(line.cbegin(), line.cend(), looksAtTheWholeLine)) {
        return cuts;
    }
    for (int from = 0; line.size() - from > PieceLength;) {
        from = pieceEnd(line, from);
        cuts.append(block.position() + from);
    }
    return cuts;
}

} // namespace

bool isJoined(const QTextBlock &block)
{
    return block.blockFormat().boolProperty(JoinedProperty);
}

void splitPiece(QTextDocument *document, int position)
{
    putJoins(document, { position });
}

namespace {

void setJoined(const QTextBlock &block, bool joined)
{
    if (isJoined(block) == joined) {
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

void cutLongLines(QTextDocument *document)
{
    QList<int> cuts;
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        cuts.append(cutsOf(block));
    }
    putJoins(document, cuts);
}

void cutIntoPieces(QTextCursor &cursor, const QList<QTextBlock> &blocks)
{
    QList<int> cuts;
    for (const QTextBlock &block : blocks) {
        cuts.append(cutsOf(block));
    }
    insertJoins(cursor, cuts);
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

void JoinIndex::refresh(const QTextDocument *document) const
{
    if (!m_stale) {
        return;
    }
    m_joined.clear();
    m_stale = false;
    if (!document->property(HasHadJoins).toBool()) {
        return;
    }
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        if (isJoined(block)) {
            m_joined.push_back(block.blockNumber());
        }
    }
}

int JoinIndex::joinsBefore(const QTextDocument *document, int blockNumber) const
{
    refresh(document);
    // A joined block counts its own join: the break before it.
    return int(std::upper_bound(m_joined.begin(), m_joined.end(), blockNumber) - m_joined.begin());
}

int JoinIndex::count(const QTextDocument *document) const
{
    refresh(document);
    return int(m_joined.size());
}

int JoinIndex::joinedBlock(const QTextDocument *document, int index) const
{
    refresh(document);
    return m_joined.at(index);
}
