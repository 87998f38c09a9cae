#pragma once

#include <QtGlobal>

// Bytes of memory the system can still give the program without swapping ("MemAvailable" in
// /proc/meminfo), or -1 when it doesn't say.
qint64 availableMemoryBytes();
