#pragma once

#include <QByteArray>

// Where the booklet stream goes: a device or file written as the stream goes, or a print queue.
// A failure throws PrintFailure with the program's error code.
class PrinterChannel
{
public:
    virtual ~PrinterChannel() = default;

    virtual void write(const QByteArray &bytes) = 0;
    // The first pass is complete: a queue prints what it has been sent as one job.
    virtual void endPass() { }
    // Releases the channel; what was sent stays sent. Never throws.
    virtual void close() = 0;
};
