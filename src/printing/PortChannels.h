#pragma once

#include "PrinterChannel.h"

#include "platform/FileDescriptor.h"

#include <QString>

#include <memory>

// Where "LPT1" leads: TARNWICK_LPT1, else the settings key "Ports/LPT1", else /dev/lp0.
QString lpt1Destination();

// Opens a destination for output: "cups:QUEUE" names a print queue that takes the stream as raw
// data, one job per pass; anything else is a device or file path written as the stream goes.
// Throws PrintFailure when it can't be opened.
std::unique_ptr<PrinterChannel> openPrinterPort(const QString &destination);

// A device or a file, written as the stream goes. A file is created or emptied; a path under /dev
// that does not exist is a missing device, never made as a file.
class DeviceChannel : public PrinterChannel
{
public:
    explicit DeviceChannel(const QString &path);

    void write(const QByteArray &bytes) override;
    void close() override;

private:
    FileDescriptor m_fd;
};
