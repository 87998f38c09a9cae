#pragma once

#include <QByteArray>

// Files are read and written this many bytes at a time.
constexpr qint64 FileChunkBytes = 1 << 20;

// The last name of `path`, cut to 200 bytes so that a temporary name made from it stays within
// the system's 255.
inline QByteArray temporaryNameBase(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1).left(200);
}
