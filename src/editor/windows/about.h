#pragma once

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;

// The about box: name and version over an animated banner. While it is open the frame is hidden;
// closing it, by its button or its close box, shows the frame again as it was.
class about : public QWidget
{
    Q_OBJECT

public:
    // The About command: hides frame, then opens a new about box, which deletes itself on closing.
    static about *showAbout(QWidget *frame);

    explicit about(QWidget *frame);

    // The number of the banner picture shown last; 0 until the first tick.
    int pictureCounter() const { return m_pictureCounter; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Timer1_Timer();

    QPointer<QWidget> m_frame;
    QLabel *m_banner = nullptr;
    QPushButton *m_button = nullptr;
    QList<QPixmap> m_pictures;
    QTimer m_timer;
    int m_pictureCounter = 0;
};
