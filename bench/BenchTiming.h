#pragma once

#include <functional>

// Median wall time in milliseconds of `runs` runs; `after` tidies up outside the timing.
double medianMs(
    int runs, const std::function<void()> &run, const std::function<void()> &after = {});
