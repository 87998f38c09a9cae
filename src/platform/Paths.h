#pragma once

#include <QString>

// The folder the program's binary and its data files live in.
QString programFolder();

// folder + "/" + name, never doubling the slash ("/" gives "/config.dat").
QString joinPath(const QString &folder, const QString &name);
