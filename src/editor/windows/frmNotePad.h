#pragma once

#include <QList>
#include <QMdiSubWindow>

#include <functional>

class Document;
class QAction;
class QMenu;
class RichTextBox;

// A document window: one editor Text1 filling the client area, and the menus that the frame's menu
// bar shows while this window is the active one. It shows its slot's document, whose caption it
// bears; what it does is told through its signals, which its maker connects.
class frmNotePad : public QMdiSubWindow
{
    Q_OBJECT

public:
    // Made by the frame when a slot's window is first wanted; `slot` becomes the Tag.
    frmNotePad(int slot, Document &document, QWidget *parent = nullptr);

    int slot() const { return m_slot; }
    QString Tag() const { return QString::number(m_slot); }
    Document &document() { return m_document; }
    const Document &document() const { return m_document; }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption);

    // The menus of the menu bar, left to right.
    const QList<QMenu *> &menuBarMenus() const { return m_menuBar; }
    // The menu a right-button press pops up: mnuHTML for HTML captions, else mnuEdit.
    QMenu *popupMenu() const;

    // The question asked before the window closes; true lets it close. Without one it closes.
    void setCloseQuestion(std::function<bool()> question) { m_closeQuestion = std::move(question); }
    // The close question; true lets the window close.
    bool QueryUnload();
    // Closes the window without asking again (the frame has asked already).
    void unloadWithoutPrompt();

    // The File menu's list of open windows, rebuilt: docs in slot order, active checked.
    void showWindowList(const QList<frmNotePad *> &docs, const frmNotePad *active);

    RichTextBox *Text1;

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

signals:
    // The editor's text changed.
    void changed();
    // The editor got the focus.
    void focused();
    // The window has closed and goes.
    void unloaded();
    // An entry of the window list was chosen.
    void windowChosen(frmNotePad *doc);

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
    QAction *addItem(QMenu *menu, const char *name, const QString &caption,
        const QKeySequence &shortcut = QKeySequence());

    int m_slot;
    Document &m_document;
    std::function<bool()> m_closeQuestion;
    bool m_unloading = false;
    QList<QMenu *> m_menuBar;
    QList<QAction *> m_windowList;
    QList<QKeySequence> m_shortcuts;
};
