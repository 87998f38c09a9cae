#pragma once

#include "editor/rules/DocumentEncoding.h"

#include <QString>
#include <QtGlobal>

// A slot's record as the document tables keep it; both flags are -1 for true, 0 for false.
struct DocSlot
{
    qint16 Closed = 0;
    qint16 Changed = 0;
};

// One document: its slot's flags, which outlive the slot's windows, and the caption and file of
// the window shown in the slot now.
class Document
{
public:
    // A window made in the slot starts afresh: the design caption "Untitled" and no file. The
    // flags carry over; every creator sets Changed itself.
    void startWindow();

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }

    // The real path of the document's file, which the caption shows upper-cased, and how its bytes
    // map to text. The path is empty while the document has no file.
    const QString &path() const { return m_path; }
    DocumentEncoding encoding() const { return m_encoding; }
    void setFile(const QString &path, DocumentEncoding encoding);

    // No file yet: the caption begins with "Untitled".
    bool hasNoFile() const;
    // The caption ends in "TML" or "HTM".
    bool isHtml() const;
    // The path Save writes a document with a file to: its real path, or the caption for a window
    // given no path of its own.
    QString writePath() const;

    // The slot is in use: its window has not closed.
    bool isOpen() const { return m_slot.Closed == 0; }
    void markClosed() { m_slot.Closed = -1; }
    // The text changed since it was loaded, created or last saved.
    bool isChanged() const { return m_slot.Changed != 0; }
    void markChanged() { m_slot.Changed = -1; }
    void markUnchanged() { m_slot.Changed = 0; }

private:
    friend class DocumentTables;

    DocSlot m_slot;
    QString m_caption = QStringLiteral("Untitled");
    QString m_path;
    DocumentEncoding m_encoding = DocumentEncoding::Utf8;
};
