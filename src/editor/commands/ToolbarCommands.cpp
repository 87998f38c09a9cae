/*
 * Reads and sets the visibility of the frame's toolbar, keeping the frame's menu check mark in
 * step.
 */
#include "editor/commands/ToolbarCommands.h"

#include "editor/windows/frmMDI.h"

#include <QAction>

bool ToolbarShown()
{
    // isHidden() gives the toolbar's own state, so it counts as shown even while the frame isn't
    // on screen.
    return !frmMDI::instance()->picToolbar->isHidden();
}

void ToggleToolbar(QAction *toolbarItem)
{
    frmMDI *frame = frmMDI::instance();
    frame->mnuOToolbar->setChecked(toolbarItem->isChecked());
    frame->picToolbar->setVisible(toolbarItem->isChecked());
}
