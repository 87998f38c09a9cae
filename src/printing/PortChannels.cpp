#include "PortChannels.h"

#include "CupsChannel.h"
#include "PrintErrors.h"

#include "platform/SettingsStore.h"
#include "platform/SigpipeHeld.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

QString lpt1Destination()
{
    const QString fromEnvironment = qEnvironmentVariable("TARNWICK_LPT1");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    const QString fromSettings
        = getSetting(QStringLiteral("Tarnwick"), QStringLiteral("Ports"), QStringLiteral("LPT1"));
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

namespace {

int openForWriting(const QString &path)
{
    if (path.isEmpty()) {
        throw PrintFailure { PrintError::BadFileName };
    }
    // Without O_NONBLOCK a FIFO with no reader (or a line waiting for its carrier) would hold the
    // whole program in open; such a port fails at once (ENXIO) and the error box offers a retry.
    int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (!path.startsWith(QLatin1String("/dev/"))) {
        flags |= O_CREAT | O_TRUNC;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0666);
    if (fd < 0) {
        throw PrintFailure { openFailureCode(path, errno) };
    }
    // Writes wait for room, as they always did: a busy printer is not a failure.
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) < 0) {
        const int error = errno;
        ::close(fd);
        throw PrintFailure { ioFailureCode(error) };
    }
    return fd;
}

} // namespace

DeviceChannel::DeviceChannel(const QString &path)
    : m_fd(openForWriting(path))
{
}

void DeviceChannel::write(const QByteArray &bytes)
{
    SigpipeHeld held;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put
            = ::write(m_fd.get(), bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EPIPE) {
                held.writeFailed();
            }
            throw PrintFailure { ioFailureCode(errno) };
        }
        done += put;
    }
}

void DeviceChannel::close()
{
    m_fd.close();
}
