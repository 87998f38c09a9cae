/*
 * Creates the shared dialog slots on the first call.
 */
#include "HtmlState.h"

HtmlState &htmlState()
{
    static HtmlState state;
    return state;
}
