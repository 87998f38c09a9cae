/*
 * Opens the four HTML dialogs through one shared path. Each function passes its slot in the HTML
 * state to showOnce, which obtains the dialog and brings it to the front.
 */
#include "HtmlDialogs.h"

#include "Fnt.h"
#include "HtmlState.h"
#include "IMG.h"
#include "Lnk.h"
#include "NewHTM.h"

namespace {

template<typename Dialog> Dialog *showOnce(ToolWindowSlot<Dialog> &slot, QWidget *frame)
{
    // The slot calls this factory only when no dialog is open.
    Dialog *dialog = slot.window([frame] { return new Dialog(frame); });
    bringToFront(dialog);
    return dialog;
}

} // namespace

Fnt *showFontInsert(QWidget *frame)
{
    return showOnce(htmlState().fontInsert, frame);
}

IMG *showInsertImage(QWidget *frame)
{
    return showOnce(htmlState().insertImage, frame);
}

Lnk *showInsertLink(QWidget *frame)
{
    return showOnce(htmlState().insertLink, frame);
}

NewHTM *showNewHtmlDocument(QWidget *frame)
{
    return showOnce(htmlState().newDocument, frame);
}
