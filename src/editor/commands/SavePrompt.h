#pragma once

class frmNotePad;

// The question a changed document window asks before it closes. True lets the window close: the
// document was unchanged, the user answered No, or Yes saved it. Cancel, and a Yes whose save
// didn't happen (the Save As box cancelled, the write failed), keep the window open and changed.
bool savePrompt(frmNotePad *doc);
