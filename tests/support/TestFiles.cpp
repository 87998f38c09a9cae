/*
 * Makes files and process limits for tests of reading, writing and running out of room. The file
 * functions work by path, while the classes change something for as long as they live and undo it
 * in their destructors. The two limits apply to the whole process, so anything else that runs
 * meanwhile is held to them too.
 */
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString writeTestFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
    }
    return path;
}

QString sparseTestFile(const QString &path, qint64 size)
{
    writeTestFile(path, QByteArray());
    // Growing an empty file with truncate writes no data, which is what leaves the whole size a
    // hole.
    return ::truncate(QFile::encodeName(path).constData(), off_t(size)) == 0 ? path : QString();
}

QByteArray testFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

SpecialFiles::SpecialFiles(const QString &folder, const QByteArray &written)
{
    const QDir dir(folder);
    // Kept in encoded form because both mkfifo and open need it.
    const QByteArray writerFifo = QFile::encodeName(dir.filePath("fifo with writer"));
    if (::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600) != 0
        || ::mkfifo(writerFifo.constData(), 0600) != 0) {
        m_failure = QStringLiteral("can't make the fifos");
        return;
    }
    // Read and write, so that opening it doesn't wait for a reader.
    m_writer = ::open(writerFifo.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    // The fifo doesn't block, so text larger than its buffer gives a short count and a failure
    // message instead of a hang.
    if (m_writer < 0
        || ::write(m_writer, written.constData(), size_t(written.size())) != written.size()) {
        m_failure = QStringLiteral("can't write into the fifo");
        return;
    }
    if (!QFile::link("/dev/zero", dir.filePath("zero"))
        || !QFile::link("/dev/urandom", dir.filePath("urandom"))) {
        m_failure = QStringLiteral("can't link to the devices");
    }
}

SpecialFiles::~SpecialFiles()
{
    if (m_writer >= 0) {
        ::close(m_writer);
    }
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &m_saved);
    rlimit small = m_saved;
    // Only the soft limit is lowered. The hard limit stays, so an unprivileged process can raise
    // the soft one again.
    small.rlim_cur = bytes;
    // SIGXFSZ would end the process by default; ignored, it lets the write fail with EFBIG. It is
    // ignored before the limit falls and restored after the limit rises, so no write meets the
    // limit with the default handler.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_oldHandler);
}

AddressSpaceLimit::AddressSpaceLimit(rlim_t headroom)
{
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer ends the program when its allocator finds no room, instead of failing.
    static_cast<void>(headroom);
    return;
#endif
    // The first field of statm: the pages of address space in use.
    const QList<QByteArray> fields = testFileBytes("/proc/self/statm").split(' ');
    bool known = false;
    // Pages times page size: 50000 pages of 4096 bytes are 204800000 bytes in use. If statm can't
    // be read, the field is empty, the conversion fails and no limit is set.
    const rlim_t used
        = rlim_t(fields.value(0).toULongLong(&known)) * rlim_t(::sysconf(_SC_PAGESIZE));
    if (!known || getrlimit(RLIMIT_AS, &m_saved) != 0) {
        return;
    }
    rlimit small = m_saved;
    small.rlim_cur = used + headroom;
    m_ok = setrlimit(RLIMIT_AS, &small) == 0;
}

AddressSpaceLimit::~AddressSpaceLimit()
{
    // When m_ok is false no limit was changed, and m_saved may still be all zeros, so it must not
    // be applied.
    if (m_ok) {
        setrlimit(RLIMIT_AS, &m_saved);
    }
}

QByteArray workspaceRecord(const QByteArray &text)
{
    // "abc" gives the bytes 3 and 0, the three letters and 25 zeros. Up to 28 bytes of text
    // replace as many zeros, which keeps the record at 30 bytes.
    QByteArray bytes(30, '\0');
    bytes[0] = char(text.size() & 0xFF);
    bytes[1] = char(text.size() >> 8);
    bytes.replace(2, text.size(), text);
    return bytes;
}
