#pragma once

#include <QString>

// Where the copy of a file being written in place stays while the write runs; a copy found there
// under its complete name is the whole old file of a save that was interrupted, one whose name
// ends in ".partial" was cut short while it was being made, before the file was touched.
QString interruptedSaveFolder();
