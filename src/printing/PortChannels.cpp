#include "PortChannels.h"

#include "CupsChannel.h"
#include "PrintErrors.h"

#include "platform/SettingsStore.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

QString lpt1Destination()
{
    const QString fromEnvironment = qEnvironmentVariable("TARNWICK_LPT1");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    const QString fromSettings
        = GetSetting(QStringLiteral("Tarnwick"), QStringLiteral("Ports"), QStringLiteral("LPT1"));
    return fromSettings.isEmpty() ? QStringLiteral("/dev/lp0") : fromSettings;
}

std::unique_ptr<PrinterChannel> openPrinterPort(const QString &destination)
{
    if (destination.startsWith(QLatin1String("cups:"))) {
        const QByteArray queue = destination.mid(5).toUtf8();
        if (queue.isEmpty()) {
            throw PrintFailure { PrintError::BadFileName };
        }
        return std::make_unique<CupsChannel>(queue);
    }
    return std::make_unique<DeviceChannel>(destination);
}

DeviceChannel::DeviceChannel(const QString &path)
{
    if (path.isEmpty()) {
        throw PrintFailure { PrintError::BadFileName };
    }
    int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY;
    if (!path.startsWith(QLatin1String("/dev/"))) {
        flags |= O_CREAT | O_TRUNC;
    }
    m_fd = ::open(QFile::encodeName(path).constData(), flags, 0666);
    if (m_fd < 0) {
        throw PrintFailure { openFailureCode(path, errno) };
    }
}

DeviceChannel::~DeviceChannel()
{
    close();
}

namespace {
// A pipe or socket whose reader went away fails the write with EPIPE instead of ending the
// program with SIGPIPE: the signal is held back while writing and a pending one taken away.
class SigpipeHeld
{
public:
    SigpipeHeld()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old);
    }
    ~SigpipeHeld()
    {
        if (m_raised && !m_wasPending) {
            const timespec none {};
            sigtimedwait(&m_pipe, nullptr, &none);
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    void raised() { m_raised = true; }

private:
    sigset_t m_pipe {};
    sigset_t m_old {};
    bool m_wasPending = false;
    bool m_raised = false;
};
} // namespace

void DeviceChannel::write(const QByteArray &bytes)
{
    SigpipeHeld held;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EPIPE) {
                held.raised();
            }
            throw PrintFailure { ioFailureCode(errno) };
        }
        done += put;
    }
}

void DeviceChannel::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}
