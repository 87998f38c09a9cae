#pragma once

#include "editor/rules/Document.h"
#include "editor/windows/frmNotePad.h"

#include <QPointer>

#include <deque>
#include <vector>

// The documents and their windows by slot number, from 1 (entry 0 is never used). The tables grow
// by one slot when every slot is in use and never shrink; a closed slot is handed out again first.
// A document stays where it is while the tables grow, so a window may keep it.
class DocumentTables
{
public:
    static constexpr int MaxSlots = 32767;

    DocumentTables();

    // Back to the single slot 1, all zero, as at start-up.
    void reset();
    // The lowest closed slot, now in use; else a new slot. 0 when all MaxSlots are in use.
    int TakeDocSlot();
    // -1 while some slot is in use, else 0.
    qint16 HasOpenDocs() const;

    int slotCount() const { return int(DocSlots.size()) - 1; }
    Document &document(int n) { return DocSlots.at(n); }
    const Document &document(int n) const { return DocSlots.at(n); }
    // Slot n's record with its flags as stored.
    DocSlot &slot(int n) { return DocSlots.at(n).m_slot; }
    const DocSlot &slot(int n) const { return DocSlots.at(n).m_slot; }
    frmNotePad *window(int n) const;
    void setWindow(int n, frmNotePad *window);

private:
    std::deque<Document> DocSlots;
    std::vector<QPointer<frmNotePad>> DocWindows;
};
