#pragma once

class frmNotePad;

// Options > Font > Select Font of doc: the Font box with the values it last held (in any window);
// once confirmed, its font goes to doc's editor and "Select Font" alone is marked. Cancel changes
// nothing.
void selectFont(frmNotePad *doc);
// Options > Font > System Font of doc: the editor's font named "System", not bold, its size and
// italic kept; "System Font" alone is marked.
void useSystemFont(frmNotePad *doc);

// The Font box's flag that lists the screen fonts.
constexpr int cdlCFScreenFonts = 1;
