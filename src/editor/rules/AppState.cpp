#include "editor/rules/AppState.h"

AppState &App()
{
    static AppState state;
    return state;
}
