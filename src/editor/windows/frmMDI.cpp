/*
 * Builds the main window, runs the program's start-up and end, and lays out the document windows
 * in the client area. The constructor makes the widgets and the frame's own menus; Form_Load then
 * resets the shared state, makes the first document window and emits a signal for each step served
 * elsewhere, so those signals must be connected between the two. The menu bar holds either the
 * frame's menus or the active document's. Closing goes through closeEvent, which asks the open
 * documents before it unloads the first, and ends in endProgram.
 */
#include "editor/windows/frmMDI.h"

#include "editor/rules/AppState.h"
#include "editor/rules/DocumentPlacement.h"
#include "editor/rules/SearchState.h"
#include "editor/rules/WindowArrangement.h"
#include "editor/windows/MenuItems.h"
#include "editor/windows/Resources.h"
#include "editor/windows/frmNotePad.h"
#include "platform/DoEvents.h"
#include "platform/Geometry.h"
#include "platform/Paths.h"
#include "platform/PictureButton.h"
#include "textbox/RichTextBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSessionManager>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Design sizes in twips.
constexpr int ClientWidth = 8550;
constexpr int ClientHeight = 4920;
constexpr int ToolbarHeight = 435;
constexpr int ButtonSize = 375;
constexpr int DocumentClientWidth = 5670;
constexpr int DocumentClientHeight = 4245;

} // namespace

frmMDI::frmMDI()
{
    initResources();
    setProgramEnding(false);
    setCaption(QStringLiteral("Tarnwick for Windows95"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/tarnwick32.png"));
    icon.addFile(QStringLiteral(":/pictures/tarnwick16.png"));
    setWindowIcon(icon);

    auto *client = new QWidget(this);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    picToolbar = new QWidget(client);
    picToolbar->setObjectName(QStringLiteral("picToolbar"));
    picToolbar->setFixedHeight(twipsToPixels(ToolbarHeight));
    layout->addWidget(picToolbar);
    m_clientArea = new QMdiArea(client);
    m_clientArea->setBackground(QColor(128, 128, 128));
    // Closing the active window activates the one active before it.
    m_clientArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // Every window can be reached, also one moved partly outside the area.
    m_clientArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_clientArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(m_clientArea);
    setCentralWidget(client);

    buildToolbar();
    buildMenus();
    showMenusOf(nullptr);

    connect(m_clientArea, &QMdiArea::subWindowActivated, this, &frmMDI::subWindowActivated);
    // The desktop session ending closes the frame as its close box does; a Cancel keeps it running.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        // close() returns false when closeEvent ignored the event: a document's question was
        // refused, or a document is still open.
        if (!close()) {
            manager.cancel();
        }
    });
    Dialogs::setParentWindow(this);
}

// Left to QObject's own child deletion, the windows would go only after the members of this class,
// m_tables among them, and each window holds a reference to a Document in those tables.
frmMDI::~frmMDI()
{
    // Document windows reach back to the frame while they go; let them go first.
    delete m_clientArea;
    m_clientArea = nullptr;
}

void frmMDI::setCaption(const QString &caption)
{
    m_caption = caption;
    setWindowTitle(caption);
}

void frmMDI::buildToolbar()
{
    // One row of the toolbar table. button is the address of a member of the frame, so the loop
    // can fill SSCommand1 to SSCommand7; before that those pointers are not set.
    struct Button
    {
        QToolButton **button;
        const char *name;
        int left; // twips
        const char *picture;
        int pictureSize;
    };
    // The lefts make three groups. Buttons 375 wide at steps of 360 overlap by 15, while the one
    // at 720 ends at 1095 and leaves 225 free before the next group at 1320.
    const Button buttons[] = {
        { &SSCommand2, "SSCommand2", 0, "new", 16 },
        { &SSCommand1, "SSCommand1", 360, "open", 13 },
        { &SSCommand7, "SSCommand7", 720, "save", 16 },
        { &SSCommand3, "SSCommand3", 1320, "cut", 16 },
        { &SSCommand4, "SSCommand4", 1680, "copy", 16 },
        { &SSCommand5, "SSCommand5", 2040, "paste", 16 },
        { &SSCommand6, "SSCommand6", 2640, "print", 16 },
    };
    for (const Button &b : buttons) {
        auto *button = new PictureButton(picToolbar);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(
            twipsToPixels(b.left), 0, twipsToPixels(ButtonSize), twipsToPixels(ButtonSize));
        button->setIcon(QIcon(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(b.picture))));
        button->setIconSize(QSize(b.pictureSize, b.pictureSize));
        *b.button = button;
    }
    SSCommand2->setToolTip(QStringLiteral("New"));
    SSCommand1->setToolTip(QStringLiteral("Open"));
    SSCommand7->setToolTip(QStringLiteral("Save"));
    SSCommand3->setToolTip(QStringLiteral("Cut"));
    SSCommand4->setToolTip(QStringLiteral("Copy"));
    SSCommand5->setToolTip(QStringLiteral("Paste"));
    SSCommand6->setToolTip(QStringLiteral("Print"));
}

