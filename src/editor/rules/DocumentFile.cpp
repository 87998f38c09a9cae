#include "editor/rules/DocumentFile.h"

#include "platform/AvailableMemory.h"
#include "platform/DrivePaths.h"
#include "platform/SafeFileWrite.h"
#include "platform/SystemNames.h"

#include <cerrno>
#include <limits>
#include <new>
#include <optional>

namespace {
// A shown document holds its file about eight times over: the bytes read, the decoded text, the
// editor's copy of it, its blocks and their layout.
constexpr qint64 HeldBytesPerFileByte = 8;
// The editor counts positions in int, a line end as two.
constexpr qint64 MaxHeldFileBytes = std::numeric_limits<int>::max() / 2;
} // namespace

qint64 documentMemoryLimit(qint64 availableBytes)
{
    return availableBytes < 0 ? MaxHeldFileBytes
                              : qMin(availableBytes / HeldBytesPerFileByte, MaxHeldFileBytes);
}

DocumentText readDocumentFile(const QString &path, qint64 maxBytes)
{
    DocumentText result;
    const std::optional<QString> filePath = resolveDrivePath(path);
    if (!filePath) {
        return result;
    }
    const RegularFileBytes file = readRegularFile(
        toSystemName(*filePath), maxBytes, documentMemoryLimit(availableMemoryBytes()));
    result.status = file.status;
    if (!result.ok()) {
        return result;
    }
    try {
        DecodedText decoded = decodeDocument(file.bytes);
        result.text = std::move(decoded.text);
        result.encoding = decoded.encoding;
    } catch (const std::bad_alloc &) {
        result.status = DocumentText::Status::OutOfMemory;
    }
    return result;
}

QString writeDocumentFile(const QString &path, const QString &text, DocumentEncoding encoding)
{
    const std::optional<QString> filePath = resolveDrivePath(path);
    if (!filePath) {
        return qt_error_string(ENOENT);
    }
    return writeFileSafely(
        toSystemName(*filePath), encodeDocument(text + QStringLiteral("\r\n"), encoding));
}
