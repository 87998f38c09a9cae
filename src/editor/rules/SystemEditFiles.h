#pragma once

#include <QStringList>

// The five system files that System Edit opens, in order. Each path is also its window's caption
// and is read and written through the drive mapping.
QStringList systemEditFiles();
