/*
 * Clears the shared window pointer at the Close event, yet lets the event through, so the window
 * still handles its own closing.
 */
#include "ToolWindowSlot.h"

#include <QEvent>
#include <QWidget>

ToolWindowCloseWatch::ToolWindowCloseWatch(QPointer<QObject> *window)
    : m_window(window)
{
}

bool ToolWindowCloseWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close && watched == m_window->data()) {
        *m_window = nullptr;
    }
    return false;
}

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
