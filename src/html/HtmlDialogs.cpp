#include "HtmlDialogs.h"

#include "Fnt.h"
#include "HtmlState.h"
#include "IMG.h"
#include "Lnk.h"
#include "NewHTM.h"

#include "editor/windows/frmMDI.h"

namespace {

template<typename Dialog> Dialog *showOnce(QPointer<Dialog> &open, frmMDI *frame)
{
    if (!open) {
        open = new Dialog(frame);
        Dialog *made = open;
        QObject::connect(made, &ToolDialog::unloaded, made, [&open, made] {
            if (open == made) {
                open = nullptr;
            }
        });
    }
    open->bringToFront();
    return open;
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
