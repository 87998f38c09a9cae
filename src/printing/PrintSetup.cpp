#include "PrintSetup.h"

#include "PrintState.h"
#include "PrinterSurface.h"

#include "platform/CommonDialog.h"
#include "platform/Dialogs.h"

#include <QPrinterInfo>

void ShowPrintSetup(CommonDialog &dialog)
{
    // With no printer, Qt's box offers only a PDF file in the current folder, the program's own,
    // which Print would then fill without a word: say what Print says instead.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        msgBox(noPrinterInstalled(), MsgButtons::OK, MsgIcon::Exclamation);
        return;
    }
    dialog.ShowPrinter(systemPrinter());
}
