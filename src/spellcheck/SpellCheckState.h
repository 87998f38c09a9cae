#pragma once

#include "WordStore.h"

#include <QtGlobal>

// The spell checker's own state: the answer flags (true = -1, false = 0) through which its buttons
// talk to a running scan, and the word store it reads at start-up.
struct SpellCheckState
{
    // Set by Exit, cleared when a scan begins: the running scan ends at its next step.
    qint16 StopRequested = 0;
    // Set by Ignore, Change and Add; cleared just before the scan waits at a word.
    qint16 Responded = 0;
    // Set by Change; cleared once the scan has replaced the word.
    qint16 ChangeRequested = 0;
    // Set by Add; cleared once the scan has added the word.
    qint16 AddRequested = 0;

    // A scan runs; Start begins no second one until it has reached its end.
    bool scanning = false;

    WordStore words;
};
