/*
 * Creates, activates and tracks the document windows for the frame. createDocWindow joins a table
 * slot to a new window and wires its signals; from then on m_activeDoc follows the activation, and
 * a new active document brings its menus to the bar. When a window unloads, its slot is marked
 * closed first, and documentUnloaded then picks a successor or returns the frame to its state
 * without documents. A window counts as open only while its slot has both a window and an open
 * document.
 */
#include "editor/windows/frmMDI.h"

#include "editor/rules/AppState.h"
#include "editor/windows/frmNotePad.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QToolButton>

// The frame as the documents' host: the windows it makes, shows and tracks, and what it does for
// each of them.

frmNotePad *frmMDI::activeDocument() const
{
    return m_activeDoc.data();
}

QList<frmNotePad *> frmMDI::openDocuments() const
{
    QList<frmNotePad *> docs;
    for (int n = 1; n <= m_tables.slotCount(); ++n) {
        frmNotePad *doc = m_tables.window(n);
        if (doc && m_tables.document(n).isOpen()) {
            docs.append(doc);
        }
    }
    return docs;
}

frmNotePad *frmMDI::createDocWindow(int n)
{
    Document &document = m_tables.document(n);
    // The document is started before the window is made, as the window's constructor reads its
    // caption. The frame's connections come before documentCreated, so on a shared signal the
    // frame's slots run ahead of those its handlers connect.
    document.startWindow();
    auto *doc = new frmNotePad(n, document);
    connectDocument(doc, n);
    emit documentCreated(doc);
    m_tables.setWindow(n, doc);
    m_clientArea->addSubWindow(doc);
    placeNewDocument(doc);
    doc->show();
    showDocWindow(doc);
    return doc;
}

void frmMDI::connectDocument(frmNotePad *doc, int n)
{
    connect(doc, &frmNotePad::changed, this, [this, n] { m_tables.document(n).markChanged(); });
    connect(doc, &frmNotePad::unloaded, this, [this, n, doc] {
        m_tables.document(n).markClosed();
        documentUnloaded(doc);
    });
    connect(doc->mnuFile, &QMenu::aboutToShow, doc,
        [this, doc] { doc->showWindowList(openDocuments(), activeDocument()); });
    connect(doc, &frmNotePad::windowChosen, this, &frmMDI::showDocWindow);
    connect(doc->mnuFExit, &QAction::triggered, this, &QWidget::close);
    // Each window has its own Toolbar item, and ToggleToolbar updates only the frame's, so the
    // mark is taken from the toolbar whenever this menu opens.
    connect(doc->mnuOptions, &QMenu::aboutToShow, doc,
        [this, doc] { doc->mnuOToolbar->setChecked(toolbarShown()); });
    connect(doc->mnuOToolbar, &QAction::triggered, doc,
        [this, doc] { ToggleToolbar(doc->mnuOToolbar); });
    connect(doc->mnuWCascade, &QAction::triggered, this, &frmMDI::cascadeDocuments);
    connect(doc->mnuWTile, &QAction::triggered, this, &frmMDI::tileDocuments);
    connect(doc->mnuWArrange, &QAction::triggered, this, &frmMDI::arrangeIcons);
}

void frmMDI::showDocWindow(frmNotePad *doc)
{
    doc->show();
    m_clientArea->setActiveSubWindow(doc);
    // The frame may not be the active window (a tool window is), so track the choice ourselves.
    subWindowActivated(doc);
}

void frmMDI::subWindowActivated(QMdiSubWindow *window)
{
    // A null activation only means the frame lost the focus to another window: the active document
    // stays what it was.
    auto *doc = qobject_cast<frmNotePad *>(window);
    if (!doc || doc == m_activeDoc) {
        return;
    }
    m_activeDoc = doc;
    showMenusOf(doc);
}

bool frmMDI::toolbarShown() const
{
    // isHidden() tells whether the toolbar itself was hidden; isVisible() would also be false
    // while the frame is not shown.
    return !picToolbar->isHidden();
}

void frmMDI::ToggleToolbar(const QAction *toolbarItem)
{
    mnuOToolbar->setChecked(toolbarItem->isChecked());
    picToolbar->setVisible(toolbarItem->isChecked());
}

void frmMDI::focusNewButton()
{
    if (toolbarShown()) {
        SSCommand2->setFocus();
        // Makes changeEvent pass over the next activation, once; otherwise it would hand the focus
        // on to the active document's editor.
        m_newButtonChosen = !isActiveWindow();
    }
}

void frmMDI::showDocumentButtons(bool shown)
{
    for (QToolButton *button : { SSCommand3, SSCommand4, SSCommand5, SSCommand6, SSCommand7 }) {
        button->setVisible(shown);
    }
}

void frmMDI::documentUnloaded(frmNotePad *doc)
{
    if (m_activeDoc == doc) {
        m_activeDoc = nullptr;
        const QList<QMdiSubWindow *> history
            = m_clientArea->subWindowList(QMdiArea::ActivationHistoryOrder);
        // The history ends with the window activated last, so it is walked backwards and the first
        // open one found is taken.
        for (auto it = history.crbegin(); it != history.crend(); ++it) {
            auto *next = qobject_cast<frmNotePad *>(*it);
            if (next && next != doc && m_tables.document(next->slot()).isOpen()) {
                showDocWindow(next);
                break;
            }
        }
        if (!m_activeDoc) {
            showMenusOf(nullptr);
        }
    }
    if (m_tables.HasOpenDocs() == -1) {
        return;
    }
    focusNewButton();
    showDocumentButtons(false);
    appState().AllDocsClosed = -1;
    emit recentMenusRefreshing();
}
