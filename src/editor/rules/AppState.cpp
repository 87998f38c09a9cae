/*
 * Holds the one AppState, made on the first call and shared by its callers.
 */
#include "editor/rules/AppState.h"

AppState &appState()
{
    static AppState state;
    return state;
}