void frmMDI::buildMenus()
{
    mnuFile = new QMenu(QStringLiteral("&File"), this);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFNew = addMenuItem(mnuFile, "mnuFNew", QStringLiteral("&New"));
    NEWHTMLMDI = addMenuItem(mnuFile, "NEWHTMLMDI", QStringLiteral("New HTML"));
    mnuFOpen = addMenuItem(
        mnuFile, "mnuFOpen", QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("Nul15"));
    SaveWorkSpaceMenu = addMenuItem(mnuFile, "SaveWorkSpaceMenu", QStringLiteral("Save Workspace"));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("Nul8"));
    mnuFExit = addMenuItem(mnuFile, "mnuFExit", QStringLiteral("E&xit"));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuSeparator"));
    mnuRecentFile = addRecentFileItems(mnuFile);

    mnuOptions = new QMenu(QStringLiteral("&Options"), this);
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuOToolbar = addMenuItem(mnuOptions, "mnuOToolbar", QStringLiteral("&Toolbar"));
    mnuOToolbar->setCheckable(true);

    SystemEditMenu = new QAction(QStringLiteral("System Edit"), this);
    SystemEditMenu->setObjectName(QStringLiteral("SystemEditMenu"));

    HelpMenu = new QMenu(QStringLiteral("&Help"), this);
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    AboutMenu = addMenuItem(HelpMenu, "AboutMenu", QStringLiteral("About Tarnwick"));
    HelpMenu->addSeparator()->setObjectName(QStringLiteral("Nul6"));
    TarnwickHelp = addMenuItem(
        HelpMenu, "TarnwickHelp", QStringLiteral("Tarnwick Help"), QKeySequence(Qt::Key_F1));

    m_frameMenuBar = { mnuFile->menuAction(), mnuOptions->menuAction(), SystemEditMenu,
        HelpMenu->menuAction() };

    // These menus are on the bar only while no document is active, so this Exit has nothing to ask
    // and skips closeEvent; the Exit of a document's menu closes the frame instead.
    connect(mnuFExit, &QAction::triggered, this, &frmMDI::endProgram);
    connect(
        mnuOptions, &QMenu::aboutToShow, this, [this] { mnuOToolbar->setChecked(toolbarShown()); });
    connect(mnuOToolbar, &QAction::triggered, this, [this] { ToggleToolbar(mnuOToolbar); });
}

// Swaps the whole bar instead of adding to it. The frame's and a document's menus share keys such
// as Ctrl+O and F1, and with both sets on the bar these would be ambiguous. clear() only takes the
// actions off; the menus stay with the frame or their document.
void frmMDI::showMenusOf(frmNotePad *doc)
{
    QMenuBar *bar = menuBar();
    bar->clear();
    if (!doc) {
        bar->addActions(m_frameMenuBar);
        return;
    }
    for (QMenu *menu : doc->menuBarMenus()) {
        bar->addMenu(menu);
    }
}

void frmMDI::Form_Load(const QString &commandLine)
{
    // The reset comes first: anything the handlers of the signals below store in these states
    // would be lost if it came later.
    AppState &app = appState();
    app = AppState {};
    searchState() = SearchState {};

    centralWidget()->resize(twipsToPixels(ClientWidth), twipsToPixels(ClientHeight));
    resize(twipsToPixels(ClientWidth),
        twipsToPixels(ClientHeight) + menuBar()->heightForWidth(twipsToPixels(ClientWidth)));
    centreOnScreen(this);
    show();

    QDir::setCurrent(programFolder());
    const QString folder = QDir::currentPath();
    app.HelpPath = joinPath(folder, QStringLiteral("tw.hlp"));
    app.ConfigPath = joinPath(folder, QStringLiteral("config.dat"));
    app.DictionaryPath = joinPath(folder, QStringLiteral("tw_spell.dat"));

    // Runs after the paths are set and before the first window is made: that window takes its font
    // from the AppState fields when it is constructed, so a font read later would not reach it.
    emit workspaceReading();

    m_tables.reset();
    createDocWindow(1);
    // Drops any change mark left from making the window, so start-up does not count as an edit.
    m_tables.document(1).markUnchanged();

    if (!commandLine.isEmpty()) {
        openCommandLineFile(commandLine);
    }

    setCaption(QStringLiteral("Tarnwick for Windows95 v1.06"));
    emit spellCheckerLoading();
    emit recentMenusRefreshing();
    searchState().SearchDirection = SearchDown;
}

