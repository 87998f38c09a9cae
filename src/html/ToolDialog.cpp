/*
 * Applies the shared tool window set-up on construction; centring and raising wait for Form_Load,
 * which the constructor doesn't call, and closeFromTop undoes the raising.
 */
#include "ToolDialog.h"

#include "platform/Controls.h"
#include "platform/Geometry.h"

ToolDialog::ToolDialog(
    const char *name, const QString &caption, int width, int height, QWidget *parent)
    : QWidget(parent, FixedToolWindowFlags)
{
    setUpToolWindow(this, name, caption, width, height);
}

void ToolDialog::Form_Load()
{
    centreOnScreen(this);
    setTopmost(this, true);
}

void ToolDialog::closeFromTop()
{
    setTopmost(this, false);
    close();
}
