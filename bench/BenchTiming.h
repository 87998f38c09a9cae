#pragma once

#include <functional>

// Median wall time in milliseconds of `runs` runs; `after` tidies up outside the timing.
double medianMs(
    int runs, const std::function<void()> &run, const std::function<void()> &after = {});

// Records ms as the benchmark's wall-time result.
void report(double ms);
