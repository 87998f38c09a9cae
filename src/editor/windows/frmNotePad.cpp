/*
 * Makes one document window: a text editor in an MDI subwindow, with a set of menus that the frame
 * puts on its own bar. The window reports to its host by signals and leaves the document's changed
 * and closed marks to the receivers. A close runs through closeEvent, which asks QueryUnload
 * unless unloadWithoutPrompt has switched that off, and emits unloaded once the close is accepted.
 * The keys of items made through addItem are noted, so that eventFilter can keep them from the
 * editor.
 */
#include "editor/windows/frmNotePad.h"

#include "editor/rules/AppState.h"
#include "editor/rules/Document.h"
#include "editor/windows/MenuItems.h"
#include "platform/FreedMemory.h"
#include "platform/MenuText.h"
#include "textbox/RichTextBox.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>

frmNotePad::frmNotePad(int slot, Document &document, QWidget *parent)
    : QMdiSubWindow(parent)
    , m_slot(slot)
    , m_document(document)
{
    // The window deletes itself after a close, so a pointer kept to it must be a QPointer or be
    // dropped on unloaded.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_document.caption());
    setWindowIcon(QIcon(QStringLiteral(":/pictures/tarnwick16.png")));

    Text1 = new RichTextBox(this);
    // The design font, until the workspace font replaces it.
    QFont design(QStringLiteral("System"));
    design.setBold(true);
    Text1->setFont(design);
    setWidget(Text1);
    Text1->installEventFilter(this);
    // The text, its layout and its undo history go with the window.
    connect(this, &QObject::destroyed, [] { returnFreedMemorySoon(); });

    buildMenus();

    connect(Text1, &RichTextBox::Change, this, &frmNotePad::Text1_Change);
    connect(Text1, &RichTextBox::MouseDown, this,
        [this](int button, Qt::KeyboardModifiers, QPoint globalPos) {
            Text1_MouseDown(button, globalPos);
        });
    connect(Text1, &RichTextBox::GotFocus, this, &frmNotePad::Text1_GotFocus);

    // Runs before the creator can connect to changed, so the font set here does not mark the
    // document as changed.
    Form_Load();
}

// Also records the key in m_shortcuts, the list eventFilter checks. An item with a key made by
// addMenuItem directly would miss this, and the editor could take the key first.
QAction *frmNotePad::addItem(
    QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut)
{
    if (!shortcut.isEmpty()) {
        m_shortcuts.append(shortcut);
    }
    return addMenuItem(menu, name, caption, shortcut);
}

