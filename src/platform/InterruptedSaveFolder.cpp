/*
 * Builds the path under the user's cache location without creating the folder.
 */
#include "InterruptedSaveFolder.h"

#include <QStandardPaths>

QString interruptedSaveFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
        + QStringLiteral("/interrupted-saves");
}
