#include "DocumentFile.h"

#include "platform/DrivePaths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace {
QString systemError(int code)
{
    return qt_error_string(code);
}

QByteArray encodedContent(const QString &text, DocumentEncoding encoding)
{
    QByteArray bytes = encodingForWrite(text, encoding) == DocumentEncoding::Latin1
        ? text.toLatin1()
        : text.toUtf8();
    bytes.append("\r\n");
    return bytes;
}

QString failureOf(const QFileDevice &file)
{
    const QString description = file.errorString();
    return description.isEmpty() ? systemError(EIO) : description;
}

// Goes on after a short write, so that the failure behind it is reported.
bool writeAll(QFileDevice &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            return false;
        }
        written += count;
    }
    return true;
}

QString writeDirectly(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return failureOf(file);
    }
    if (!writeAll(file, bytes)) {
        return failureOf(file);
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        return failureOf(file);
    }
    return QString();
}

QString replaceSafely(const QString &path, const QByteArray &bytes)
{
    // Unbuffered, so that every failed write is seen before the rename.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return failureOf(file);
    }
    if (!writeAll(file, bytes)) {
        const QString failure = failureOf(file);
        file.cancelWriting();
        return failure;
    }
    if (!file.commit()) {
        return failureOf(file);
    }
    return QString();
}
} // namespace

DocumentText readDocumentFile(const QString &path)
{
    DocumentText result;
    const std::optional<QString> filePath = resolveDrivePath(path);
    if (!filePath) {
        return result;
    }
    QFile file(*filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.status = DocumentText::Status::CantRead;
        return result;
    }

    // Stateless, so that a sequence cut off at the end counts as an error. A byte order mark is
    // part of the file's text and is written back with it.
    QStringDecoder utf8(QStringConverter::Utf8,
        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    result.text = utf8.decode(bytes);
    if (utf8.hasError()) {
        result.text = QString::fromLatin1(bytes);
        result.encoding = DocumentEncoding::Latin1;
    }
    result.status = DocumentText::Status::Read;
    return result;
}

qint64 documentFileSize(const QString &path)
{
    const std::optional<QString> filePath = resolveDrivePath(path);
    if (!filePath) {
        return -1;
    }
    const QFileInfo info(*filePath);
    return info.exists() ? info.size() : -1;
}

bool isTooLargeToOpen(const QString &path)
{
    return documentFileSize(path) > MaxOpenFileBytes;
}

DocumentEncoding encodingForWrite(const QString &text, DocumentEncoding documentEncoding)
{
    if (documentEncoding == DocumentEncoding::Latin1
        && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; })) {
        return DocumentEncoding::Latin1;
    }
    return DocumentEncoding::Utf8;
}

QString writeDocumentFile(const QString &path, const QString &text, DocumentEncoding encoding)
{
    const std::optional<QString> filePath = resolveDrivePath(path);
    if (!filePath) {
        return systemError(ENOENT);
    }
    const QFileInfo existing(*filePath);
    if (existing.isDir()) {
        return systemError(EISDIR);
    }
    if (existing.exists() && !existing.isWritable()) {
        return systemError(EACCES);
    }

    const QByteArray bytes = encodedContent(text, encoding);
    // Renaming over a device or a pipe would replace it with a plain file.
    if (existing.exists() && !existing.isFile()) {
        return writeDirectly(*filePath, bytes);
    }
    return replaceSafely(*filePath, bytes);
}
