/*
 * Passes the dialog's stored properties to the installed Dialogs and writes the answer back into
 * them. A cancelled file or font box leaves every property as it was, so the next use starts from
 * the last accepted choice.
 */
#include "CommonDialog.h"

#include <QFileInfo>

// Only the last part of the path is searched for a dot: "my.docs/notes" still gets the extension,
// while "notes.v2" and ".profile" stay as they are.
QString CommonDialog::withDefaultExtension(const QString &path, const QString &defaultExt)
{
    if (defaultExt.isEmpty() || path.isEmpty()
        || QFileInfo(path).fileName().contains(QLatin1Char('.'))) {
        return path;
    }
    return path + QLatin1Char('.') + defaultExt;
}

FileBoxRequest CommonDialog::fileRequest() const
{
    return FileBoxRequest { FileName, Filter, FilterIndex };
}

bool CommonDialog::ShowOpen()
{
    const std::optional<QString> chosen = Dialogs::current().openFileBox(fileRequest());
    if (!chosen) {
        return false;
    }
    // An existing file is taken as chosen; only a typed name of a missing file gets the extension.
    FileName = QFileInfo::exists(*chosen) ? *chosen : withDefaultExtension(*chosen, DefaultExt);
    return true;
}

bool CommonDialog::ShowSave()
{
    const std::optional<QString> chosen = Dialogs::current().saveFileBox(fileRequest());
    if (!chosen) {
        return false;
    }
    // The extension is added whether or not a file of the bare name exists, unlike in ShowOpen.
    FileName = withDefaultExtension(*chosen, DefaultExt);
    return true;
}

bool CommonDialog::ShowFont()
{
    const std::optional<FontChoice> chosen
        = Dialogs::current().fontBox(FontChoice { FontName, FontSize, FontBold, FontItalic });
    if (!chosen) {
        return false;
    }
    FontName = chosen->name;
    FontSize = chosen->size;
    FontBold = chosen->bold;
    FontItalic = chosen->italic;
    return true;
}

bool CommonDialog::ShowPrinter(QPrinter &printer)
{
    return Dialogs::current().printerBox(printer);
}

void CommonDialog::ShowHelp()
{
    Dialogs::current().showHelp(HelpFile, HelpKey);
}
