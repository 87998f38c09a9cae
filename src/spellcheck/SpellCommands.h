#pragma once

class frmMDI;

// Wires the spell checker: its window, loaded at start-up, and Tools > Spell Check.
void connectSpellCommands(frmMDI *frame);
