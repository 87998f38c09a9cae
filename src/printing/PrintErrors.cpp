/*
 * Maps system errors to the program's codes and those codes to the text of the error box.
 * openFailureCode() handles what is special to opening and leaves the rest to ioFailureCode().
 * jobYield() is the point where a running job lets events through and learns that it must stop.
 */
#include "PrintErrors.h"

#include "platform/DoEvents.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

int openFailureCode(const QString &path, int error)
{
    switch (error) {
    case ENOENT:
        // A missing path has three outcomes: under /dev/ it is a missing device, in an existing
        // folder a missing file, and otherwise a missing path.
        if (path.startsWith(QLatin1String("/dev/"))) {
            return PrintError::DeviceUnavailable;
        }
        return QFileInfo(path).absoluteDir().exists() ? PrintError::FileNotFound
                                                      : PrintError::PathNotFound;
    case ENOTDIR:
        return PrintError::PathNotFound;
    case ENAMETOOLONG:
        return PrintError::BadFileName;
    case ENXIO:
    case ENODEV:
    case EBUSY:
        return PrintError::DeviceUnavailable;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return PrintError::PermissionDenied;
    default:
        return ioFailureCode(error);
    }
}

int ioFailureCode(int error)
{
    switch (error) {
    case EIO:
    case EPIPE:
        return PrintError::DeviceIO;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return PrintError::DiskFull;
    case ENXIO:
    case ENODEV:
        return PrintError::DeviceUnavailable;
    default:
        // The offset keeps system numbers apart from the table's codes: errno 22 becomes 1022.
        return PrintError::SystemBase + error;
    }
}

namespace {
QString codeText(int code)
{
    switch (code) {
    case 52:
    case 64:
        return QStringLiteral("That filename is illegal.");
    case 54:
        return QStringLiteral("Can't open your file for that type of access.");
    case 55:
        return QStringLiteral("This file is already open.");
    case 57:
        return QStringLiteral("Device Input/Output Error (Check Printer!).");
    case 61:
        return QStringLiteral("Disk is full.");
    case 62:
        return QStringLiteral("This file has a nonstandard end-of-file marker\r\n"
                              "or an attempt was made to read beyond the end-\r\n"
                              "of-file marker.");
    case 68:
        return QStringLiteral("Device is unavailable.");
    case 71:
        return QStringLiteral("Insert a disk in the drive and close the door.");
    case 76:
        return QStringLiteral("That path doesn't exist.");
    case 482:
        return QStringLiteral("Printer error.");
    default:
        // Codes without an entry show their number, so 1022 reads "Error number  1022".
        return QStringLiteral("Error number  ") + QString::number(code);
    }
}
} // namespace

QString errorBoxText(int code)
{
    return QStringLiteral("*** Error ***\r\n") + codeText(code);
}

void jobYield()
{
    // The job's steps are tiny (a command, a line feed found): the yield helper, which reads the
    // clock, runs at every 16th of them, so yielding costs the job little. The end of the program
    // is seen at once.
    static unsigned steps = 0;
    // The count is tested first, so doEvents() runs only on calls 16, 32 and so on, while the
    // other calls go straight to isProgramEnding(). A false from doEvents() stops the job too.
    if ((++steps % 16 == 0 && !doEvents()) || isProgramEnding()) {
        throw JobStopped {};
    }
}
