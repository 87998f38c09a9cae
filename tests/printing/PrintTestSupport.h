#pragma once

#include "printing/BookletJob.h"
#include "printing/PrintErrors.h"
#include "printing/PrinterChannel.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The number of files this process holds open, to see that a job released its own.
inline int openFileCount()
{
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                   .size());
}

// True while this process holds the file open.
inline bool holdsOpen(const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd :
        fds.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() == target) {
            return true;
        }
    }
    return false;
}

// A channel keeping what it was sent, pass by pass. failAt counts writes from 1: that write fails
// with failCode (once, or every time from then on), and onWrite runs before each write.
class MemoryChannel : public PrinterChannel
{
public:
    void write(const QByteArray &bytes) override
    {
        ++writes;
        if (onWrite) {
            onWrite(writes);
        }
        if (failAt > 0 && (writes == failAt || (failForever && writes > failAt))) {
            throw PrintFailure { failCode };
        }
        bytes_ += bytes;
        passes.last() += bytes;
    }
    void endPass() override
    {
        ++passEnds;
        passes.append(QByteArray());
    }
    void close() override { ++closes; }

    QByteArray bytes_;
    QList<QByteArray> passes { QByteArray() };
    int writes = 0;
    int passEnds = 0;
    int closes = 0;
    int failAt = 0;
    bool failForever = false;
    int failCode = PrintError::DeviceIO;
    std::function<void(int)> onWrite;
};

// A channel that forwards to a MemoryChannel it does not own, so a test keeps what was sent.
class ForwardingChannel : public PrinterChannel
{
public:
    explicit ForwardingChannel(MemoryChannel &target)
        : m_target(target)
    {
    }
    void write(const QByteArray &bytes) override { m_target.write(bytes); }
    void endPass() override { m_target.endPass(); }
    void close() override { m_target.close(); }

private:
    MemoryChannel &m_target;
};

// The job's dialog as a test sees it: the statuses shown, the settings the headers take, the
// job's end.
class RecordingHost : public BookletHost
{
public:
    void showStatus(const QString &text) override { statuses.append(text); }
    HeaderSettings headerSettings() override { return settings; }
    void jobEnded() override { ++ended; }

    HeaderSettings settings { QStringLiteral("book"), true, true };
    QStringList statuses;
    int ended = 0;
};
