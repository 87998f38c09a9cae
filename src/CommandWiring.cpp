#include "CommandWiring.h"

#include "editor/EditCommands.h"
#include "editor/FileCommands.h"
#include "editor/frmMDI.h"
#include "html/HtmlCommands.h"
#include "printing/PrintCommands.h"
#include "spellcheck/SpellCommands.h"

void connectCommands(frmMDI *frame)
{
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
