#pragma once

// Cut, Copy and Paste of the Edit menu, the toolbar and the HTML pop-up. They act on the active
// document's editor, also while the focus stands on a toolbar button or in a tool window; with no
// document window open they do nothing.

// The selected text onto the clipboard, then out of the editor.
void CutSelection();
// The selected text onto the clipboard.
void CopySelection();
// The clipboard's plain text in place of the selection; an empty clipboard deletes the selection.
void PasteClipboard();
