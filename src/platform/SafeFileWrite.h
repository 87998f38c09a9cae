#pragma once

// A write in place leaves its copy in interruptedSaveFolder(), where the caller may look for it.
#include "InterruptedSaveFolder.h"

#include <QByteArray>
#include <QString>

// Writes `content` as the whole of the file at `path` (the system's bytes of the name) so that a
// failure leaves the old file whole. A regular file is replaced by a temporary file beside it that
// takes the old file's owner, group, extended attributes and mode bits and is renamed over it.
// Where that can't be done (the folder can't hold the temporary file or refuses the rename, the
// file has more than one hard link, its owner, group or attributes can't be given to a new file)
// the file is written in place (writeInPlace): a complete copy of the old bytes is kept in
// interruptedSaveFolder() until the new ones are synced, the file's size changes only as the new
// bytes are written, and a failed write puts the old bytes back.
// Devices and FIFOs are written as they are, never replaced; a FIFO with no reader fails at once.
// Symbolic links are followed, also to a file not made yet, which is made where the link points.
// Returns the system's description of a failure, or "" on success.
QString writeFileSafely(const QByteArray &path, const QByteArray &content);
