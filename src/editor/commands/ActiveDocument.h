#pragma once

class frmNotePad;
class RichTextBox;

// The frame's active document window: the last active one while a tool window or the toolbar has
// the focus; nullptr when no document window is open. Look it up again after every yield.
frmNotePad *activeDocumentWindow();
// The active document's editor Text1, or nullptr.
RichTextBox *activeEditor();
