#pragma once

#include <QSizeF>
#include <QString>

#include <optional>

// config.dat: records of 30 bytes, record r from byte (r - 1) * 30. Each record holds one text: a
// 16-bit little-endian count (at most 28) and that many UTF-8 bytes. Records 1 and 2 are reserved;
// 3 and 4 hold the frame's outer width and height in twips, 5 to 7 the document font's name, bold
// setting ("True" or "False") and size in points.
constexpr int WorkspaceRecordBytes = 30;
constexpr int WorkspaceTextBytes = 28;

// What start-up takes from the workspace file. A value is set only when its record could be read
// and the value can be used; start-up keeps its own default for every value left unset.
struct WorkspaceValues
{
    std::optional<double> frameWidth; // outer size in twips, 1 to what a window accepts
    std::optional<double> frameHeight;
    std::optional<QString> fontName; // not empty
    std::optional<QString> fontBold; // "True" or "False"
    std::optional<qint16> fontSize; // whole points, 1 or more
};

struct WorkspaceFont
{
    QString name;
    bool bold = false;
    double size = 0; // points
};

// Reads records 3 to 7. A missing, short or damaged file leaves the values it can't give unset.
WorkspaceValues readWorkspace(const QString &path);

// Save Workspace of the frame: rewrites records 3 and 4 in place. Save Workspace of a document
// window: records 3 to 7. Every other byte of the file keeps its value; a missing file is created,
// with zero bytes where records it doesn't write would be. A font name longer than 28 bytes is cut
// after the last whole character that fits. Returns the system's description of a failure, or an
// empty text on success.
QString saveFrameWorkspace(const QString &path, QSizeF frameOuterTwips);
QString saveDocumentWorkspace(
    const QString &path, QSizeF frameOuterTwips, const WorkspaceFont &font);

// Number text as the writers write it: a blank, the whole part, and only when there is a fraction
// a point and its digits (at most four) without trailing zeros: 8550 gives " 8550", 9.75 " 9.75".
QString workspaceNumberText(double value);
// Number text as the reader takes it: leading blanks skipped, then digits with at most one point,
// up to the first character that can't continue them; 0 when the text doesn't begin with a number.
double workspaceNumber(const QString &text);
