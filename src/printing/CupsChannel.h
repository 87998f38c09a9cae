#pragma once

#include "PrinterChannel.h"

#include <QByteArray>

// A CUPS queue taking the stream as raw data. Each pass becomes a job of its own, begun by the
// pass's first write and finished at the pass's end, because a queued job prints only once it is
// finished. The server is libcups' default (CUPS_SERVER, the client configuration).
class CupsChannel : public PrinterChannel
{
public:
    // Throws PrintFailure 68 when the server knows no such queue.
    explicit CupsChannel(const QByteArray &queue);
    ~CupsChannel() override;

    void write(const QByteArray &bytes) override;
    void endPass() override;
    void close() override;

private:
    void startJob();
    // Finishes the running job; false when the server refused it.
    bool finishJob();

    QByteArray m_queue;
    int m_job = 0;
};
