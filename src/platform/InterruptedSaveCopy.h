#pragma once

#include <QByteArray>

#include <sys/types.h>

// The old bytes of a file being written in place, kept in interruptedSaveFolder() until the new
// ones are synced. While it is being made its name ends in ".partial"; it takes its own name
// (the file's name and six characters) only once all of it is synced, so a copy under such a name
// always holds the whole old file.
class InterruptedSaveCopy
{
public:
    InterruptedSaveCopy() = default;
    InterruptedSaveCopy(const InterruptedSaveCopy &) = delete;
    InterruptedSaveCopy &operator=(const InterruptedSaveCopy &) = delete;
    ~InterruptedSaveCopy() { discard(); }

    // Copies the first `size` bytes of `source`, the file at `target`. 0, or the errno of the
    // failure, which leaves no copy behind.
    int make(const QByteArray &target, int source, off_t size);
    // Writes the old bytes back over `fd` and cuts it to their length; the caller syncs it.
    int restoreInto(int fd) const;
    void discard();
    // Leaves the copy where it is, for the user.
    void keep();

private:
    int takeCompleteName();

    QByteArray m_path;
    int m_fd = -1;
    off_t m_size = 0;
};
