/*
 * Scans /proc/meminfo line by line for the one field it needs and converts it to bytes.
 */
#include "AvailableMemory.h"

#include "RegularFileRead.h"

#include <QByteArrayList>

qint64 availableMemoryBytes()
{
    const RegularFileBytes info = readRegularFile("/proc/meminfo", 1 << 16);
    for (const QByteArray &line : info.bytes.split('\n')) {
        // "MemAvailable:   123456 kB"
        const QByteArrayList fields = line.simplified().split(' ');
        // simplified() squeezes the padding to single spaces, so the line splits into exactly
        // three fields; 123456 kB gives 126,418,944 bytes.
        if (fields.size() == 3 && fields.at(0) == "MemAvailable:" && fields.at(2) == "kB") {
            bool ok = false;
            const qint64 kilobytes = fields.at(1).toLongLong(&ok);
            return ok ? kilobytes * 1024 : -1;
        }
    }
    return -1;
}
