#pragma once

#include <QByteArray>

#include <sys/types.h>

// Writes all of `bytes` at `offset`, or at the file's position when `offset` is -1, going on after
// short writes. 0, or the errno of the failure.
int writeAllAt(int fd, const QByteArray &bytes, off_t offset);

// Rewrites the regular file at `target` in place, as writeFileSafely describes: the new size
// reserved, the old bytes copied to interruptedSaveFolder() and synced, the new bytes written and
// synced, then the copy removed. On a failure the old bytes are put back from the copy; a copy
// that can't be put back stays for the user. 0, or the errno of the failure.
int writeInPlace(const QByteArray &target, const QByteArray &content);
