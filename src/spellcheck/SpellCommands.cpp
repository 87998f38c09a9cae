#include "SpellCommands.h"

#include "SpellCheck.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"

#include <QAction>

void connectSpellCommands(frmMDI *frame)
{
    // Made hidden with the frame; start-up's spell-checker step runs its load.
    auto *window = new SpellCheck(frame);
    QObject::connect(frame, &frmMDI::spellCheckerLoading, window, &SpellCheck::Form_Load);
    QObject::connect(frame, &frmMDI::documentCreated, window, [window](frmNotePad *doc) {
        QObject::connect(doc->SpellMenu, &QAction::triggered, window, &SpellCheck::SpellMenu_Click);
    });
}
