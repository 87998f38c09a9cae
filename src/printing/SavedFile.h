#pragma once

#include "platform/FileDescriptor.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// The saved document opened for raw byte access; closed when it goes. Opening or reading a file
// that fails throws PrintFailure with the program's code for it.
class SavedFile
{
public:
    explicit SavedFile(const QString &path);
    SavedFile(const SavedFile &) = delete;
    SavedFile &operator=(const SavedFile &) = delete;

    QIODevice &device() { return m_file; }
    // length bytes from position (counted from 1); fewer when the file has shrunk since.
    QByteArray read(qint32 position, qint32 length);

private:
    // Declared first, so the QFile reading through it goes before it is closed.
    FileDescriptor m_fd;
    QFile m_file;
};
