#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>

QString writeTestFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
    }
    return path;
}

QByteArray testFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &m_saved);
    rlimit small = m_saved;
    small.rlim_cur = bytes;
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_oldHandler);
}

QByteArray workspaceRecord(const QByteArray &text)
{
    QByteArray bytes(30, '\0');
    bytes[0] = char(text.size() & 0xFF);
    bytes[1] = char(text.size() >> 8);
    bytes.replace(2, text.size(), text);
    return bytes;
}
