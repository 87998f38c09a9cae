#pragma once

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

// Every modal question of the program goes through the one installed Dialogs object: production
// shows the real Qt dialogs, tests install an answerer that replies in code.

enum class MsgButtons { OK, OKCancel, YesNoCancel, YesNo, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { OK, Cancel, Abort, Retry, Ignore, Yes, No };

struct FileBoxRequest
{
    QString fileName; // proposed name, may be empty
    QString filter; // "Description|pattern|Description|pattern..."
    int filterIndex = 1; // counted from 1
};

struct FontChoice
{
    QString name;
    double size = 8;
    bool bold = false;
    bool italic = false;
};

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    virtual MsgResult messageBox(
        const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon)
        = 0;
    // A chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> openFileBox(const FileBoxRequest &request) = 0;
    virtual std::optional<QString> saveFileBox(const FileBoxRequest &request) = 0;
    virtual std::optional<FontChoice> fontBox(const FontChoice &initial) = 0;
    // The printer box on printer; what the user picks is set on it. False when cancelled.
    virtual bool printerBox(QPrinter &printer) = 0;
    // Shows the topic of keyword in the help file; returns at once and never fails.
    virtual void showHelp(const QString &helpFile, const QString &keyword) = 0;

    // The installed object; production's Qt dialogs unless a test installed its own.
    static Dialogs &current();
    // Installs dialogs (not owned) in place of the current ones; nullptr restores production's.
    static void install(Dialogs *dialogs);
    // The window the production boxes are parented to.
    static void setParentWindow(QWidget *window);
    static QWidget *parentWindow();
};

// A message box with the application title unless one is given.
MsgResult msgBox(const QString &text, MsgButtons buttons = MsgButtons::OK,
    MsgIcon icon = MsgIcon::None, const QString &title = QString());

extern const char *const ApplicationTitle;
