#include "PrintCommands.h"

#include "editor/frmMDI.h"

void connectPrintCommands(frmMDI *frame)
{
    Q_UNUSED(frame);
}
