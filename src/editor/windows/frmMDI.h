#pragma once

#include "editor/windows/DocumentHost.h"
#include "editor/windows/DocumentTables.h"
#include "platform/CommonDialog.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolButton;
class frmNotePad;

// The frame: the toolbar, the client area holding the document windows, the one common dialog and
// the frame's own menus, shown while no document window is open. It is the commands' host, and
// names no command: start-up's steps that the commands serve go out as its signals.
class frmMDI : public QMainWindow, public DocumentHost
{
    Q_OBJECT

public:
    frmMDI();
    ~frmMDI() override;

    // The frame's own caption. The window title may differ: while a document window is maximised
    // it carries that window's caption too.
    QString Caption() const override { return m_caption; }
    void setCaption(const QString &caption);

    // Start-up; commandLine is the program's arguments joined by single blanks.
    void Form_Load(const QString &commandLine);

    DocumentTables &tables() override { return m_tables; }
    QMdiArea *clientArea() const { return m_clientArea; }

    frmNotePad *activeDocument() const override;
    QList<frmNotePad *> openDocuments() const override;

    // The window is created, shown in the frame as the active child, the workspace font applied.
    frmNotePad *createDocWindow(int n) override;
    void showDocWindow(frmNotePad *doc) override;
    void focusNewButton() override;
    void showDocumentButtons(bool shown) override;

    CommonDialog &commonDialog() override { return CMDialog1; }
    QWidget *frameWindow() override { return this; }
    QList<QAction *> recentFileItems() const override { return mnuRecentFile; }

    // Whether the toolbar is shown.
    bool toolbarShown() const;

    void cascadeDocuments();
    // One above the other, each as wide as the client area.
    void tileDocuments();
    // Minimised windows lined up along the bottom of the client area.
    void arrangeIcons();

    CommonDialog CMDialog1;

    QWidget *picToolbar;
    QToolButton *SSCommand1; // Open
    QToolButton *SSCommand2; // New
    QToolButton *SSCommand3; // Cut
    QToolButton *SSCommand4; // Copy
    QToolButton *SSCommand5; // Paste
    QToolButton *SSCommand6; // Print
    QToolButton *SSCommand7; // Save

    QMenu *mnuFile;
    QAction *mnuFNew;
    QAction *NEWHTMLMDI;
    QAction *mnuFOpen;
    QAction *SaveWorkSpaceMenu;
    QAction *mnuFExit;
    QList<QAction *> mnuRecentFile; // items 0 to 5
    QMenu *mnuOptions;
    QAction *mnuOToolbar;
    QAction *SystemEditMenu;
    QMenu *HelpMenu;
    QAction *AboutMenu;
    QAction *TarnwickHelp;

signals:
    // A document window was made; its commands are wired before it is shown.
    void documentCreated(frmNotePad *doc);
    // Start-up's steps that the commands connected to them run; the later steps run once each
    // returns. The workspace file gives the frame's size and the document font.
    void workspaceReading();
    // The file named on the command line is loaded into a new document window.
    void commandLineFileLoading(const QString &path);
    // The spell checker loads its word list.
    void spellCheckerLoading();
    // The recent-file items of the frame and of the open windows are filled from the store: at the
    // end of start-up and when the last document window has closed.
    void recentMenusRefreshing();
    // The program ends now.
    void programEnded();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Activated again, the frame gives the active document's editor the keys.
    void changeEvent(QEvent *event) override;

private:
    void buildToolbar();
    void buildMenus();
    void subWindowActivated(QMdiSubWindow *window);
    // The menu bar shows doc's menus, or the frame's own when doc is nullptr.
    void showMenusOf(frmNotePad *doc);
    void endProgram();
    // A new document window at its design size on the next cascade place of the client area.
    void placeNewDocument(frmNotePad *doc);
    // What the frame does for document window n: its document's flags, its unload, and the items
    // of its menus that act on the frame (Exit, Toolbar, the Window menu, the window list).
    void connectDocument(frmNotePad *doc, int n);
    // Options > Toolbar of a window was chosen, which inverted that item's check mark: copy the
    // mark to the frame's item and show the toolbar exactly while it is set.
    void ToggleToolbar(const QAction *toolbarItem);
    // A document window has unloaded, its slot marked closed: the last active open window takes
    // its place; after the last one the frame stands as with no document.
    void documentUnloaded(frmNotePad *doc);

    void openCommandLineFile(const QString &commandLine);

    DocumentTables m_tables;
    QString m_caption;
    int m_documentsPlaced = 0;
    QMdiArea *m_clientArea;
    QPointer<frmNotePad> m_activeDoc;
    QList<QAction *> m_frameMenuBar;
    // The New button was given the focus while the frame was not active: its activation keeps it.
    bool m_newButtonChosen = false;
};
