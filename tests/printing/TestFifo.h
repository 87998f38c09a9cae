#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

// A FIFO standing for a printer port, its read end opened when the test says. Should an open for
// writing wait for a reader, a guard thread opens the read end at the deadline, so the test fails
// (rescued()) instead of hanging.
class TestFifo
{
public:
    explicit TestFifo(
        const QString &path, std::chrono::milliseconds deadline = std::chrono::seconds(10))
        : m_path(path)
    {
        m_made = mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        m_guard = std::thread([this, deadline] {
            std::unique_lock<std::mutex> lock(m_mutex);
            // Only an open still waiting is rescued: a read end the test opened was never wanted.
            if (!m_done.wait_for(lock, deadline, [this] { return m_stopping; }) && m_reader < 0) {
                m_rescued = true;
                openReaderLocked();
            }
        });
    }

    ~TestFifo()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_done.notify_all();
        m_guard.join();
        if (m_reader >= 0) {
            ::close(m_reader);
        }
    }

    TestFifo(const TestFifo &) = delete;
    TestFifo &operator=(const TestFifo &) = delete;

    QString path() const { return m_path; }
    bool made() const { return m_made; }

    // The guard had to open the read end: an open waited for a reader.
    bool rescued()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_rescued;
    }

    void openReader()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        openReaderLocked();
    }

    // Everything written until the last writer closed its end, read as it comes (so a writer may
    // send more than the pipe holds); call it from a thread of its own while the writer writes.
    QByteArray readToEnd()
    {
        const int reader = readerFd();
        QByteArray bytes;
        char buffer[65536];
        for (;;) {
            pollfd wait { reader, POLLIN, 0 };
            if (::poll(&wait, 1, 10000) <= 0) {
                return bytes;
            }
            const ssize_t got = ::read(reader, buffer, sizeof buffer);
            if (got <= 0) {
                return bytes;
            }
            bytes.append(buffer, got);
        }
    }

private:
    void openReaderLocked()
    {
        if (m_reader < 0) {
            m_reader = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK);
        }
    }

    int readerFd()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reader;
    }

    QString m_path;
    bool m_made = false;
    int m_reader = -1;
    bool m_rescued = false;
    bool m_stopping = false;
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::thread m_guard;
};
