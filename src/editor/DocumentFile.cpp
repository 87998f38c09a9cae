/*
 * Moves documents between disk and memory: a path passes the drive mapping first, then the bytes
 * are decoded or the text encoded.
 */
#include "DocumentFile.h"

#include "platform/DrivePaths.h"
#include "platform/SafeFileWrite.h"
#include "platform/SystemNames.h"

#include <cerrno>
#include <optional>

DocumentText readDocumentFile(const QString &path, qint64 maxBytes)
{
    DocumentText result;
    const std::optional<QString> filePath = resolveDrivePath(path);
    // The status is still its initial CantOpen here.
    if (!filePath) {
        return result;
    }
    const RegularFileBytes file = readRegularFile(toSystemName(*filePath), maxBytes);
    result.status = file.status;
    if (!result.ok()) {
        return result;
    }
    const DecodedText decoded = decodeDocument(file.bytes);
    result.text = decoded.text;
    result.encoding = decoded.encoding;
    return result;
}

QString writeDocumentFile(const QString &path, const QString &text, DocumentEncoding encoding)
{
    const std::optional<QString> filePath = resolveDrivePath(path);
    if (!filePath) {
        return qt_error_string(ENOENT);
    }
    // The line end is added before encoding: the text "ab" is written as four bytes in either
    // encoding.
    return writeFileSafely(
        toSystemName(*filePath), encodeDocument(text + QStringLiteral("\r\n"), encoding));
}
