#pragma once

#include "editor/windows/frmNotePad.h"

#include <QPointer>
#include <QtGlobal>

#include <vector>

// One document's record; both flags are -1 for true, 0 for false.
struct DocSlot
{
    qint16 Closed = 0;
    qint16 Changed = 0;
};

// The document windows by slot number, from 1 (entry 0 is never used). The tables grow by one slot
// when every slot is in use and never shrink; a closed slot is handed out again first.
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
    DocSlot &slot(int n) { return DocSlots.at(n); }
    const DocSlot &slot(int n) const { return DocSlots.at(n); }
    frmNotePad *window(int n) const;
    void setWindow(int n, frmNotePad *window);

private:
    std::vector<DocSlot> DocSlots;
    std::vector<QPointer<frmNotePad>> DocWindows;
};
