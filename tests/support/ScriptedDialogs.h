#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Answers the program's modal questions in code, in the order a test scripted them, and records
// every box shown. A question nobody scripted is answered with Cancel and noted in unexpected();
// the destructor fails the running test for it. Help asks nothing: it is recorded (Kind::Help,
// text = keyword, title = help file) and needs no answer.
class ScriptedDialogs : public Dialogs
{
public:
    enum class Kind { Message, Open, Save, Font, Help, Printer };

    struct Question
    {
        Kind kind;
        QString text; // message text
        QString title;
        MsgButtons buttons = MsgButtons::OK;
        MsgIcon icon = MsgIcon::None;
        FileBoxRequest file;
        FontChoice font;
    };

    ScriptedDialogs(); // installs itself
    ~ScriptedDialogs() override; // restores production's dialogs

    void answerMessage(MsgResult result);
    void answerOpen(const QString &path);
    void cancelOpen();
    void answerSave(const QString &path);
    void cancelSave();
    void answerFont(const FontChoice &font);
    void cancelFont();
    // The printer box: pick changes the printer as a user's choices in the box would.
    void answerPrinter(std::function<void(QPrinter &)> pick);
    void cancelPrinter();

    const QList<Question> &asked() const { return m_asked; }
    QList<Question> askedOf(Kind kind) const;
    QList<Question> messages() const { return askedOf(Kind::Message); }
    QList<Question> helps() const { return askedOf(Kind::Help); }
    const QStringList &unexpected() const { return m_unexpected; }
    // True when every scripted answer was used.
    bool allAnswered() const { return m_script.isEmpty(); }

    MsgResult messageBox(
        const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon) override;
    std::optional<QString> openFileBox(const FileBoxRequest &request) override;
    std::optional<QString> saveFileBox(const FileBoxRequest &request) override;
    std::optional<FontChoice> fontBox(const FontChoice &initial) override;
    bool printerBox(QPrinter &printer) override;
    void showHelp(const QString &helpFile, const QString &keyword) override;

private:
    struct Answer
    {
        Kind kind;
        bool cancel = false;
        MsgResult result = MsgResult::OK;
        QString path;
        FontChoice font;
        // An answered printer box: the user's choices in it.
        std::function<void(QPrinter &)> pick;
    };

    // The next scripted answer of this kind, or nothing (and a note) when the script says
    // otherwise.
    std::optional<Answer> take(Kind kind, const QString &what);

    QList<Answer> m_script;
    QList<Question> m_asked;
    QStringList m_unexpected;
};
