#pragma once

// Edit > Delete on the control that has the keyboard focus: the selection, or else the character
// after the caret, a CR LF line end both at once. At the end of the text, and on a control without
// a text selection (a toolbar button), it does nothing.
void deleteAtFocus();

// Edit > Select All: the whole text of the active document's editor.
void selectAllText();
