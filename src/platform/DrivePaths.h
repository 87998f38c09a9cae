#pragma once

#include <QString>

#include <optional>

// Windows drive paths on Linux. Drive C stands for $TARNWICK_DRIVE_C, else $WINEPREFIX/drive_c,
// else ~/.wine/drive_c; no other drive has a folder behind it.

// True for a path of the form "X:\..." (a forward slash after the colon counts as well).
bool isDrivePath(const QString &path);

// The folder that stands for a drive letter, or nullopt when the drive has none.
std::optional<QString> driveFolder(QChar drive);

// A drive path resolved under its drive's folder, each name matched without regard to case against
// what exists (an existing entry wins; a missing one keeps its name as written). Other paths come
// back unchanged. nullopt when the drive has no folder, so the file can't be opened.
std::optional<QString> resolveDrivePath(const QString &path);
