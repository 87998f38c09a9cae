#pragma once

#include <QString>
#include <QStringList>

// The file named on the command line: the arguments after the program's name joined by single
// blanks, taken whole as one path (quotes stay). A relative path is taken from the folder the
// program was started in; a drive path ("C:\...") is left to the drive mapping.
QString commandLinePath(const QStringList &arguments, const QString &startFolder);

// The arguments after the program's name as the system's bytes of file names (fromSystemName), so
// that any existing name opens and Save writes the same bytes back.
QStringList commandLineArguments(int argc, const char *const *argv);

// The current folder as the system's bytes of its name.
QString currentFolder();
