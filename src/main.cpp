#include "CommandWiring.h"
#include "editor/CommandLine.h"
#include "editor/frmMDI.h"
#include "platform/ProgramStyle.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    useProgramStyle();
    // Hidden tool windows must not keep the program alive, nor a visible one end it early: the
    // frame says when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    // Taken before start-up moves to the program's folder.
    const QString commandLine
        = commandLinePath(QApplication::arguments().mid(1), QDir::currentPath());

    frmMDI frame;
    QObject::connect(
        &frame, &frmMDI::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    connectCommands(&frame);
    frame.Form_Load(commandLine);
    return app.exec();
}
