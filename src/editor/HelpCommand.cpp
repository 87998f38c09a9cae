/*
 * Shows the help file's contents through the frame's common dialog, whose fields are set before
 * ShowHelp.
 */
#include "HelpCommand.h"

#include "AppState.h"
#include "frmMDI.h"

void ShowProgramHelp()
{
    CommonDialog &dialog = frmMDI::instance()->CMDialog1;
    dialog.HelpFile = App().HelpPath;
    dialog.HelpCommand = cdlHelpKey;
    dialog.HelpKey = QStringLiteral("CONTENTS");
    dialog.ShowHelp();
}
