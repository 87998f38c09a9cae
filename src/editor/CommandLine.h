#pragma once

#include <QString>
#include <QStringList>

// The file named on the command line: the arguments after the program's name joined by single
// blanks, taken whole as one path (quotes stay). A relative path is taken from the folder the
// program was started in; a drive path ("C:\...") is left to the drive mapping.
QString commandLinePath(const QStringList &arguments, const QString &startFolder);
