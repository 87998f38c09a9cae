/*
 * Makes a temporary folder open to all users and points the process's XDG_CACHE_HOME at a folder
 * inside it until destruction.
 */
#include "SaveFolder.h"

#include <QDir>
#include <QFile>

SaveFolder::SaveFolder()
{
    // Read, write and execute for owner, user, group and others; QTemporaryDir itself gives access
    // to the owner alone.
    const QFileDevice::Permissions everyone(0x7777);
    const QString cache = m_dir.filePath(QStringLiteral("cache"));
    m_ready = m_dir.isValid() && QFile::setPermissions(m_dir.path(), everyone)
        && QDir().mkpath(cache) && QFile::setPermissions(cache, everyone);
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
}

SaveFolder::~SaveFolder()
{
    qunsetenv("XDG_CACHE_HOME");
}
