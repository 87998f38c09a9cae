/*
 * Wraps a new instance of the current application style and changes only how unchecked checkable
 * menu items are drawn; useProgramStyle() installs it.
 */
#include "ProgramStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

ProgramStyle::ProgramStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    if (element == CE_MenuItem) {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (item && item->checkType != QStyleOptionMenuItem::NotCheckable && !item->checked) {
            // The caller's option is const, so a copy is altered; checked items keep their mark
            // through the ordinary call below.
            QStyleOptionMenuItem plain(*item);
            plain.checkType = QStyleOptionMenuItem::NotCheckable;
            QProxyStyle::drawControl(element, &plain, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void useProgramStyle()
{
    // QApplication takes ownership of the style.
    QApplication::setStyle(new ProgramStyle);
}
