/*
 * Keeps one print state for the process and creates its shared printer on the first request.
 */
#include "PrintState.h"

#include "BookPrint.h"

#include <QPrinter>

PrintState &printState()
{
    static PrintState state;
    return state;
}

QPrinter &systemPrinter()
{
    PrintState &state = printState();
    if (!state.printer) {
        state.printer = std::make_unique<QPrinter>();
    }
    return *state.printer;
}
