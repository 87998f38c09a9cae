/*
 * Makes the frame the document host, then attaches five command groups to it and two to each
 * document window it announces.
 */
#include "CommandWiring.h"

#include "editor/commands/EditCommands.h"
#include "editor/commands/FileCommands.h"
#include "editor/windows/DocumentHost.h"
#include "editor/windows/frmMDI.h"
#include "html/HtmlCommands.h"
#include "printing/PrintCommands.h"
#include "spellcheck/SpellCommands.h"

void connectCommands(frmMDI *frame)
{
    // Comes first because the command helpers find the frame through documentHost().
    useDocumentHost(frame);
    connectFileCommands(frame);
    connectEditCommands(frame);
    connectHtmlCommands(frame);
    connectPrintCommands(frame);
    connectSpellCommands(frame);
    QObject::connect(frame, &frmMDI::documentCreated, frame, [](frmNotePad *doc) {
        connectFileCommands(doc);
        connectEditCommands(doc);
    });
}
