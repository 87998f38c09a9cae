/*
 * Fills a document window's HTML pop-up: clipboard items, a submenu for each tag pair group, then
 * the image and link builders. The tag pair items work on whichever editor is active when they are
 * chosen, not on the window they were built for. The connections use the window as context, so
 * they end with it.
 */
#include "HtmlMenu.h"

#include "HtmlDialogs.h"
#include "TagPairs.h"

#include "editor/commands/ActiveDocument.h"
#include "editor/commands/ClipboardCommands.h"
#include "editor/windows/MenuItems.h"
#include "editor/windows/frmNotePad.h"

#include <QAction>
#include <QMenu>

namespace {

QMenu *addSubmenu(QMenu *menu, const TagPairMenu &submenu)
{
    QMenu *sub = menu->addMenu(QString::fromLatin1(submenu.caption));
    sub->setObjectName(QLatin1String(submenu.name));
    return sub;
}

void addTagPairs(QMenu *sub, const QList<TagPair> &pairs, frmNotePad *doc)
{
    for (const TagPair &pair : pairs) {
        QAction *item = addMenuItem(sub, pair.name, QString::fromLatin1(pair.caption));
        // The pair is captured by value, so the item does not depend on the list after the menu is
        // filled. The editor is looked up at each click, and without one nothing happens.
        QObject::connect(item, &QAction::triggered, doc, [pair] {
            if (RichTextBox *editor = activeEditor()) {
                insertTagPair(editor, pair);
            }
        });
    }
}

} // namespace

// Call it once per window, since each call appends a full set of items.
void fillHtmlMenu(frmNotePad *doc, QWidget *frame)
{
    QMenu *menu = doc->mnuHTML;
    QObject::connect(addMenuItem(menu, "HTMLCut", QStringLiteral("Cu&t")), &QAction::triggered, doc,
        [] { CutSelection(); });
    QObject::connect(addMenuItem(menu, "HTMLCopy", QStringLiteral("&Copy")), &QAction::triggered,
        doc, [] { CopySelection(); });
    QObject::connect(addMenuItem(menu, "HTMLPaste", QStringLiteral("&Paste")), &QAction::triggered,
        doc, [] { PasteClipboard(); });
    menu->addSeparator()->setObjectName(QStringLiteral("nul24"));

    for (const TagPairMenu &submenu : tagPairMenus()) {
        QMenu *sub = addSubmenu(menu, submenu);
        // This submenu alone starts with the font dialog's item and a separator, so they must be
        // added before its tag pairs. The names are char pointers, hence qstrcmp to compare their
        // text rather than their addresses.
        if (qstrcmp(submenu.name, "mnuFS") == 0) {
            QObject::connect(addMenuItem(sub, "HTMLBT", QStringLiteral("Build Font TAG")),
                &QAction::triggered, doc, [frame] { showFontInsert(frame); });
            sub->addSeparator()->setObjectName(QStringLiteral("Null25"));
        }
        addTagPairs(sub, submenu.pairs, doc);
    }

    QObject::connect(addMenuItem(menu, "HTMLImage", QStringLiteral("Image TAG")),
        &QAction::triggered, doc, [frame] { showInsertImage(frame); });
    QObject::connect(addMenuItem(menu, "HTMLLink", QStringLiteral("Link TAG")), &QAction::triggered,
        doc, [frame] { showInsertLink(frame); });
}
