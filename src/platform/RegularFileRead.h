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
    };

    Status status = Status::CantOpen;
    QByteArray bytes;
};

// `maxBytes` counts the bytes actually read, whatever size the file reports; -1 for no limit.
RegularFileBytes readRegularFile(const QByteArray &path, qint64 maxBytes = -1);
