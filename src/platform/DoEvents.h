#pragma once

// Lets the message loop run the events that are waiting, so other handlers run in between.
// Loops that yield at every small step stay fast: the events run at most once every few
// milliseconds, often enough for the windows to answer. Returns false once the program is ending;
// a long operation then stops.
bool doEvents();

// True once the program has begun to end.
bool isProgramEnding();
void setProgramEnding(bool ending);
