#pragma once

#include "BookletJob.h"

#include "platform/ToolWindowSlot.h"

#include <QString>

#include <memory>

class BookPrint;
class QPrinter;

// The printing subsystem's state for the whole run.
struct PrintState
{
    // The file the last Print Booklet saved, which the next job prints; "" when none was chosen.
    QString BookletPath;
    // The Print Booklet dialog while it is loaded; closing unloads it.
    ToolWindowSlot<BookPrint> dialog { ToolWindowLifetime::DestroyedOnClose };
    bool jobRunning = false;
    // Opens the booklet printer; unset means "LPT1" as mapped. Tests put their own channels here.
    ChannelOpener openChannel;
    // The system printer that plain printing and Print Setup share; made on first use.
    std::unique_ptr<QPrinter> printer;
};

PrintState &printState();

// The shared system printer (the system's default printer until Print Setup picks another).
QPrinter &systemPrinter();
