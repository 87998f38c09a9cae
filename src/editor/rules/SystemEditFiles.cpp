/*
 * Builds a fresh list of five fixed Windows start-up and settings file paths at each call.
 */
#include "editor/rules/SystemEditFiles.h"

QStringList systemEditFiles()
{
    return {
        QStringLiteral("C:\\AUTOEXEC.BAT"),
        QStringLiteral("C:\\CONFIG.SYS"),
        QStringLiteral("C:\\WINDOWS\\WIN.INI"),
        QStringLiteral("C:\\WINDOWS\\SYSTEM.INI"),
        QStringLiteral("C:\\WINDOWS\\PROTOCOL.INI"),
    };
}
