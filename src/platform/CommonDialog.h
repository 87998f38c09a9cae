#pragma once

#include "Dialogs.h"

#include <QString>

class QPrinter;

// The help command that shows the topic of a keyword.
constexpr int cdlHelpKey = 257;

// The program's one common dialog: its properties persist between uses, and each box is asked
// through the installed Dialogs. A Show* call returns false when the user cancelled.
class CommonDialog
{
public:
    QString FileName;
    QString Filter = QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    int FilterIndex = 0;
    QString DefaultExt = QStringLiteral("TXT");
    int Flags = 0;
    bool CancelError = true;

    QString FontName;
    double FontSize = 8;
    bool FontBold = false;
    bool FontItalic = false;

    QString HelpFile;
    int HelpCommand = 0;
    QString HelpKey;

    bool ShowOpen();
    bool ShowSave();
    bool ShowFont();
    // The printer box on the given printer, which takes what the user picks.
    bool ShowPrinter(QPrinter &printer);
    // Opens the help file at the topic of HelpKey (the keyword command, cdlHelpKey, the only one
    // the program gives); returns at once.
    void ShowHelp();

    // A file name typed without an extension gets DefaultExt, as typed ("notes" -> "notes.TXT").
    static QString withDefaultExtension(const QString &path, const QString &defaultExt);

private:
    FileBoxRequest fileRequest() const;
};
