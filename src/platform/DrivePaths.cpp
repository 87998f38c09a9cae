/*
 * Turns a Windows drive path into a path below the folder that stands for its drive.
 * resolveDrivePath first cleans the names as text, then walks them down from that folder, asking
 * existingName for the real spelling at each level.
 */
#include "DrivePaths.h"

#include "Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// The name in `folder` that matches `name` without regard to case; the exact name when it exists,
// else the first match in name order, else nothing.
std::optional<QString> existingName(const QString &folder, const QString &name)
{
    // The exact name is tried first, which spares the folder listing and settles the choice where
    // names differ only in case.
    if (QFileInfo::exists(joinPath(folder, name))) {
        return name;
    }
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return entry;
        }
    }
    return std::nullopt;
}
} // namespace

// "C:notes.txt" doesn't pass, as it has no separator after the colon. The check against 128 keeps
// out letters such as "É", which isLetter accepts.
bool isDrivePath(const QString &path)
{
    return path.size() >= 3 && path.at(0).isLetter() && path.at(0).unicode() < 128
        && path.at(1) == QLatin1Char(':')
        && (path.at(2) == QLatin1Char('\\') || path.at(2) == QLatin1Char('/'));
}

std::optional<QString> driveFolder(QChar drive)
{
    if (drive.toUpper() != QLatin1Char('C')) {
        return std::nullopt;
    }
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (!qEnvironmentVariableIsEmpty("TARNWICK_DRIVE_C")) {
        return qEnvironmentVariable("TARNWICK_DRIVE_C");
    }
    if (!qEnvironmentVariableIsEmpty("WINEPREFIX")) {
        return joinPath(qEnvironmentVariable("WINEPREFIX"), QStringLiteral("drive_c"));
    }
    return joinPath(QDir::homePath(), QStringLiteral(".wine/drive_c"));
}

std::optional<QString> resolveDrivePath(const QString &path)
{
    if (!isDrivePath(path)) {
        return path;
    }
    const std::optional<QString> root = driveFolder(path.at(0));
    if (!root) {
        return std::nullopt;
    }

    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    QStringList names;
    // mid(3) drops the "C:\" and empty parts vanish, so doubled separators do no harm. A ".."
    // removes the name before it and is ignored at the top, so "C:\Docs\..\..\a.txt" leaves just
    // "a.txt".
    for (const QString &name : path.mid(3).split(separators, Qt::SkipEmptyParts)) {
        if (name == QLatin1String("..")) {
            if (!names.isEmpty()) {
                names.removeLast();
            }
        } else if (name != QLatin1String(".")) {
            names.append(name);
        }
    }

    QString resolved = *root;
    bool exists = QFileInfo(resolved).isDir();
    for (const QString &name : names) {
        std::optional<QString> found;
        if (exists) {
            found = existingName(resolved, name);
        }
        // After the first name that isn't found, the rest are joined as written without searching
        // the disk, since nothing can exist below a missing folder. This lets a path to a new file
        // resolve too.
        exists = found.has_value();
        resolved = joinPath(resolved, found.value_or(name));
    }
    return resolved;
}
