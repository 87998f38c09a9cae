#pragma once

#include <QToolButton>

// A toolbar button showing a picture, which draws a dotted focus frame inside its border while it
// has the keyboard focus, as the old 3D buttons did.
class PictureButton : public QToolButton
{
public:
    explicit PictureButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
