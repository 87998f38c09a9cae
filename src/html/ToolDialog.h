#pragma once

#include <QWidget>

// What the HTML dialogs share: a fixed tool window at a client size in twips, centred and topmost
// when it loads, destroyed when it closes.
class ToolDialog : public QWidget
{
    Q_OBJECT

public:
    ToolDialog(const char *name, const QString &caption, int width, int height, QWidget *parent);

protected:
    // Centred on the screen and above all other windows.
    void Form_Load();
    // Cancel: dropped from the topmost group, then closed.
    void closeFromTop();
};