// Closing the only open window hides the document buttons through documentUnloaded, so they are
// brought back here once the load has produced an active document. With no active document after
// the load, they stay hidden.
void frmMDI::openCommandLineFile(const QString &commandLine)
{
    if (m_activeDoc) {
        m_activeDoc->close();
    }
    emit commandLineFileLoading(commandLine);
    if (frmNotePad *doc = activeDocument()) {
        doc->showMaximized();
        focusNewButton();
        showDocumentButtons(true);
    }
}

void frmMDI::placeNewDocument(frmNotePad *doc)
{
    // The window's frame around the design client area, as the subwindow lays it out.
    doc->ensurePolished();
    const QMargins frame = doc->contentsMargins();
    const QSize design = twipsRect(0, 0, DocumentClientWidth, DocumentClientHeight).size();
    const int step = doc->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, doc)
        + doc->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, doc);
    const QSize area = m_clientArea->viewport()->size();
    // The counter goes up with each window placed and is not lowered when one closes: the first
    // window gets place 0 and the second place 1, even if the first is gone by then.
    doc->setGeometry(newDocumentPlace(m_documentsPlaced++, design.grownBy(frame), area, step));
}

void frmMDI::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) {
        return;
    }
    // Back from a tool window, a box or another program, the keys go to the document, not to a
    // toolbar button that had them before.
    if (std::exchange(m_newButtonChosen, false)) {
        return;
    }
    if (m_activeDoc && m_activeDoc->Text1->isVisible()) {
        m_activeDoc->Text1->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void frmMDI::cascadeDocuments()
{
    m_clientArea->cascadeSubWindows();
}

namespace {

// Reduces the windows to what the placing rules need. Entry i describes windows[i], and the
// callers use the same index for the places they get back, so no window may be left out here, not
// even a hidden one.
QList<ArrangedWindow> arrangedWindows(const QList<QMdiSubWindow *> &windows)
{
    QList<ArrangedWindow> arranged;
    for (const QMdiSubWindow *window : windows) {
        arranged.append({ window->size(), window->isVisible(), window->isMinimized() });
    }
    return arranged;
}

} // namespace

// Takes the windows in creation order, so the order does not depend on which window was active
// last. A window without a place in the result is left as it is.
void frmMDI::tileDocuments()
{
    const QList<QMdiSubWindow *> windows = m_clientArea->subWindowList(QMdiArea::CreationOrder);
    const QList<std::optional<QRect>> places
        = tiledPlaces(arrangedWindows(windows), m_clientArea->viewport()->size());
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (places[i]) {
            // Setting the geometry alone would not take a window out of its maximised state, so it
            // is restored first.
            if (windows[i]->isMaximized()) {
                windows[i]->showNormal();
            }
            windows[i]->setGeometry(*places[i]);
        }
    }
}

// Only moves windows: the top left of each place is used and its size dropped.
void frmMDI::arrangeIcons()
{
    const QList<QMdiSubWindow *> windows = m_clientArea->subWindowList(QMdiArea::CreationOrder);
    const QList<std::optional<QRect>> places
        = iconPlaces(arrangedWindows(windows), m_clientArea->viewport()->size());
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (places[i]) {
            windows[i]->move(places[i]->topLeft());
        }
    }
}

// Works in two passes, so a refusal leaves all windows open: with three documents and a refusal
// from the second, the third is not asked and none has been unloaded. In the second pass each
// window closes without its question, and its unloaded signal marks the slot closed.
void frmMDI::closeEvent(QCloseEvent *event)
{
    // Every window answers its question before any of them goes.
    const QList<frmNotePad *> docs = openDocuments();
    for (frmNotePad *doc : docs) {
        if (!doc->QueryUnload()) {
            event->ignore();
            return;
        }
    }
    for (frmNotePad *doc : docs) {
        doc->unloadWithoutPrompt();
    }
    // A window whose close was not accepted sends no unloaded signal, so its slot stays open and
    // the frame stays with it.
    if (m_tables.HasOpenDocs() != 0) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

// The flag is set before the signal, so the handlers of programEnded already find the program
// marked as ending.
void frmMDI::endProgram()
{
    setProgramEnding(true);
    emit programEnded();
}
