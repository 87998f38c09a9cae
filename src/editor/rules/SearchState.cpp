/*
 * Creates the shared search state on the first call and hands each caller the same object.
 */
#include "editor/rules/SearchState.h"

SearchState &searchState()
{
    static SearchState state;
    return state;
}
