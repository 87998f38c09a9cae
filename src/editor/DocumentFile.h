#pragma once

#include <QString>

// How a document's bytes map to its text. A file that is valid UTF-8 is read as UTF-8; any other
// file is read byte for byte as Latin-1 and written back as Latin-1 while every character fits,
// so that no byte is lost.
enum class DocumentEncoding { Utf8, Latin1 };

struct DocumentText
{
    enum class Status {
        Read,
        CantOpen, // missing, not permitted, a folder, a drive with no folder behind it
        CantRead, // opened, but reading it failed
    };

    Status status = Status::CantOpen;
    QString text;
    DocumentEncoding encoding = DocumentEncoding::Utf8;

    bool ok() const { return status == Status::Read; }
};

// The Open command refuses files longer than this; a file of exactly this size opens.
constexpr qint64 MaxOpenFileBytes = 3000000;

// The whole file as text, line ends as the file holds them.
DocumentText readDocumentFile(const QString &path);

// The file's length in bytes, or -1 when it can't be taken (no such file, a bad name).
qint64 documentFileSize(const QString &path);

// True only for a file whose length is known and above MaxOpenFileBytes.
bool isTooLargeToOpen(const QString &path);

// The encoding a text is written in: Latin-1 for a Latin-1 document while every character fits,
// else UTF-8.
DocumentEncoding encodingForWrite(const QString &text, DocumentEncoding documentEncoding);

// Writes the text followed by CR LF, replacing the file safely: the new content goes to a temporary
// file beside it that is then renamed over the old one, so a failed write leaves the old file
// whole. Where the folder can't hold a temporary file, and for files that are not regular files
// (devices, pipes), the file is written directly. Returns the system's description of the failure,
// or an empty text on success.
QString writeDocumentFile(const QString &path, const QString &text, DocumentEncoding encoding);
