#include "SpellCommands.h"

#include "SpellCheck.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "platform/ToolWindowSlot.h"

#include <QAction>

namespace {

// Exit and the close box only put it away; it goes with its frame.
ToolWindowSlot<SpellCheck> &theChecker()
{
    static ToolWindowSlot<SpellCheck> slot(ToolWindowLifetime::KeptWhenClosed);
    return slot;
}

} // namespace

void connectSpellCommands(frmMDI *frame)
{
    // Made hidden with the frame; start-up's spell-checker step runs its load.
    SpellCheck *window = theChecker().window([frame] { return new SpellCheck(frame); });
    QObject::connect(frame, &frmMDI::spellCheckerLoading, window, &SpellCheck::Form_Load);
    QObject::connect(frame, &frmMDI::documentCreated, window, [window](frmNotePad *doc) {
        QObject::connect(doc->SpellMenu, &QAction::triggered, window, &SpellCheck::SpellMenu_Click);
    });
}
