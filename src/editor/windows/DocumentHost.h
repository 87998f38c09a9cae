#pragma once

#include <QList>
#include <QString>

class CommonDialog;
class DocumentTables;
class QAction;
class QWidget;
class frmNotePad;

// What the commands need of the window that holds the documents: the frame, or a test's own.
class DocumentHost
{
public:
    virtual ~DocumentHost();

    virtual DocumentTables &tables() = 0;
    // Makes slot n's window (setting its Tag), its document started afresh, and shows it as the
    // active document.
    virtual frmNotePad *createDocWindow(int n) = 0;
    // Shows a document window and makes it the active document.
    virtual void showDocWindow(frmNotePad *doc) = 0;
    // The active document window, which stays the last active one while a tool window or the
    // toolbar has the focus; nullptr when no document window is open.
    virtual frmNotePad *activeDocument() const = 0;
    // Open document windows in slot order.
    virtual QList<frmNotePad *> openDocuments() const = 0;

    // The one common dialog, which keeps its values from one use to the next.
    virtual CommonDialog &commonDialog() = 0;
    // The frame's caption, the title of its questions.
    virtual QString Caption() const = 0;
    // The frame window: the parent of the tool windows, the size Save Workspace stores.
    virtual QWidget *frameWindow() = 0;
    // The frame's own recent-file items mnuRecentFile 0 to 5.
    virtual QList<QAction *> recentFileItems() const = 0;
    // The focus to the New button, only while the toolbar is shown.
    virtual void focusNewButton() = 0;
    // The document buttons SSCommand3 to SSCommand7.
    virtual void showDocumentButtons(bool shown) = 0;
};

// The host every command acts on, handed in by the wiring; nullptr while there is none. A host
// stops being it when it goes.
DocumentHost *documentHost();
void useDocumentHost(DocumentHost *host);
