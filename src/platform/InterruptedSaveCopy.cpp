/*
 * Holds a second copy of a file's old bytes on disk while the file itself is overwritten. make()
 * fills and syncs a temporary file, renames it to its complete name and leaves its descriptor
 * open, from which restoreInto() later reads. The caller then ends with discard(), which deletes
 * the copy, or keep(), which leaves it on disk; the destructor discards whatever was not kept.
 */
#include "InterruptedSaveCopy.h"

#include "FileDescriptor.h"
#include "FileLimits.h"
#include "InterruptedSaveFolder.h"
#include "SystemNames.h"
#include "WriteAll.h"

#include <QDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {
const QByteArray PartialSuffix = ".partial";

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
        // A count of 0 means the source ended before `size` bytes, so the short copy fails with
        // EIO instead of passing as whole.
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

bool exists(const QByteArray &path)
{
    struct stat info
    {
    };
    // An lstat failure other than ENOENT counts as taken, so a doubtful name is not renamed over.
    return ::lstat(path.constData(), &info) == 0 || errno != ENOENT;
}

QByteArray withoutPartialSuffix(const QByteArray &path)
{
    return path.left(path.size() - PartialSuffix.size());
}
} // namespace

int InterruptedSaveCopy::make(const QByteArray &target, int source, off_t size)
{
    const QString folder = interruptedSaveFolder();
    if (!QDir().mkpath(folder)) {
        return errno != 0 ? errno : EACCES;
    }
    // A name whose complete form is free too, so that renaming into it never replaces a copy an
    // earlier save left.
    for (;;) {
        m_path = toSystemName(folder) + '/' + temporaryNameBase(target) + ".XXXXXX" + PartialSuffix;
        const int fd = ::mkostemps(m_path.data(), int(PartialSuffix.size()), O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            m_path.clear();
            return error;
        }
        m_fd = fd;
        if (!exists(withoutPartialSuffix(m_path))) {
            break;
        }
        // Closes and deletes this partial file before the next try, which draws new random
        // characters.
        discard();
    }
    m_size = size;
    int error = copyBytes(source, m_fd, size);
    if (error == 0 && ::fsync(m_fd) != 0) {
        error = errno;
    }
    if (error == 0) {
        error = takeCompleteName();
    }
    if (error != 0) {
        discard();
    }
    return error;
}

int InterruptedSaveCopy::takeCompleteName()
{
    const QByteArray complete = withoutPartialSuffix(m_path);
    if (::rename(m_path.constData(), complete.constData()) != 0) {
        return errno;
    }
    // Set before the folder is synced, so that if the sync fails, discard() in make() unlinks the
    // file under its new name.
    m_path = complete;
    // The name must be on disk before the file is touched.
    const FileDescriptor folder(::open(
        toSystemName(interruptedSaveFolder()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen() || ::fsync(folder.get()) != 0) {
        return errno;
    }
    return 0;
}

int InterruptedSaveCopy::restoreInto(int fd) const
{
    if (const int error = copyBytes(m_fd, fd, m_size)) {
        return error;
    }
    // Removes new bytes past the old end: where 150 bytes went over 100, the last 50 are cut.
    return ::ftruncate(fd, m_size) != 0 ? errno : 0;
}

void InterruptedSaveCopy::discard()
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

void InterruptedSaveCopy::keep()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    // With the path cleared, the destructor's discard() finds nothing to unlink.
    m_path.clear();
}
