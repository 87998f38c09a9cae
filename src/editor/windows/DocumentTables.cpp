/*
 * Keeps documents and window pointers in two containers of equal length, indexed by slot number,
 * and grows both together. The Closed flag in a document's slot decides whether the number can be
 * handed out again.
 */
#include "editor/windows/DocumentTables.h"

#include "editor/windows/frmNotePad.h"

DocumentTables::DocumentTables()
{
    reset();
}

void DocumentTables::reset()
{
    // Replaces the stored documents, so references taken before a reset are no longer valid.
    DocSlots.assign(2, Document {});
    DocWindows.assign(2, nullptr);
}

int DocumentTables::TakeDocSlot()
{
    for (int i = 1; i <= slotCount(); ++i) {
        if (slot(i).Closed != 0) {
            slot(i).Closed = 0;
            return i;
        }
    }
    if (slotCount() >= MaxSlots) {
        return 0;
    }
    DocSlots.emplace_back();
    DocWindows.push_back(nullptr);
    // Entry 0 isn't counted, so the count after growing is the new slot's own number.
    return slotCount();
}

qint16 DocumentTables::HasOpenDocs() const
{
    for (int i = 1; i <= slotCount(); ++i) {
        if (slot(i).Closed != -1) {
            return -1;
        }
    }
    return 0;
}

frmNotePad *DocumentTables::window(int n) const
{
    return DocWindows.at(n).data();
}

void DocumentTables::setWindow(int n, frmNotePad *window)
{
    DocWindows.at(n) = window;
}
