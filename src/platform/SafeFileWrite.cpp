#include "SafeFileWrite.h"

#include "FileDescriptor.h"
#include "FileLimits.h"
#include "InPlaceFileWrite.h"
#include "SigpipeHeld.h"
#include "WriteAll.h"

#include <QByteArrayList>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

namespace {
enum class Replaced { Done, Failed, CantKeepMetadata };

struct ReplaceOutcome
{
    Replaced result;
    int error;
};

QString describe(int error)
{
    return error == 0 ? QString() : qt_error_string(error);
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// 0, or the errno of the first attribute that can't be read or set.
int copyExtendedAttributes(const QByteArray &from, int to)
{
    const ssize_t listSize = ::listxattr(from.constData(), nullptr, 0);
    if (listSize < 0) {
        return errno == ENOTSUP ? 0 : errno;
    }
    QByteArray names(listSize, '\0');
    if (::listxattr(from.constData(), names.data(), size_t(names.size())) != listSize) {
        return errno != 0 ? errno : EAGAIN;
    }
    for (const QByteArray &name : names.split('\0')) {
        if (name.isEmpty()) {
            continue;
        }
        const ssize_t size = ::getxattr(from.constData(), name.constData(), nullptr, 0);
        if (size < 0) {
            return errno;
        }
        QByteArray value(size, '\0');
        if (::getxattr(from.constData(), name.constData(), value.data(), size_t(size)) != size) {
            return errno != 0 ? errno : EAGAIN;
        }
        if (::fsetxattr(to, name.constData(), value.constData(), size_t(size), 0) != 0) {
            return errno;
        }
    }
    return 0;
}

// Removes the temporary file unless it has been renamed into place.
class TemporaryName
{
public:
    explicit TemporaryName(QByteArray path)
        : m_path(std::move(path))
    {
    }
    ~TemporaryName()
    {
        if (!m_path.isEmpty()) {
            ::unlink(m_path.constData());
        }
    }
    TemporaryName(const TemporaryName &) = delete;
    TemporaryName &operator=(const TemporaryName &) = delete;
    void release() { m_path.clear(); }

private:
    QByteArray m_path;
};

// `old` is the file being replaced, or null for a new file.
ReplaceOutcome replaceFile(
    const QByteArray &target, const QByteArray &content, const struct stat *old)
{
    const Replaced cantReplace = old ? Replaced::CantKeepMetadata : Replaced::Failed;
    QByteArray tempPath = folderOf(target) + "/." + temporaryNameBase(target) + ".XXXXXX";
    FileDescriptor file(::mkostemp(tempPath.data(), O_CLOEXEC));
    if (!file.isOpen()) {
        return { cantReplace, errno };
    }
    TemporaryName temporary(tempPath);

    // Owner first: a user who can't give the file away writes it in place instead.
    if (old && ::fchown(file.get(), old->st_uid, old->st_gid) != 0) {
        return { Replaced::CantKeepMetadata, errno };
    }
    if (const int error = writeAllAt(file.get(), content, 0)) {
        return { Replaced::Failed, error };
    }
    // Attributes and mode after the data: writing drops set-user-ID bits and file capabilities.
    if (old) {
        if (const int error = copyExtendedAttributes(target, file.get())) {
            return { Replaced::CantKeepMetadata, error };
        }
        if (::fchmod(file.get(), old->st_mode & 07777) != 0) {
            return { Replaced::CantKeepMetadata, errno };
        }
    } else if (::fchmod(file.get(), 0666 & ~currentUmask()) != 0) {
        return { Replaced::Failed, errno };
    }
    if (::fsync(file.get()) != 0) {
        return { Replaced::Failed, errno };
    }
    if (const int error = file.close()) {
        return { Replaced::Failed, error };
    }
    if (::rename(tempPath.constData(), target.constData()) != 0) {
        return { cantReplace, errno };
    }
    temporary.release();
    return { Replaced::Done, 0 };
}

int writeSpecialFile(const QByteArray &target, const QByteArray &content)
{
    // Non-blocking, so that a FIFO with no reader fails at once instead of waiting for one.
    FileDescriptor file(::open(target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen()) {
        return errno;
    }
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags == -1 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) == -1) {
        return errno;
    }
    // A reader gone mid-write fails this save, not the program with every other document.
    SigpipeHeld held;
    const int error = writeAllAt(file.get(), content, -1);
    if (error == EPIPE) {
        held.writeFailed();
    }
    const int closeError = file.close();
    return error != 0 ? error : closeError;
}

// A link to a file that doesn't exist yet: the file is made where the link points, the link kept.
int writeThroughLink(const QByteArray &link, const QByteArray &content)
{
    FileDescriptor file(::open(link.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!file.isOpen()) {
        return errno;
    }
    if (const int error = writeAllAt(file.get(), content, 0)) {
        return error;
    }
    if (::fsync(file.get()) != 0) {
        return errno;
    }
    return file.close();
}
} // namespace

QString writeFileSafely(const QByteArray &path, const QByteArray &content)
{
    if (path.isEmpty()) {
        return describe(ENOENT);
    }
    QByteArray target = path;
    if (char *real = ::realpath(path.constData(), nullptr)) {
        target = real;
        std::free(real);
    }

    struct stat old
    {
    };
    if (::stat(target.constData(), &old) != 0) {
        if (errno != ENOENT) {
            return describe(errno);
        }
        struct stat link
        {
        };
        if (::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
            return describe(writeThroughLink(path, content));
        }
        return describe(replaceFile(target, content, nullptr).error);
    }
    if (S_ISDIR(old.st_mode)) {
        return describe(EISDIR);
    }
    if (!S_ISREG(old.st_mode)) {
        return describe(writeSpecialFile(target, content));
    }
    if (::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) {
        return describe(errno);
    }
    // A new file would leave the other names with the old text.
    if (old.st_nlink > 1) {
        return describe(writeInPlace(target, content));
    }
    const ReplaceOutcome replaced = replaceFile(target, content, &old);
    if (replaced.result == Replaced::CantKeepMetadata) {
        return describe(writeInPlace(target, content));
    }
    return describe(replaced.error);
}
