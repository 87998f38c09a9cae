#pragma once

class QObject;

// Each benchmark file defines one of these; main runs every class it returns.
QObject *createSearchBench();
QObject *createFilesBench();
QObject *createPrintingBench();
QObject *createSpellBench();
QObject *createMemoryBench();
QObject *createEditingBench();
