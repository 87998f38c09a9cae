#include "SpellCommands.h"

#include "editor/frmMDI.h"

void connectSpellCommands(frmMDI *frame)
{
    Q_UNUSED(frame);
}
