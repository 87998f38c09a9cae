#include "CommandWiring.h"
#include "editor/rules/CommandLine.h"
#include "editor/windows/frmMDI.h"
#include "platform/ProgramStyle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Taken before Qt sees the arguments, which it would take as its own options ("-style x"),
    // and before start-up moves to the program's folder.
    const QString commandLine = commandLinePath(commandLineArguments(argc, argv), currentFolder());

    // Qt is given the program's name alone.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    QApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    useProgramStyle();
    // Hidden tool windows must not keep the program alive, nor a visible one end it early: the
    // frame says when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);

    frmMDI frame;
    QObject::connect(
        &frame, &frmMDI::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    connectCommands(&frame);
    frame.Form_Load(commandLine);
    return app.exec();
}
