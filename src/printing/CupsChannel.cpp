/*
 * Streams bytes to a print queue through libcups' default connection. m_job is the state the
 * methods share: 0 means that no document is open, and the next write() that has bytes starts one.
 * endPass() and close() both end it through finishJob(), which does nothing when no job is open.
 */
#include "CupsChannel.h"

#include "PrintErrors.h"

#include "platform/SigpipeHeld.h"

#include <cups/cups.h>

CupsChannel::CupsChannel(const QByteArray &queue)
    : m_queue(queue)
{
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, m_queue.constData(), nullptr);
    if (!dest) {
        throw PrintFailure { PrintError::DeviceUnavailable };
    }
    // Only the queue's existence matters here; later calls use its name.
    cupsFreeDests(1, dest);
}

CupsChannel::~CupsChannel()
{
    close();
}

void CupsChannel::startJob()
{
    const int job
        = cupsCreateJob(CUPS_HTTP_DEFAULT, m_queue.constData(), "Tarnwick booklet", 0, nullptr);
    if (job <= 0) {
        throw PrintFailure { cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND
                ? PrintError::DeviceUnavailable
                : PrintError::PrinterError };
    }
    if (cupsStartDocument(
            CUPS_HTTP_DEFAULT, m_queue.constData(), job, "booklet", CUPS_FORMAT_RAW, 1)
        != HTTP_STATUS_CONTINUE) {
        // The job already exists on the server but has no document, so it is cancelled rather than
        // left in the queue.
        cupsCancelJob2(CUPS_HTTP_DEFAULT, m_queue.constData(), job, 0);
        throw PrintFailure { PrintError::PrinterError };
    }
    // Set only once the document is open, so finishJob() never ends one that was not begun.
    m_job = job;
}

bool CupsChannel::finishJob()
{
    if (m_job == 0) {
        return true;
    }
    // Cleared before the request, so a later endPass() or close() does not finish the same job
    // twice.
    m_job = 0;
    SigpipeHeld held;
    const bool finished
        = cupsFinishDocument(CUPS_HTTP_DEFAULT, m_queue.constData()) == IPP_STATUS_OK;
    if (!finished) {
        held.writeFailed();
    }
    return finished;
}

void CupsChannel::write(const QByteArray &bytes)
{
    // libcups takes a write of no bytes as the end of the document: an empty page sends nothing.
    if (bytes.isEmpty()) {
        return;
    }
    SigpipeHeld held;
    if (m_job == 0) {
        startJob();
    }
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), size_t(bytes.size()))
        != HTTP_STATUS_CONTINUE) {
        // The request is broken; a retried step sends its bytes in a job of their own.
        held.writeFailed();
        finishJob();
        throw PrintFailure { PrintError::DeviceIO };
    }
}

void CupsChannel::endPass()
{
    if (!finishJob()) {
        throw PrintFailure { PrintError::PrinterError };
    }
}

void CupsChannel::close()
{
    // The result is dropped: this also runs from the destructor, where an exception would end the
    // program.
    finishJob();
}
