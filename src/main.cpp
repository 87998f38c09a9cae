#include "editor/frmMDI.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    // Hidden tool windows must not keep the program alive, nor a visible one end it early: the frame
    // says when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    // The whole command line is one path; a relative one is taken from the folder we were started in,
    // before start-up moves to the program's folder.
    QString commandLine = QApplication::arguments().mid(1).join(QLatin1Char(' '));
    if (!commandLine.isEmpty() && QFileInfo(commandLine).isRelative()) {
        commandLine = QDir::current().absoluteFilePath(commandLine);
    }

    frmMDI frame;
    QObject::connect(&frame, &frmMDI::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    frame.Form_Load(commandLine);
    return app.exec();
}
