#pragma once

#include <QStringList>

// "All Files (*.*)|*.*|Text Files (*.txt)|*.txt" as Qt's name filters. On Linux "*.*" would hide
// every file without a dot, so it becomes "*".
QStringList qtNameFilters(const QString &filter);
