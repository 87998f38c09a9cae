#pragma once

// Registers the compiled-in pictures and icons. They live in a static library, whose unreferenced
// resource data the linker would otherwise leave out; safe to call any number of times.
void initResources();
