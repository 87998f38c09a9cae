/*
 * Pushes one wait cursor and pops it exactly once, however often end() runs.
 */
#include "Hourglass.h"

#include <QApplication>

Hourglass::Hourglass()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Hourglass::~Hourglass()
{
    end();
}

void Hourglass::end()
{
    if (m_shown) {
        m_shown = false;
        QApplication::restoreOverrideCursor();
    }
}
