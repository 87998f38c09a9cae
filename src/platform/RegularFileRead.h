#pragma once

#include <QByteArray>

// Reads a whole file, only when it is a regular file: a device, FIFO or socket is refused at once,
// as a file that can't be opened, so nothing waits for a writer or reads without end.
struct RegularFileBytes
{
    enum class Status {
        Read,
        CantOpen, // missing, not permitted, a folder, not a regular file
        CantRead, // opened, but reading it failed
        TooLarge, // more bytes than the limit; `bytes` holds the first ones up to it
        OutOfMemory, // more bytes than can be held; `bytes` is empty
    };

    Status status = Status::CantOpen;
    QByteArray bytes;
};

// `maxBytes` counts the bytes actually read, whatever size the file reports; -1 for no limit.
// `memoryLimit` is the most bytes that can be held: a file that reports more (where `maxBytes`
// doesn't come first) is refused before anything is read, one that turns out longer as soon as it
// passes the limit, and so is a read the system has no memory for; -1 for no limit.
RegularFileBytes readRegularFile(
    const QByteArray &path, qint64 maxBytes = -1, qint64 memoryLimit = -1);
