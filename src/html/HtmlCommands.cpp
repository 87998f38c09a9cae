#include "HtmlCommands.h"

#include "editor/frmMDI.h"

void connectHtmlCommands(frmMDI *frame)
{
    Q_UNUSED(frame);
}
