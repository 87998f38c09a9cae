#pragma once

class frmMDI;

// Wires the printing commands: plain printing, booklets and Print Setup.
void connectPrintCommands(frmMDI *frame);
