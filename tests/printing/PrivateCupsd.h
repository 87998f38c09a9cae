#pragma once

#include "support/TestFiles.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <cups/cups.h>
#include <memory>

#include <csignal>
#include <sys/prctl.h>

// A cupsd of the test's own: its configuration, spool and socket in a temporary folder, raw queues
// whose device is a file. The queue "booklet" accepts jobs, "refusing" does not; NoQueues makes a
// server with no printer at all. It keeps every job's bytes in its spool, so a test reads what
// each job received.
class PrivateCupsd
{
public:
    enum Queues { BookletQueues, NoQueues };

    explicit PrivateCupsd(Queues queues = BookletQueues);
    ~PrivateCupsd(); // stops the server

    // Starts the server and points libcups at its socket; false with a reason when it can't.
    bool start(QString &failure);
    void stop();
    bool running() const;
    QString socketPath() const { return m_dir->filePath(QStringLiteral("cups.sock")); }
    // The bytes job id received.
    QByteArray jobBytes(int id) const;
    QString log() const;

private:
    // True once the server answers, with its queues loaded.
    bool answers() const;

    Queues m_queues;
    std::unique_ptr<QTemporaryDir> m_dir;
    QProcess m_server;
};

inline PrivateCupsd::PrivateCupsd(Queues queues)
    : m_queues(queues)
    // Short, so the socket path fits a socket address.
    , m_dir(std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/twcups-XXXXXX")))
{
}

inline PrivateCupsd::~PrivateCupsd()
{
    stop();
}

inline bool PrivateCupsd::start(QString &failure)
{
    if (!m_dir->isValid()) {
        failure = QStringLiteral("no temporary folder");
        return false;
    }
    const QString root = m_dir->path();
    // The server's children run as another user and must reach the folder.
    QFile::setPermissions(root,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::ExeOther);
    for (const char *folder : { "spool", "cache", "state", "log", "tmp", "ppd" }) {
        QDir(root).mkpath(QLatin1String(folder));
    }
    writeTestFile(root + QStringLiteral("/cupsd.conf"),
        QStringLiteral("Listen %1\n"
                       "LogLevel info\n"
                       "PreserveJobFiles Yes\n"
                       "PreserveJobHistory Yes\n"
                       "WebInterface No\n"
                       "Browsing No\n"
                       "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
            .arg(socketPath())
            .toUtf8());
    writeTestFile(root + QStringLiteral("/cups-files.conf"),
        QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                       "StateDir %1/state\nTempDir %1/tmp\nDataDir /usr/share/cups\n"
                       "ServerBin /usr/lib/cups\nAccessLog %1/log/access_log\n"
                       "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\nFileDevice Yes\n")
            .arg(root)
            .toUtf8());
    writeTestFile(root + QStringLiteral("/printers.conf"),
        m_queues == NoQueues
            ? QByteArray()
            : QStringLiteral("<Printer booklet>\nState Idle\nAccepting Yes\nShared No\n"
                             "DeviceURI file://%1/booklet.prn\n</Printer>\n"
                             "<Printer refusing>\nState Idle\nAccepting No\nShared No\n"
                             "DeviceURI file://%1/refusing.prn\n</Printer>\n")
                  .arg(root)
                  .toUtf8());

    m_server.setProcessChannelMode(QProcess::MergedChannels);
    // The server ends with the test even when the test is killed or crashes before stop().
    m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_server.start(QStringLiteral("/usr/sbin/cupsd"),
        { QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
            QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf") });
    if (!m_server.waitForStarted(10000)) {
        failure = QStringLiteral("cupsd did not start: ") + m_server.errorString();
        return false;
    }
    const QByteArray socket = QFile::encodeName(socketPath());
    qputenv("CUPS_SERVER", socket);
    cupsSetServer(socket.constData());
    // Bounded: the server answers within a few hundred milliseconds when it works at all.
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (m_server.state() != QProcess::Running) {
            failure = QStringLiteral("cupsd ended: ") + QString::fromLocal8Bit(m_server.readAll())
                + log();
            return false;
        }
        if (QFile::exists(socketPath()) && answers()) {
            return true;
        }
        QThread::msleep(50);
    }
    failure = QStringLiteral("cupsd did not answer: ") + log();
    return false;
}

inline bool PrivateCupsd::answers() const
{
    if (m_queues == NoQueues) {
        // Any answer will do; with no printer it is "not found".
        ipp_t *response
            = cupsDoRequest(CUPS_HTTP_DEFAULT, ippNewRequest(IPP_OP_CUPS_GET_PRINTERS), "/");
        ippDelete(response);
        return response != nullptr;
    }
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, "booklet", nullptr);
    cupsFreeDests(dest ? 1 : 0, dest);
    return dest != nullptr;
}

inline void PrivateCupsd::stop()
{
    if (m_server.state() == QProcess::NotRunning) {
        return;
    }
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

inline bool PrivateCupsd::running() const
{
    return m_server.state() == QProcess::Running;
}

inline QByteArray PrivateCupsd::jobBytes(int id) const
{
    QFile file(m_dir->filePath(QStringLiteral("spool/d%1-001").arg(id, 5, 10, QLatin1Char('0'))));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString PrivateCupsd::log() const
{
    QFile file(m_dir->filePath(QStringLiteral("log/error_log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}
