#pragma once

class frmMDI;
class frmNotePad;

// Wires the file commands of a window's menus (and of the frame's toolbar and start-up), and the
// question a document window asks before it closes.
void connectFileCommands(frmMDI *frame);
void connectFileCommands(frmNotePad *doc);
