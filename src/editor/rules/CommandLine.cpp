/*
 * Turns the program's arguments and start folder into the path of the file named there, decoding
 * both as system file names.
 */
#include "editor/rules/CommandLine.h"

#include "platform/DrivePaths.h"
#include "platform/SystemNames.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>
#include <unistd.h>

QString commandLinePath(const QStringList &arguments, const QString &startFolder)
{
    const QString path = arguments.join(QLatin1Char(' '));
    // An empty path has to stay empty, since absoluteFilePath() would turn it into the start
    // folder itself.
    if (path.isEmpty() || isDrivePath(path) || QFileInfo(path).isAbsolute()) {
        return path;
    }
    return QDir(startFolder).absoluteFilePath(path);
}

QStringList commandLineArguments(int argc, const char *const *argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(fromSystemName(QByteArray(argv[i])));
    }
    return arguments;
}

QString currentFolder()
{
    // With a null buffer and size 0, getcwd() allocates as much as the name needs, and the caller
    // must free it.
    char *folder = ::getcwd(nullptr, 0);
    if (!folder) {
        return QDir::currentPath();
    }
    const QString name = fromSystemName(QByteArray(folder));
    std::free(folder);
    return name;
}
