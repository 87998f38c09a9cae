#include "DoEvents.h"

#include <QCoreApplication>

namespace {
bool programEnding = false;
}

bool DoEvents()
{
    QCoreApplication::processEvents();
    return !ProgramEnding();
}

bool ProgramEnding()
{
    return programEnding || QCoreApplication::closingDown();
}

void setProgramEnding(bool ending)
{
    programEnding = ending;
}
