/*
 * Keeps the process-wide choice of who answers the program's questions, with the Qt dialogs as the
 * fallback when nothing is installed.
 */
#include "Dialogs.h"

#include "QtDialogs.h"

#include <QPointer>
#include <QWidget>

const char *const ApplicationTitle = "Tarnwick";

namespace {
QtDialogs productionDialogs;
// Not owned, so an installed object must outlive its use here or be uninstalled first.
Dialogs *installedDialogs = nullptr;
// Becomes null by itself when the window is destroyed.
QPointer<QWidget> dialogParent;
} // namespace

Dialogs &Dialogs::current()
{
    return installedDialogs ? *installedDialogs : productionDialogs;
}

void Dialogs::install(Dialogs *dialogs)
{
    installedDialogs = dialogs;
}

void Dialogs::setParentWindow(QWidget *window)
{
    dialogParent = window;
}

QWidget *Dialogs::parentWindow()
{
    return dialogParent.data();
}

MsgResult msgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    return Dialogs::current().messageBox(
        text, title.isEmpty() ? QString(ApplicationTitle) : title, buttons, icon);
}
