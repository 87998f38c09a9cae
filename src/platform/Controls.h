#pragma once

#include <QFont>
#include <QString>
#include <Qt>

class QLineEdit;
class QWidget;

// The window flags of a fixed tool window: a caption and a close box, no minimise or maximise
// button, no taskbar entry. Give it its fixed size, then centreOnScreen places its outer rectangle.
constexpr Qt::WindowFlags FixedToolWindowFlags
    = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A control's font by name, points and weight ("Arial", 8.25 pt, bold); the name is kept when
// Linux lacks it, and fontconfig shows its nearest match.
QFont designFont(const QString &name, double points, bool bold);
// The tool windows' caption font, for frames, check boxes, option buttons and buttons, and the
// boxes that share it: "Arial" 8.25 pt bold.
QFont captionFont();

// Gives a control its object name, by which tests find it, and places it by twips (left, top,
// width, height) in its parent.
void placeControl(QWidget *control, const char *name, int left, int top, int width, int height);

template<typename Control>
Control *placed(Control *control, const char *name, int left, int top, int width, int height)
{
    placeControl(control, name, left, top, width, height);
    return control;
}

// A one-line text box that holds whatever is typed or pasted into it, however long. Qt's own box
// stops at 32,767 UTF-16 units, cutting pasted text silently and sometimes a character in two.
QLineEdit *singleLineBox(QWidget *parent, const QString &text = QString());

// Gives a window a fixed client size in twips.
void setFixedClientSize(QWidget *window, int width, int height);

// What every tool window sets up first: its name and caption, its fixed client size in
// twips, and that closing destroys it without ending the program.
void setUpToolWindow(
    QWidget *window, const char *name, const QString &caption, int width, int height);
