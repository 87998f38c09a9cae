/*
 * Finds the executable's folder and joins names to folders; an empty folder gives "/name".
 */
#include "Paths.h"

#include <QCoreApplication>

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString joinPath(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/'))) {
        return folder + name;
    }
    return folder + QLatin1Char('/') + name;
}
