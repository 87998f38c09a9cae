#pragma once

#include <QProxyStyle>

// The application's style: the platform's own, except that a menu item that can take a check mark
// draws nothing while unchecked, as the old menus did (no empty box).
class ProgramStyle : public QProxyStyle
{
public:
    ProgramStyle();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
};

// Makes ProgramStyle the application's style.
void useProgramStyle();
