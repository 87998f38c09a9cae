#pragma once

class frmMDI;
class frmNotePad;

// Wires the edit commands of a window's menus (and of the frame's toolbar).
void connectEditCommands(frmMDI *frame);
void connectEditCommands(frmNotePad *doc);
