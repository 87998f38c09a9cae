#include "PrintSetup.h"

#include "PrintState.h"

#include "platform/CommonDialog.h"

void ShowPrintSetup(CommonDialog &dialog)
{
    dialog.CancelError = true;
    dialog.ShowPrinter(systemPrinter());
}
