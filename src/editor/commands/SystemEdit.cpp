#include "editor/commands/SystemEdit.h"

#include "editor/commands/DocumentCommands.h"
#include "editor/commands/OpenSaveCommands.h"
#include "editor/rules/DocumentFile.h"
#include "editor/rules/SystemEditFiles.h"
#include "editor/windows/DocumentHost.h"
#include "platform/Dialogs.h"
#include "platform/Hourglass.h"

#include <optional>

void systemEdit()
{
    DocumentHost *host = documentHost();
    std::optional<Hourglass> hourglass;
    int opened = 0;
    for (const QString &path : systemEditFiles()) {
        if (!hourglass) {
            hourglass.emplace();
        }
        const DocumentText file = readDocumentFile(path);
        if (file.ok()) {
            const int n = TakeDocSlot();
            if (n == 0) {
                break;
            }
            // The fixed path is both the caption and the path Save writes to.
            if (showFileInNewWindow(n, path, path, file)) {
                ++opened;
                continue;
            }
        }
        hourglass.reset();
        msgBox(QStringLiteral("Can't open file: ") + path);
        // One that opens but can't be read or held is reported as a load reports it; the rest
        // follow.
        if (file.status == DocumentText::Status::CantOpen) {
            break;
        }
    }
    if (opened > 0) {
        host->focusNewButton();
        host->showDocumentButtons(true);
    }
}
