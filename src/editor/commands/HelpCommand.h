#pragma once

// Help > Tarnwick Help (F1) of the frame and of every document window: the help file at its
// contents. It returns at once and works with or without document windows.
void showProgramHelp();
