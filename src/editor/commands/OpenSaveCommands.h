#pragma once

#include "editor/rules/Captions.h"
#include "editor/rules/DocumentFile.h"

#include <QString>

class QAction;
class frmNotePad;

// The filter of both file boxes.
extern const char *const DocumentFileFilter;

// The Open command: the Open box, the size limit, the load and the recent-file list.
void ChooseAndLoadDoc();

// Loads a file into a new document window, captioned with the path upper-cased, and shows it as the
// active document. A file that can't be opened or read gets "Can't open file: " and the path, and
// no window: the result is then nullptr. No size limit, nothing recorded.
frmNotePad *LoadDocFile(const QString &path);

// Reopen: loads the file of a recent-file item (no size limit), then refreshes the menus; the list
// keeps its order.
void reopenRecentFile(const QAction *item);

// A new document window in slot n holding a file just read: captioned `caption`, its real path
// and encoding kept, unchanged, shown as the active document. Null, and no window, when memory
// runs out before the editor holds the text.
frmNotePad *showFileInNewWindow(
    int n, const QString &caption, const QString &path, const DocumentText &file);

// The Save As box proposing a name; the chosen path, or "" when the user cancelled.
QString AskSaveFileName(const QString &proposal);

// Writes a document window (the active document when none is given) to a file: its text and CR LF.
// On success the window is captioned with the path upper-cased and unchanged; a failure shows the
// system's description of it and leaves the window and the old file as they were. True on success.
bool WriteActiveDoc(const QString &path, frmNotePad *doc = nullptr);

// The name to write a document to: for one with no file yet, the name chosen in the Save As box
// proposing `proposal` ("" when cancelled); else the path it was read from or written to.
QString nameToWrite(const frmNotePad *doc, const QString &proposal);

// File > Save of a window, and the toolbar's Save with the active document.
void saveDocument(frmNotePad *doc);
// File > Save As of a window.
void saveDocumentAs(frmNotePad *doc);
