/*
 * Builds the fonts, places and window settings that the tool windows share. Callers give sizes in
 * twips, and the conversion to pixels happens here, through Geometry.
 */
#include "Controls.h"

#include "Geometry.h"

#include <QLineEdit>
#include <QWidget>

#include <limits>

QFont designFont(const QString &name, double points, bool bold)
{
    QFont font(name);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont captionFont()
{
    return designFont(QStringLiteral("Arial"), 8.25, true);
}

void placeControl(QWidget *control, const char *name, int left, int top, int width, int height)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(twipsRect(left, top, width, height));
}

QLineEdit *singleLineBox(QWidget *parent, const QString &text)
{
    auto *box = new QLineEdit(parent);
    // Before any text goes in, or the default limit would already cut it.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setText(text);
    return box;
}

// The size is that of the client area, without the window manager's frame, and the user can't
// change it.
void setFixedClientSize(QWidget *window, int width, int height)
{
    window->setFixedSize(twipsToPixels(width), twipsToPixels(height));
}

void setUpToolWindow(
    QWidget *window, const char *name, const QString &caption, int width, int height)
{
    window->setObjectName(QLatin1String(name));
    // Qt deletes the window once a close is accepted, so it must be created with new, and no plain
    // pointer to it may be used afterwards.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setWindowTitle(caption);
    setFixedClientSize(window, width, height);
}
