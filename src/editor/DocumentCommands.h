#pragma once

#include <QtGlobal>

// The document helpers every command may call; they act on the one frame.
int TakeDocSlot();
qint16 HasOpenDocs();
// File > New: a new empty document window captioned "Untitled:" and its slot number.
void CreateUntitledDoc();
