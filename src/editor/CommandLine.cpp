/*
 * Turns the command-line words into one path.
 */
#include "CommandLine.h"

#include "platform/DrivePaths.h"

#include <QDir>
#include <QFileInfo>

QString commandLinePath(const QStringList &arguments, const QString &startFolder)
{
    const QString path = arguments.join(QLatin1Char(' '));
    // An empty name must leave here: absoluteFilePath would turn it into the start folder.
    if (path.isEmpty() || isDrivePath(path) || QFileInfo(path).isAbsolute()) {
        return path;
    }
    return QDir(startFolder).absoluteFilePath(path);
}
