#include "RegularFileRead.h"

#include "FileDescriptor.h"
#include "FileLimits.h"

#include <QtGlobal>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

RegularFileBytes readRegularFile(const QByteArray &path, qint64 maxBytes)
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

    QByteArray bytes;
    // The reported size is only a first guess: files in /proc report 0, others grow while read.
    const qint64 expected = maxBytes >= 0 ? qMin<qint64>(info.st_size, maxBytes) : info.st_size;
    bytes.reserve(qsizetype(expected));
    for (;;) {
        qint64 want = FileChunkBytes;
        if (maxBytes >= 0) {
            want = qMin(want, maxBytes + 1 - bytes.size());
        }
        const qsizetype size = bytes.size();
        bytes.resize(size + want);
        const ssize_t count = ::read(file.get(), bytes.data() + size, size_t(want));
        if (count < 0 && errno == EINTR) {
            bytes.resize(size);
            continue;
        }
        if (count < 0) {
            result.status = RegularFileBytes::Status::CantRead;
            return result;
        }
        bytes.resize(size + count);
        if (count == 0) {
            break;
        }
        if (maxBytes >= 0 && bytes.size() > maxBytes) {
            bytes.truncate(qsizetype(maxBytes));
            result.status = RegularFileBytes::Status::TooLarge;
            result.bytes = std::move(bytes);
            return result;
        }
    }
    result.status = RegularFileBytes::Status::Read;
    result.bytes = std::move(bytes);
    return result;
}
