#include "SavedFile.h"

#include "PrintErrors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

SavedFile::SavedFile(const QString &path)
{
    if (path.isEmpty()) {
        throw PrintFailure { PrintError::BadFileName };
    }
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) {
        throw PrintFailure { openFailureCode(path, errno) };
    }
    struct stat info
    {
    };
    if (::fstat(m_fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(m_fd);
        throw PrintFailure { PrintError::PermissionDenied };
    }
    if (!m_file.open(m_fd, QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        ::close(m_fd);
        throw PrintFailure { PrintError::DeviceIO };
    }
}

SavedFile::~SavedFile()
{
    m_file.close();
    ::close(m_fd);
}

QByteArray SavedFile::read(qint32 position, qint32 length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const ssize_t got = ::pread(
            m_fd, bytes.data() + done, size_t(length - done), off_t(position - 1) + off_t(done));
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
