#pragma once

#include <QByteArray>
#include <QString>

#include <sys/resource.h>

// Writes a file (and the folders above it) for a test; returns its path.
QString writeTestFile(const QString &path, const QByteArray &bytes);
// The file's bytes, or an empty array when it can't be read.
QByteArray testFileBytes(const QString &path);
// Writes a file of `size` bytes that takes no room on the disk, all of it a hole; returns its path,
// or an empty string when the file system can't hold it.
QString sparseTestFile(const QString &path, qint64 size);
// One 30-byte workspace record: the 16-bit little-endian count, the text, zero bytes.
QByteArray workspaceRecord(const QByteArray &text);

// Files a reader must refuse, made in `folder`: "fifo"; "fifo with writer", into which its writer
// has put `written` and which it holds open while this lives; "zero" and "urandom", symbolic links
// to those devices.
class SpecialFiles
{
public:
    explicit SpecialFiles(const QString &folder, const QByteArray &written = "text");
    ~SpecialFiles();
    SpecialFiles(const SpecialFiles &) = delete;
    SpecialFiles &operator=(const SpecialFiles &) = delete;
    // Empty when every file was made, else what couldn't be.
    QString failure() const { return m_failure; }

private:
    int m_writer = -1;
    QString m_failure;
};

// While it lives, no file can grow beyond `bytes`: writes fail part way with EFBIG, also for root.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved {};
    void (*m_oldHandler)(int) = nullptr;
};

// While it lives, the process may take at most `headroom` bytes of address space more than it has
// now: a larger allocation fails as it does when memory runs out, and no test can eat the machine.
// Not under AddressSanitizer, which can't run so (ok() is false).
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(rlim_t headroom);
    ~AddressSpaceLimit();
    AddressSpaceLimit(const AddressSpaceLimit &) = delete;
    AddressSpaceLimit &operator=(const AddressSpaceLimit &) = delete;
    bool ok() const { return m_ok; }

private:
    rlimit m_saved {};
    bool m_ok = false;
};
