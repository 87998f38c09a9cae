#pragma once

#include <QByteArray>

// Rewrites the regular file at `target` in place, as writeFileSafely describes: a copy of the old
// bytes made in interruptedSaveFolder() and synced under its complete name, space for the new
// bytes reserved without changing the file's size, the new bytes written and synced, then the copy
// removed. The set-user-ID and set-group-ID bits and the file capability that the system takes
// away on writing are put back where the writer may. On a failure the old bytes are put back from
// the copy; a copy that can't be put back stays for the user. 0, or the errno of the failure.
int writeInPlace(const QByteArray &target, const QByteArray &content);
