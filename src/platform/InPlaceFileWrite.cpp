#include "InPlaceFileWrite.h"

#include "FileDescriptor.h"
#include "FileLimits.h"
#include "SafeFileWrite.h"
#include "SystemNames.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {
// Copies `size` bytes from the start of one file to the start of another.
int copyBytes(int from, int to, off_t size)
{
    QByteArray chunk;
    for (off_t offset = 0; offset < size;) {
        chunk.resize(qsizetype(qMin<off_t>(FileChunkBytes, size - offset)));
        const ssize_t count = ::pread(from, chunk.data(), size_t(chunk.size()), offset);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return count < 0 ? errno : EIO;
        }
        chunk.resize(count);
        if (const int error = writeAllAt(to, chunk, offset)) {
            return error;
        }
        offset += count;
    }
    return 0;
}

// The old bytes of a file being written in place, kept in the cache folder until it is synced.
class OldBytesCopy
{
public:
    OldBytesCopy() = default;
    OldBytesCopy(const OldBytesCopy &) = delete;
    OldBytesCopy &operator=(const OldBytesCopy &) = delete;
    ~OldBytesCopy() { discard(); }

    int make(const QByteArray &target, int source, off_t size)
    {
        const QString folder = interruptedSaveFolder();
        if (!QDir().mkpath(folder)) {
            return errno != 0 ? errno : EACCES;
        }
        m_path = toSystemName(folder) + '/' + temporaryNameBase(target) + ".XXXXXX";
        const int fd = ::mkostemp(m_path.data(), O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            m_path.clear();
            return error;
        }
        m_fd = fd;
        m_size = size;
        int error = copyBytes(source, m_fd, size);
        if (error == 0 && ::fsync(m_fd) != 0) {
            error = errno;
        }
        if (error != 0) {
            discard();
        }
        return error;
    }

    // Puts the old bytes back; 0 when the file holds them again.
    int restoreInto(int fd) const
    {
        if (const int error = copyBytes(m_fd, fd, m_size)) {
            return error;
        }
        if (::ftruncate(fd, m_size) != 0 || ::fsync(fd) != 0) {
            return errno;
        }
        return 0;
    }

    void discard()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
        if (!m_path.isEmpty()) {
            ::unlink(m_path.constData());
            m_path.clear();
        }
    }

    // Leaves the copy where it is, for the user.
    void keep()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
        m_path.clear();
    }

private:
    QByteArray m_path;
    int m_fd = -1;
    off_t m_size = 0;
};
} // namespace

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
        if (count <= 0) {
            return count < 0 ? errno : EIO;
        }
        written += count;
    }
    return 0;
}

int writeInPlace(const QByteArray &target, const QByteArray &content)
{
    FileDescriptor file(::open(target.constData(), O_RDWR | O_CLOEXEC));
    struct stat old
    {
    };
    if (!file.isOpen() || ::fstat(file.get(), &old) != 0) {
        return errno;
    }
    OldBytesCopy copy;
    if (const int error = copy.make(target, file.get(), old.st_size)) {
        return error;
    }
    if (!content.isEmpty()) {
        // Where the system can't reserve space the copy alone keeps the old bytes safe.
        const int error = ::posix_fallocate(file.get(), 0, off_t(content.size()));
        if (error != 0 && error != EOPNOTSUPP) {
            struct stat now
            {
            };
            if (::fstat(file.get(), &now) == 0 && now.st_size != old.st_size) {
                static_cast<void>(::ftruncate(file.get(), old.st_size));
            }
            return error;
        }
    }

    int error = writeAllAt(file.get(), content, 0);
    if (error == 0 && content.size() < old.st_size
        && ::ftruncate(file.get(), off_t(content.size())) != 0) {
        error = errno;
    }
    if (error == 0 && ::fsync(file.get()) != 0) {
        error = errno;
    }
    if (error != 0) {
        if (copy.restoreInto(file.get()) != 0) {
            copy.keep();
        }
        return error;
    }
    copy.discard();
    return file.close();
}
