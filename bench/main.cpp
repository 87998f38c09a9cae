/*
 * Runs the benchmark classes one after another in one process and folds their results into a
 * single exit code.
 */
#include "benches.h"

#include <QApplication>
#include <QTest>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int failed = 0;
    for (QObject *(*create)() : { createSearchBench, createFilesBench, createPrintingBench,
             createSpellBench, createMemoryBench, createEditingBench }) {
        const std::unique_ptr<QObject> bench(create());
        // TARNWICK_BENCH=EditingBench runs that class alone.
        const QByteArray only = qgetenv("TARNWICK_BENCH");
        if (!only.isEmpty() && only != bench->metaObject()->className()) {
            continue;
        }
        // A failing class is only counted, so the ones after it still run.
        if (QTest::qExec(bench.get(), argc, argv) != 0) {
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
