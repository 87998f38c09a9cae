/*
 * A zero-delay timer does the trimming from the event loop, and with other C libraries nothing is
 * trimmed.
 */
#include "FreedMemory.h"

#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
bool pending = false;
} // namespace

void returnFreedMemorySoon()
{
    if (pending) {
        return;
    }
    pending = true;
    QTimer::singleShot(0, [] {
        pending = false;
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    });
}
