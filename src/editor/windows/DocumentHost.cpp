/*
 * Keeps a pointer to the current host without owning it; a host being destroyed clears the pointer
 * only while it is still the current one.
 */
#include "editor/windows/DocumentHost.h"

namespace {
DocumentHost *theHost = nullptr;
} // namespace

DocumentHost::~DocumentHost()
{
    if (theHost == this) {
        theHost = nullptr;
    }
}

DocumentHost *documentHost()
{
    return theHost;
}

void useDocumentHost(DocumentHost *host)
{
    theHost = host;
}