void frmNotePad::buildMenus()
{
    mnuFile = new QMenu(QStringLiteral("&File"), this);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFNew
        = addItem(mnuFile, "mnuFNew", QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    NEWHTMLMM = addItem(mnuFile, "NEWHTMLMM", QStringLiteral("New HTML"));
    mnuFOpen = addItem(
        mnuFile, "mnuFOpen", QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFClose = addItem(
        mnuFile, "mnuFClose", QStringLiteral("Clos&e"), QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuFSave
        = addItem(mnuFile, "mnuFSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFSaveAs = addItem(
        mnuFile, "mnuFSaveAs", QStringLiteral("Save &As..."), QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFSep"));
    SaveWorkSpaceMenu = addItem(mnuFile, "SaveWorkSpaceMenu", QStringLiteral("Save Workspace"));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("Nul7"));
    PrintText = addItem(mnuFile, "PrintText", QStringLiteral("Print"));
    PrintBooklet = addItem(mnuFile, "PrintBooklet", QStringLiteral("Print Booklet"));
    PrintSetup = addItem(mnuFile, "PrintSetup", QStringLiteral("Print Setup"));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("Nul3"));
    mnuFExit = addItem(mnuFile, "mnuFExit", QStringLiteral("E&xit"));
    mnuRecentFile = addRecentFileItems(mnuFile);

    mnuEdit = new QMenu(QStringLiteral("&Edit"), this);
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuECut = addItem(
        mnuEdit, "mnuECut", QStringLiteral("Cu&t"), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    mnuECopy
        = addItem(mnuEdit, "mnuECopy", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEPaste = addItem(
        mnuEdit, "mnuEPaste", QStringLiteral("&Paste"), QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    mnuEDelete
        = addItem(mnuEdit, "mnuEDelete", QStringLiteral("De&lete"), QKeySequence(Qt::Key_Delete));
    mnuEdit->addSeparator()->setObjectName(QStringLiteral("mnuESep1"));
    mnuESelectAll = addItem(mnuEdit, "mnuESelectAll", QStringLiteral("Select &All"));
    mnuEdit->addSeparator()->setObjectName(QStringLiteral("nul23"));
    mnuSFind = addItem(mnuEdit, "mnuSFind", QStringLiteral("&Find"), QKeySequence(Qt::Key_F2));
    mnuSFindNext
        = addItem(mnuEdit, "mnuSFindNext", QStringLiteral("Find &Next"), QKeySequence(Qt::Key_F3));

    ToolsMenu = new QMenu(QStringLiteral("&Tools"), this);
    ToolsMenu->setObjectName(QStringLiteral("ToolsMenu"));
    SpellMenu = addItem(ToolsMenu, "SpellMenu", QStringLiteral("Spell Check"));
    ToolsMenu->addSeparator()->setObjectName(QStringLiteral("nul22"));
    SystemEditMenu = addItem(ToolsMenu, "SystemEditMenu", QStringLiteral("System Edit"));

    mnuOptions = new QMenu(QStringLiteral("&Options"), this);
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuOToolbar = addItem(mnuOptions, "mnuOToolbar", QStringLiteral("&Toolbar"));
    mnuOToolbar->setCheckable(true);
    mnuFont = mnuOptions->addMenu(QStringLiteral("&Font"));
    mnuFont->setObjectName(QStringLiteral("mnuFont"));
    ArialMenu = addItem(mnuFont, "ArialMenu", QStringLiteral("Select Font"));
    ArialMenu->setCheckable(true);
    mnuFont->addSeparator()->setObjectName(QStringLiteral("Nul20"));
    SystemMenu = addItem(mnuFont, "SystemMenu", QStringLiteral("System Font"));
    SystemMenu->setCheckable(true);

    mnuWindow = new QMenu(QStringLiteral("&Window"), this);
    mnuWindow->setObjectName(QStringLiteral("mnuWindow"));
    mnuWCascade = addItem(mnuWindow, "mnuWCascade", QStringLiteral("&Cascade"));
    mnuWTile = addItem(mnuWindow, "mnuWTile", QStringLiteral("&Tile"));
    mnuWArrange = addItem(mnuWindow, "mnuWArrange", QStringLiteral("&Arrange Icons"));

    HelpMenu = new QMenu(QStringLiteral("&Help"), this);
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    AboutTW = addItem(HelpMenu, "AboutTW", QStringLiteral("&About Tarnwick"));
    HelpMenu->addSeparator()->setObjectName(QStringLiteral("nul2"));
    TWHelp = addItem(HelpMenu, "TWHelp", QStringLiteral("Tarnwick Help"), QKeySequence(Qt::Key_F1));

    // Kept out of m_menuBar: popupMenu offers it in place of the Edit menu when the document is
    // HTML.
    mnuHTML = new QMenu(QStringLiteral("HtmlEdit"), this);
    mnuHTML->setObjectName(QStringLiteral("mnuHTML"));

    m_menuBar = { mnuFile, mnuEdit, ToolsMenu, mnuOptions, mnuWindow, HelpMenu };

    connect(mnuFClose, &QAction::triggered, this, &QWidget::close);
}

// Sets both copies, as the title is not read from the document again after the constructor.
void frmNotePad::setCaption(const QString &caption)
{
    m_document.setCaption(caption);
    setWindowTitle(caption);
}

// Rebuilds the list at the end of the File menu from nothing. m_windowList holds the separator as
// well as the items, so deleting its entries removes the whole previous list; with no documents
// not even the separator is added.
void frmNotePad::showWindowList(const QList<frmNotePad *> &docs, const frmNotePad *active)
{
    qDeleteAll(m_windowList);
    m_windowList.clear();
    if (docs.isEmpty()) {
        return;
    }
    m_windowList.append(mnuFile->addSeparator());
    int number = 1;
    for (frmNotePad *doc : docs) {
        const QString caption = literalMenuText(doc->Caption());
        // The first nine get their digit as access key: a second window captioned Notes reads "&2
        // Notes", a tenth one just its caption. The caption is filled in last, so a %1 inside it
        // is not taken for a placeholder.
        QAction *item = mnuFile->addAction(
            number <= 9 ? QStringLiteral("&%1 %2").arg(number).arg(caption) : caption);
        item->setCheckable(true);
        item->setChecked(doc == active);
        // The window may be gone by the time the item is chosen; the QPointer is then null and
        // nothing is emitted.
        QPointer<frmNotePad> target = doc;
        connect(item, &QAction::triggered, this, [this, target] {
            if (target) {
                emit windowChosen(target);
            }
        });
        m_windowList.append(item);
        ++number;
    }
}

QMenu *frmNotePad::popupMenu() const
{
    return m_document.isHtml() ? mnuHTML : mnuEdit;
}

void frmNotePad::Form_Load()
{
    const AppState &app = appState();
    // A workspace value that can't be used leaves the design value in place.
    if (!app.DocFontName.isEmpty()) {
        Text1->setFontName(app.DocFontName);
    }
    Text1->setFontBold(app.DocFontBold.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0);
    // A size of zero or less counts as not given.
    if (app.DocFontSize > 0) {
        Text1->setFontSize(app.DocFontSize);
    }
}

void frmNotePad::Text1_Change()
{
    emit changed();
}

void frmNotePad::Text1_MouseDown(int button, QPoint globalPos)
{
    if (button == 2) {
        popupMenu()->popup(globalPos);
    }
}

void frmNotePad::Text1_GotFocus()
{
    emit focused();
}

// True when the window may close, which it may when no question is set. Nothing is closed here, so
// the frame can ask its windows first and unload them afterwards.
bool frmNotePad::QueryUnload()
{
    return !m_closeQuestion || m_closeQuestion();
}

// For a caller that already has its answer from QueryUnload: m_unloading keeps closeEvent from
// asking a second time.
void frmNotePad::unloadWithoutPrompt()
{
    m_unloading = true;
    close();
}

void frmNotePad::closeEvent(QCloseEvent *event)
{
    if (!m_unloading && !QueryUnload()) {
        event->ignore();
        return;
    }
    m_unloading = true;
    // The base class can still refuse, so the event is checked before unloaded is emitted. The
    // window object still exists at that point, as WA_DeleteOnClose takes effect after this
    // handler, so receivers can use its pointer.
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted()) {
        Form_Unload();
    }
}

void frmNotePad::Form_Unload()
{
    emit unloaded();
}

// Qt sends ShortcutOverride ahead of a key press to let the focused widget claim the key.
// Returning true hides the event from the editor, and leaving it ignored lets Qt go on to match
// the menus' shortcuts. So Ctrl+A, held by Save As, reaches that item and does not select all the
// text. Keys not in m_shortcuts go to the base class's filter as usual.
bool frmNotePad::eventFilter(QObject *watched, QEvent *event)
{
    // The menus' shortcut keys come before the editor's own use of them (Del, Ctrl+C, Ctrl+A...).
    if (watched == Text1 && event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        if (m_shortcuts.contains(pressed)) {
            event->ignore();
            return true;
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}
