#include "RegularFileRead.h"

#include "FileDescriptor.h"
#include "FileLimits.h"

#include <QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <new>
#include <sys/stat.h>

namespace {
using Status = RegularFileBytes::Status;

qint64 lesserLimit(qint64 a, qint64 b)
{
    return a < 0 ? b : b < 0 ? a : qMin(a, b);
}

// Reads to the end, or one byte past `limit`. Throws std::bad_alloc when memory runs out.
Status readAll(int fd, qint64 reported, qint64 limit, QByteArray &bytes)
{
    const qint64 end = limit >= 0 ? limit + 1 : std::numeric_limits<qint64>::max();
    // The reported size is only a first guess: files in /proc report 0, others grow while read.
    // Without a limit it is not trusted with memory at all.
    if (limit >= 0) {
        bytes.reserve(qsizetype(qMin(reported, end)));
    }
    char probe[4096];
    while (bytes.size() < end) {
        // Into the room the bytes have; once it is full, a small read finds whether the file ends
        // there before they are given more.
        const qsizetype size = bytes.size();
        const qint64 room = bytes.capacity() - size;
        const qint64 want = qMin(room > 0 ? room : qint64(sizeof probe), end - size);
        if (room > 0) {
            bytes.resize(size + want);
        }
        char *into = room > 0 ? bytes.data() + size : probe;
        ssize_t count;
        do {
            count = ::read(fd, into, size_t(want));
        } while (count < 0 && errno == EINTR);
        if (room > 0) {
            bytes.resize(size + qMax<ssize_t>(count, 0));
        } else if (count > 0) {
            bytes.append(probe, count);
        }
        if (count <= 0) {
            return count < 0 ? Status::CantRead : Status::Read;
        }
    }
    return Status::Read;
}
} // namespace

RegularFileBytes readRegularFile(const QByteArray &path, qint64 maxBytes, qint64 memoryLimit)
{
    RegularFileBytes result;
    if (path.isEmpty()) {
        return result;
    }
    // Non-blocking, so that opening a FIFO doesn't wait for a writer before it can be refused.
    const FileDescriptor file(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info
    {
    };
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return result;
    }
    const bool memoryFirst = memoryLimit >= 0 && (maxBytes < 0 || memoryLimit < maxBytes);
    if (memoryFirst && info.st_size > memoryLimit) {
        result.status = Status::OutOfMemory;
        return result;
    }

    QByteArray bytes;
    try {
        result.status
            = readAll(file.get(), info.st_size, lesserLimit(maxBytes, memoryLimit), bytes);
    } catch (const std::bad_alloc &) {
        result.status = Status::OutOfMemory;
        return result;
    }
    if (result.status != Status::Read) {
        return result;
    }
    if (maxBytes >= 0 && bytes.size() > maxBytes) {
        bytes.truncate(qsizetype(maxBytes));
        result.status = Status::TooLarge;
    } else if (memoryLimit >= 0 && bytes.size() > memoryLimit) {
        result.status = Status::OutOfMemory;
        return result;
    }
    result.bytes = std::move(bytes);
    return result;
}
