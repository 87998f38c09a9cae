/*
 * Shows the help file's contents through the host's common dialog; the fields must be filled
 * before ShowHelp uses them.
 */
#include "editor/commands/HelpCommand.h"

#include "editor/rules/AppState.h"
#include "editor/windows/DocumentHost.h"
#include "platform/CommonDialog.h"

void showProgramHelp()
{
    CommonDialog &dialog = documentHost()->commonDialog();
    dialog.HelpFile = appState().HelpPath;
    dialog.HelpCommand = cdlHelpKey;
    dialog.HelpKey = QStringLiteral("CONTENTS");
    dialog.ShowHelp();
}
