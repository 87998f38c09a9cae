#pragma once

class frmMDI;
class frmNotePad;

// Wires the file commands of a window's menus (and of the frame's toolbar).
void connectFileCommands(frmMDI *frame);
void connectFileCommands(frmNotePad *doc);
