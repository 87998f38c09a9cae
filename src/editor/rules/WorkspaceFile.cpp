#include "editor/rules/WorkspaceFile.h"

#include "platform/FileDescriptor.h"
#include "platform/RegularFileRead.h"
#include "platform/SystemNames.h"
#include "platform/WriteAll.h"

#include <QLocale>
#include <QtEndian>

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>

namespace {
constexpr int FrameWidthRecord = 3;
constexpr int FrameHeightRecord = 4;
constexpr int FontNameRecord = 5;
constexpr int FontBoldRecord = 6;
constexpr int FontSizeRecord = 7;

// The largest outer size a window takes, QWIDGETSIZE_MAX pixels at 15 twips each.
constexpr double MaxFrameTwips = 16777215.0 * 15;

const QString TrueText = QStringLiteral("True");
const QString FalseText = QStringLiteral("False");

std::optional<QString> recordText(const QByteArray &file, int record)
{
    const qsizetype start = qsizetype(record - 1) * WorkspaceRecordBytes;
    if (file.size() < start + 2) {
        return std::nullopt;
    }
    const int count = qFromLittleEndian<quint16>(file.constData() + start);
    if (count > WorkspaceTextBytes || file.size() < start + 2 + count) {
        return std::nullopt;
    }
    return QString::fromUtf8(file.constData() + start + 2, count);
}

std::optional<double> frameTwips(const std::optional<QString> &text)
{
    if (!text) {
        return std::nullopt;
    }
    const double twips = workspaceNumber(*text);
    if (twips < 1 || twips > MaxFrameTwips) {
        return std::nullopt;
    }
    return twips;
}

std::optional<qint16> fontPoints(const std::optional<QString> &text)
{
    if (!text) {
        return std::nullopt;
    }
    // Halves go to the even neighbour: 10.5 gives 10, 11.5 gives 12.
    const double points = std::nearbyint(workspaceNumber(*text));
    if (points < 1 || points > std::numeric_limits<qint16>::max()) {
        return std::nullopt;
    }
    return qint16(points);
}

// A text cut after its last whole UTF-8 character that fits a record.
QByteArray recordBytes(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > WorkspaceTextBytes) {
        qsizetype end = WorkspaceTextBytes;
        while (end > 0 && (quint8(bytes.at(end)) & 0xC0) == 0x80) {
            --end;
        }
        bytes.truncate(end);
    }
    QByteArray record(WorkspaceRecordBytes, '\0');
    qToLittleEndian<quint16>(quint16(bytes.size()), record.data());
    record.replace(2, bytes.size(), bytes);
    return record;
}

// Rewrites the records from firstRecord on, in place. Opened without blocking, so that a FIFO
// can't hold the command up; the system describes any failure (a full device, a pipe).
QString writeRecords(const QString &path, int firstRecord, const QStringList &texts)
{
    QByteArray records;
    for (const QString &text : texts) {
        records += recordBytes(text);
    }

    FileDescriptor file(
        ::open(toSystemName(path).constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    struct stat info
    {
    };
    if (!file.isOpen() || ::fstat(file.get(), &info) != 0) {
        return qt_error_string(errno);
    }
    const off_t offset = off_t(firstRecord - 1) * WorkspaceRecordBytes;
    // A short file is filled up with zero bytes rather than left to the system's hole.
    const bool isShort = S_ISREG(info.st_mode) && info.st_size < offset;
    const QByteArray gap = isShort ? QByteArray(offset - info.st_size, '\0') : QByteArray();
    const off_t start = isShort ? info.st_size : offset;
    if (const int error = writeAllAt(file.get(), gap + records, start)) {
        return qt_error_string(error);
    }
    if (const int error = file.close()) {
        return qt_error_string(error);
    }
    return QString();
}
} // namespace

WorkspaceValues readWorkspace(const QString &path)
{
    // Only a regular file: a FIFO or a device would hold start-up up or never end. Only the records
    // used are read, however long the file.
    const RegularFileBytes file
        = readRegularFile(toSystemName(path), qint64(FontSizeRecord) * WorkspaceRecordBytes);
    if (file.status != RegularFileBytes::Status::Read
        && file.status != RegularFileBytes::Status::TooLarge) {
        return {};
    }
    const QByteArray &bytes = file.bytes;

    WorkspaceValues values;
    values.frameWidth = frameTwips(recordText(bytes, FrameWidthRecord));
    values.frameHeight = frameTwips(recordText(bytes, FrameHeightRecord));
    const std::optional<QString> name = recordText(bytes, FontNameRecord);
    if (name && !name->isEmpty()) {
        values.fontName = name;
    }
    const std::optional<QString> bold = recordText(bytes, FontBoldRecord);
    if (bold && (*bold == TrueText || *bold == FalseText)) {
        values.fontBold = bold;
    }
    values.fontSize = fontPoints(recordText(bytes, FontSizeRecord));
    return values;
}

QString saveFrameWorkspace(const QString &path, QSizeF frameOuterTwips)
{
    return writeRecords(path, FrameWidthRecord,
        { workspaceNumberText(frameOuterTwips.width()),
            workspaceNumberText(frameOuterTwips.height()) });
}

QString saveDocumentWorkspace(
    const QString &path, QSizeF frameOuterTwips, const WorkspaceFont &font)
{
    return writeRecords(path, FrameWidthRecord,
        { workspaceNumberText(frameOuterTwips.width()),
            workspaceNumberText(frameOuterTwips.height()), font.name,
            font.bold ? TrueText : FalseText, workspaceNumberText(font.size) });
}

QString workspaceNumberText(double value)
{
    QString digits = QString::number(std::abs(value), 'f', 4);
    while (digits.endsWith(QLatin1Char('0'))) {
        digits.chop(1);
    }
    if (digits.endsWith(QLatin1Char('.'))) {
        digits.chop(1);
    }
    // The blank stands where a minus sign would.
    const bool negative = value < 0 && digits != QLatin1String("0");
    return (negative ? QLatin1Char('-') : QLatin1Char(' ')) + digits;
}

double workspaceNumber(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' ')) {
        ++start;
    }
    qsizetype end = start;
    bool point = false;
    for (; end < text.size(); ++end) {
        const QChar c = text.at(end);
        if (c == QLatin1Char('.') && !point) {
            point = true;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            break;
        }
    }
    bool ok = false;
    const double number = QLocale::c().toDouble(QStringView(text).mid(start, end - start), &ok);
    return ok ? number : 0;
}
