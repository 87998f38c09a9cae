#pragma once

class frmNotePad;

// Searches the active document's editor for the search text, from the caret in the search
// direction, without regard to case; selects the occurrence found, else says that there is none.
// Does nothing while no document window is open.
void FindNextMatch();

// Edit > Find of doc: the Find dialog, shown or brought to the front, proposing doc's selected text
// or else the search text; the next search then starts at the caret itself.
void mnuSFind_Click(frmNotePad *doc);
// Edit > Find Next of doc: the last search again, or Edit > Find while there is no search text.
void mnuSFindNext_Click(frmNotePad *doc);

// A document's editor got the focus: an open Find dialog comes to the front, keeping the focus
// where it is.
void raiseFindDialog();
