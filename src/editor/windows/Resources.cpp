#include "editor/windows/Resources.h"

#include <QtGlobal>

void initResources()
{
    // Qt ignores a second registration of the same data.
    Q_INIT_RESOURCE(tarnwick);
}
