#pragma once

// Hands memory freed by the program back to the system soon, once the events now waiting have run
// (a closed window's children go only after its own destructor). The C library keeps freed heap
// pages otherwise, so closing a large document would not lower the program's resident size.
// Several calls before that moment give back once.
void returnFreedMemorySoon();
