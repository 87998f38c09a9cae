/*
 * Opens a file through a descriptor and offers it both as a QFile and through reads at a given
 * position. The constructor either leaves both ready or throws PrintFailure.
 */
#include "SavedFile.h"

#include "PrintErrors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int openForReading(const QString &path)
{
    if (path.isEmpty()) {
        throw PrintFailure { PrintError::BadFileName };
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw PrintFailure { openFailureCode(path, errno) };
    }
    return fd;
}

} // namespace

SavedFile::SavedFile(const QString &path)
    : m_fd(openForReading(path))
{
    struct stat info
    {
    };
    // Opening a directory read-only succeeds, so it has to be refused here.
    if (::fstat(m_fd.get(), &info) != 0 || S_ISDIR(info.st_mode)) {
        throw PrintFailure { PrintError::PermissionDenied };
    }
    // A QFile opened on a descriptor does not close it by default; m_fd stays the owner.
    if (!m_file.open(m_fd.get(), QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        throw PrintFailure { PrintError::DeviceIO };
    }
}

QByteArray SavedFile::read(qint32 position, qint32 length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        // pread leaves the file offset alone, so the QFile's place is not disturbed. Position 1 is
        // offset 0; after a short read of 4 bytes the next one starts at offset 4.
        const ssize_t got = ::pread(m_fd.get(), bytes.data() + done, size_t(length - done),
            off_t(position - 1) + off_t(done));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw PrintFailure { ioFailureCode(errno) };
        }
        if (got == 0) {
            break;
        }
        done += got;
    }
    bytes.truncate(int(done));
    return bytes;
}
