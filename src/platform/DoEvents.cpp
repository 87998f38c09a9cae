#include "DoEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {
bool programEnding = false;
// Short enough that typing and clicks during a long job feel immediate.
constexpr qint64 YieldIntervalMs = 5;
}

bool doEvents()
{
    static QElapsedTimer sinceLast;
    if (!sinceLast.isValid() || sinceLast.elapsed() >= YieldIntervalMs) {
        QCoreApplication::processEvents();
        sinceLast.start();
    }
    return !isProgramEnding();
}

bool isProgramEnding()
{
    return programEnding || QCoreApplication::closingDown();
}

void setProgramEnding(bool ending)
{
    programEnding = ending;
}
