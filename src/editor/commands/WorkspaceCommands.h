#pragma once

#include <QSizeF>
#include <QString>

class QWidget;
class frmNotePad;

// What start-up uses where the workspace file gives no usable font value: the font the installed
// file holds.
extern const char *const DefaultDocFontName;
extern const char *const DefaultDocFontBold;
constexpr qint16 DefaultDocFontSize = 10;

// Start-up's read of the workspace file: the frame takes the stored outer size, keeping its place,
// and the workspace font values are set. A value missing or unusable keeps the frame's size at
// creation for that side, or takes the default font value.
void loadWorkspaceFile(QWidget *frame, const QString &path);

// The frame's outer size (border, caption bar and menu bar included) in twips.
QSizeF frameOuterTwips(const QWidget *frame);

// Save Workspace of the frame (records 3 and 4) and of a document window (records 3 to 7, with that
// window's editor font), into ConfigPath. A failure shows the system's description of it.
void saveFrameWorkspaceCommand();
void saveDocumentWorkspaceCommand(frmNotePad *doc);
