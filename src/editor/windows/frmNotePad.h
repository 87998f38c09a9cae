#pragma once

#include "editor/rules/DocumentFile.h"

#include <QList>
#include <QMdiSubWindow>

class QAction;
class QMenu;
class RichTextBox;

// A document window: one editor Text1 filling the client area, and the menus that the frame's menu
// bar shows while this window is the active one.
class frmNotePad : public QMdiSubWindow
{
    Q_OBJECT

public:
    // Made by the frame when a slot's window is first wanted; `slot` becomes the Tag.
    explicit frmNotePad(int slot, QWidget *parent = nullptr);

    int slot() const { return m_slot; }
    QString Tag() const { return QString::number(m_slot); }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    // The menus of the menu bar, left to right.
    const QList<QMenu *> &menuBarMenus() const { return m_menuBar; }
    // The menu a right-button press pops up: mnuHTML for HTML captions, else mnuEdit.
    QMenu *popupMenu() const;

    // The close question; true lets the window close.
    bool QueryUnload();
    // Closes the window without asking again (the frame has asked already).
    void unloadWithoutPrompt();

    RichTextBox *Text1;

    // The real path of the document's file, which the caption shows upper-cased, and how its bytes
    // map to text. Empty while the document has no file.
    QString FilePath;
    DocumentEncoding FileEncoding = DocumentEncoding::Utf8;

    QMenu *mnuFile;
    QAction *mnuFNew;
    QAction *NEWHTMLMM;
    QAction *mnuFOpen;
    QAction *mnuFClose;
    QAction *mnuFSave;
    QAction *mnuFSaveAs;
    QAction *SaveWorkSpaceMenu;
    QAction *PrintText;
    QAction *PrintBooklet;
    QAction *PrintSetup;
    QAction *mnuFExit;
    // Item 0 is the separator before the list, items 1 to 5 the entries.
    QList<QAction *> mnuRecentFile;

    QMenu *mnuEdit;
    QAction *mnuECut;
    QAction *mnuECopy;
    QAction *mnuEPaste;
    QAction *mnuEDelete;
    QAction *mnuESelectAll;
    QAction *mnuSFind;
    QAction *mnuSFindNext;

    QMenu *ToolsMenu;
    QAction *SpellMenu;
    QAction *SystemEditMenu;

    QMenu *mnuOptions;
    QAction *mnuOToolbar;
    QMenu *mnuFont;
    QAction *ArialMenu;
    QAction *SystemMenu;

    QMenu *mnuWindow;
    QAction *mnuWCascade;
    QAction *mnuWTile;
    QAction *mnuWArrange;

    QMenu *HelpMenu;
    QAction *AboutTW;
    QAction *TWHelp;

    // The HTML pop-up, not in the menu bar.
    QMenu *mnuHTML;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();
    void Text1_Change();
    void Text1_MouseDown(int button, QPoint globalPos);
    void Text1_GotFocus();
    void buildMenus();
    void buildWindowList();
    QAction *addItem(QMenu *menu, const char *name, const QString &caption,
        const QKeySequence &shortcut = QKeySequence());

    int m_slot;
    bool m_unloading = false;
    QList<QMenu *> m_menuBar;
    QList<QAction *> m_windowList;
    QList<QKeySequence> m_shortcuts;
};
