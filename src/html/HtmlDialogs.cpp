#include "HtmlDialogs.h"

#include "Fnt.h"
#include "HtmlState.h"
#include "IMG.h"
#include "Lnk.h"
#include "NewHTM.h"

#include "editor/windows/frmMDI.h"

namespace {

template<typename Dialog> Dialog *showOnce(ToolWindowSlot<Dialog> &slot, frmMDI *frame)
{
    Dialog *dialog = slot.window([frame] { return new Dialog(frame); });
    bringToFront(dialog);
    return dialog;
}

} // namespace

Fnt *showFontInsert(frmMDI *frame)
{
    return showOnce(htmlState().fontInsert, frame);
}

IMG *showInsertImage(frmMDI *frame)
{
    return showOnce(htmlState().insertImage, frame);
}

Lnk *showInsertLink(frmMDI *frame)
{
    return showOnce(htmlState().insertLink, frame);
}

NewHTM *showNewHtmlDocument(frmMDI *frame)
{
    return showOnce(htmlState().newDocument, frame);
}
