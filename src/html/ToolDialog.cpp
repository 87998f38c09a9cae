#include "ToolDialog.h"

#include "platform/Controls.h"
#include "platform/Geometry.h"

#include <QCloseEvent>

ToolDialog::ToolDialog(
    const char *name, const QString &caption, int width, int height, QWidget *parent)
    : QWidget(parent, FixedToolWindowFlags)
{
    setUpToolWindow(this, name, caption, width, height);
}

void ToolDialog::bringToFront()
{
    show();
    raise();
    activateWindow();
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

void ToolDialog::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit unloaded();
}
