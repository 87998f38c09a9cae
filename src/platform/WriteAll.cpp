/*
 * Writes in pieces of at most FileChunkBytes, moving on by what each call took and repeating
 * interrupted ones.
 */
#include "WriteAll.h"

#include "FileLimits.h"

#include <cerrno>
#include <unistd.h>

int writeAllAt(int fd, const QByteArray &bytes, off_t offset)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const size_t want = size_t(qMin<qint64>(FileChunkBytes, bytes.size() - written));
        const char *from = bytes.constData() + written;
        const ssize_t count
            = offset < 0 ? ::write(fd, from, want) : ::pwrite(fd, from, want, offset + written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // A count of 0 sets no errno, and trying again might never end, so it is reported as EIO.
        if (count <= 0) {
            return count < 0 ? errno : EIO;
        }
        written += count;
    }
    return 0;
}
