#pragma once

// Lets the message loop run the events that are waiting, so other handlers run in between.
// Returns false once the program is ending; a long operation then stops.
bool DoEvents();

// True once the program has begun to end.
bool ProgramEnding();
void setProgramEnding(bool ending);
