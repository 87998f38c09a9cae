#pragma once

#include <QString>

class frmNotePad;

// The document helpers every command may call; they act on the commands' host.
int TakeDocSlot();
qint16 HasOpenDocs();
// What New and the New HTML Document dialog share, in this order: take a slot, create its window
// (which shows it), caption it with captionOf(slot), put in the text unless it is empty, then move
// the focus to New while the toolbar shows and show the document buttons. nullptr when no slot.
frmNotePad *createNewDoc(QString (*captionOf)(int slot), const QString &text = QString());
// File > New: a new empty document window captioned "Untitled:" and its slot number.
void CreateUntitledDoc();
