#include "InPlaceFileWrite.h"

#include "FileDescriptor.h"
#include "InterruptedSaveCopy.h"
#include "WriteAll.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {
const char *const CapabilityAttribute = "security.capability";

// What the system takes from a file as it is written: the set-user-ID and set-group-ID bits when
// the writer has no privilege to keep them, and a file capability whoever writes. Taken before
// the write and put back afterwards where the writer may: the mode by the owner, the capability
// with the right to set capabilities. What can't be put back stays lost; the save still holds.
class DroppedOnWrite
{
public:
    DroppedOnWrite(int fd, mode_t mode)
        : m_mode(mode & 07777)
    {
        const ssize_t size = ::fgetxattr(fd, CapabilityAttribute, nullptr, 0);
        if (size > 0) {
            m_capability.resize(size);
            if (::fgetxattr(fd, CapabilityAttribute, m_capability.data(), size_t(size)) != size) {
                m_capability.clear();
            }
        }
    }

    void restore(int fd) const
    {
        struct stat now
        {
        };
        if (::fstat(fd, &now) == 0 && (now.st_mode & 07777) != m_mode) {
            static_cast<void>(::fchmod(fd, m_mode));
        }
        if (!m_capability.isEmpty() && ::fgetxattr(fd, CapabilityAttribute, nullptr, 0) < 0) {
            static_cast<void>(::fsetxattr(
                fd, CapabilityAttribute, m_capability.constData(), size_t(m_capability.size()), 0));
        }
    }

private:
    mode_t m_mode;
    QByteArray m_capability;
};

// Claims the blocks for `newSize` bytes, so that a full disk fails the save before an old byte is
// overwritten. The file's size stays: it grows only as the new bytes go in. Where the system
// can't reserve space the copy alone keeps the old bytes safe.
int reserveSpace(int fd, off_t oldSize, off_t newSize)
{
    if (newSize == 0 || ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, newSize) == 0) {
        return 0;
    }
    const int error = errno;
    if (error == EOPNOTSUPP) {
        return 0;
    }
    // Gives back the blocks reserved past the end before the failure.
    static_cast<void>(::ftruncate(fd, oldSize));
    return error;
}
} // namespace

int writeInPlace(const QByteArray &target, const QByteArray &content)
{
    FileDescriptor file(::open(target.constData(), O_RDWR | O_CLOEXEC));
    struct stat old
    {
    };
    if (!file.isOpen() || ::fstat(file.get(), &old) != 0) {
        return errno;
    }
    const DroppedOnWrite dropped(file.get(), old.st_mode);
    InterruptedSaveCopy copy;
    if (const int error = copy.make(target, file.get(), old.st_size)) {
        return error;
    }
    if (const int error = reserveSpace(file.get(), old.st_size, off_t(content.size()))) {
        dropped.restore(file.get());
        return error;
    }

    int error = writeAllAt(file.get(), content, 0);
    if (error == 0 && content.size() < old.st_size
        && ::ftruncate(file.get(), off_t(content.size())) != 0) {
        error = errno;
    }
    if (error == 0) {
        dropped.restore(file.get());
        if (::fsync(file.get()) != 0) {
            error = errno;
        }
    }
    if (error != 0) {
        const int restoreError = copy.restoreInto(file.get());
        dropped.restore(file.get());
        if (restoreError != 0 || ::fsync(file.get()) != 0) {
            copy.keep();
        }
        return error;
    }
    copy.discard();
    return file.close();
}
