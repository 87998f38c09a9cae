/*
 * Runs a callable repeatedly to get its median time and passes such times to QtTest as results.
 */
#include "BenchTiming.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <vector>

double medianMs(int runs, const std::function<void()> &run, const std::function<void()> &after)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (after) {
            after();
        }
    }
    std::sort(times.begin(), times.end());
    // Needs runs of at least 1; of 4 sorted times it takes index 2, the upper middle one.
    return times[times.size() / 2];
}

void report(double ms)
{
    QTest::setBenchmarkResult(ms, QTest::WalltimeMilliseconds);
}
