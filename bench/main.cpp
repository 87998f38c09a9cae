#include "benches.h"

#include <QApplication>
#include <QTest>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int failed = 0;
    for (QObject *(*create)() :
        { createSearchBench, createFilesBench, createPrintingBench, createSpellBench }) {
        const std::unique_ptr<QObject> bench(create());
        if (QTest::qExec(bench.get(), argc, argv) != 0) {
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
