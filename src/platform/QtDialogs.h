/*
 * Declares the Dialogs implementation that runs Qt's own boxes: a cancelled file or font box gives
 * nullopt, and messageBox() turns the pressed button into a MsgResult.
 */
#pragma once

#include "Dialogs.h"

// Production: Qt's own dialogs (never the desktop's native file dialog).
class QtDialogs : public Dialogs
{
public:
    MsgResult messageBox(
        const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon) override;
    std::optional<QString> openFileBox(const FileBoxRequest &request) override;
    std::optional<QString> saveFileBox(const FileBoxRequest &request) override;
    std::optional<FontChoice> fontBox(const FontChoice &initial) override;
    // Settings go into the caller's `printer`; false means the box was cancelled.
    bool printerBox(QPrinter &printer) override;
    void showHelp(const QString &helpFile, const QString &keyword) override;
};
