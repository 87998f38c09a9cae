#include "PrintSetup.h"

#include "PrintState.h"

#include "platform/CommonDialog.h"

void ShowPrintSetup(CommonDialog &dialog)
{
    dialog.ShowPrinter(systemPrinter());
}
