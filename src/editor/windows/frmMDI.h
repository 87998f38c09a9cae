#pragma once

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
// the frame's own menus, shown while no document window is open.
class frmMDI : public QMainWindow
{
    Q_OBJECT

public:
    frmMDI();
    ~frmMDI() override;

    static frmMDI *instance();

    // The frame's own caption. The window title may differ: while a document window is maximised
    // it carries that window's caption too.
    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // Start-up; commandLine is the program's arguments joined by single blanks.
    void Form_Load(const QString &commandLine);

    DocumentTables &tables() { return m_tables; }
    QMdiArea *clientArea() const { return m_clientArea; }

    // The active document window, which stays the last active one while a tool window or the
    // toolbar has the focus; nullptr when no document window is open.
    frmNotePad *activeDocument() const { return m_activeDoc.data(); }
    // Open document windows in slot order.
    QList<frmNotePad *> openDocuments() const;

    // Makes slot n's window (setting its Tag): created, shown in the frame as the active child, the
    // workspace font applied.
    frmNotePad *createDocWindow(int n);
    // Shows a document window and makes it the active document.
    void showDocWindow(frmNotePad *doc);
    // The focus to the New button, only while the toolbar is shown.
    void focusNewButton();
    // The document buttons SSCommand3 to SSCommand7.
    void showDocumentButtons(bool shown);

    void cascadeDocuments();
    // One above the other, each as wide as the client area.
    void tileDocuments();
    // Minimised windows lined up along the bottom of the client area.
    void arrangeIcons();

    // A document window has unloaded: its slot is marked closed.
    void documentUnloaded(frmNotePad *doc);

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
    // Start-up's step that loads the spell checker; the later steps run once it returns.
    void spellCheckerLoading();
    // A document window's editor got the focus.
    void editorFocused();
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

    // Start-up steps served by the file, workspace and spell-checking code.
    void readWorkspaceFile();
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
