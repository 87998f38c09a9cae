#include "editor/commands/HelpCommand.h"

#include "editor/rules/AppState.h"
#include "editor/windows/frmMDI.h"

void ShowProgramHelp()
{
    CommonDialog &dialog = frmMDI::instance()->CMDialog1;
    dialog.HelpFile = App().HelpPath;
    dialog.HelpCommand = cdlHelpKey;
    dialog.HelpKey = QStringLiteral("CONTENTS");
    dialog.ShowHelp();
}
