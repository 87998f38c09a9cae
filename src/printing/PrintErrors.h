#pragma once

#include <QString>

// A failure of a booklet job step, carrying the program's error code.
struct PrintFailure
{
    int code;
};

// The program is ending: the job stops where it stands.
struct JobStopped
{
};

namespace PrintError {
constexpr int BadFileName = 52;
constexpr int FileNotFound = 53;
constexpr int DeviceIO = 57;
constexpr int DiskFull = 61;
constexpr int DeviceUnavailable = 68;
constexpr int PermissionDenied = 75;
constexpr int PathNotFound = 76;
constexpr int PrinterError = 482;
// Failures with no code of the table keep the system's number above this one.
constexpr int SystemBase = 1000;
} // namespace PrintError

// The code for a failed open of path, from its errno.
int openFailureCode(const QString &path, int error);
// The code for a failed read or write, from its errno.
int ioFailureCode(int error);

// The error box's text for a code: "*** Error ***", CR LF and the code's own text.
QString errorBoxText(int code);

// Yields to the message loop between job steps; throws JobStopped once the program is ending.
void jobYield();
