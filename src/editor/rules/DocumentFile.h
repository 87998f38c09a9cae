#pragma once

#include "editor/rules/DocumentEncoding.h"

#include "platform/RegularFileRead.h"

#include <QString>

struct DocumentText
{
    // CantOpen also for a drive with no folder; OutOfMemory for a file too large to be held.
    using Status = RegularFileBytes::Status;

    Status status = Status::CantOpen;
    QString text;
    DocumentEncoding encoding = DocumentEncoding::Utf8;

    bool ok() const { return status == Status::Read; }
};

// The Open command refuses files longer than this; a file of exactly this size opens.
constexpr qint64 MaxOpenFileBytes = 3000000;

// The most bytes of a document file that can be held while the system has that much memory
// available (-1: it doesn't say). A longer file can't be opened.
qint64 documentMemoryLimit(qint64 availableBytes);

// The whole file as text, line ends as the file holds them. Only regular files are read, and
// only as many bytes as documentMemoryLimit allows; running out of memory is OutOfMemory.
// `maxBytes` limits the bytes read (-1: no limit).
DocumentText readDocumentFile(const QString &path, qint64 maxBytes = -1);

// Writes the text followed by CR LF in the given encoding, replacing the file safely
// (writeFileSafely). Returns the system's description of the failure, or an empty text on success.
QString writeDocumentFile(const QString &path, const QString &text, DocumentEncoding encoding);
