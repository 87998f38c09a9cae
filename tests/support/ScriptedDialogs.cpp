/*
 * Replaces the program's dialogs with one queue of answers and one log of questions. The answer
 * and cancel methods append to the queue; a box the program opens logs its question and then has
 * take() fetch the front entry. Answers must therefore be queued before the code that opens the
 * boxes runs. A box without a fitting answer counts as cancelled, so the program runs on and the
 * destructor reports the failure.
 */
#include "ScriptedDialogs.h"

#include <QTest>

ScriptedDialogs::ScriptedDialogs()
{
    // The destructor installs null, not whatever was installed before, so a second object should
    // not overlap this one.
    Dialogs::install(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    Dialogs::install(nullptr);
    // Checked here so that a test needs no check of its own; answers left unused don't fail it,
    // which is what allAnswered() is for.
    if (!m_unexpected.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected dialogs: ")
                         + m_unexpected.join(QStringLiteral("; "))),
            __FILE__, __LINE__);
    }
}

void ScriptedDialogs::answerMessage(MsgResult result)
{
    // The values follow the field order of Answer: kind, cancel, result, path, font, pick. Fields
    // a kind doesn't use stay empty.
    m_script.append(Answer { Kind::Message, false, result, {}, {}, {} });
}

void ScriptedDialogs::answerOpen(const QString &path)
{
    m_script.append(Answer { Kind::Open, false, MsgResult::OK, path, {}, {} });
}

void ScriptedDialogs::cancelOpen()
{
    m_script.append(Answer { Kind::Open, true, MsgResult::Cancel, {}, {}, {} });
}

void ScriptedDialogs::answerSave(const QString &path)
{
    m_script.append(Answer { Kind::Save, false, MsgResult::OK, path, {}, {} });
}

void ScriptedDialogs::cancelSave()
{
    m_script.append(Answer { Kind::Save, true, MsgResult::Cancel, {}, {}, {} });
}

void ScriptedDialogs::answerFont(const FontChoice &font)
{
    m_script.append(Answer { Kind::Font, false, MsgResult::OK, {}, font, {} });
}

void ScriptedDialogs::cancelFont()
{
    m_script.append(Answer { Kind::Font, true, MsgResult::Cancel, {}, {}, {} });
}

void ScriptedDialogs::answerPrinter(std::function<void(QPrinter &)> pick)
{
    m_script.append(Answer { Kind::Printer, false, MsgResult::OK, {}, {}, std::move(pick) });
}

void ScriptedDialogs::cancelPrinter()
{
    m_script.append(Answer { Kind::Printer, true, MsgResult::Cancel, {}, {}, {} });
}

QList<ScriptedDialogs::Question> ScriptedDialogs::askedOf(Kind kind) const
{
    QList<Question> result;
    for (const Question &question : m_asked) {
        if (question.kind == kind) {
            result.append(question);
        }
    }
    return result;
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::take(Kind kind, const QString &what)
{
    // Only the front entry is looked at, and a mismatch leaves it there. With Open and then
    // Message queued, a message asked first is noted as unexpected and gets nothing, while Open
    // still waits for the next Open box.
    if (m_script.isEmpty() || m_script.constFirst().kind != kind) {
        m_unexpected.append(what);
        return std::nullopt;
    }
    return m_script.takeFirst();
}

MsgResult ScriptedDialogs::messageBox(
    const QString &text, const QString &title, MsgButtons buttons, MsgIcon icon)
{
    // Logged before the answer is sought, so asked() also holds the questions nobody scripted.
    m_asked.append(Question { Kind::Message, text, title, buttons, icon, {}, {} });
    const std::optional<Answer> answer
        = take(Kind::Message, QStringLiteral("message \"%1\"").arg(text));
    // A scripted Cancel and a missing answer give the program the same result; only unexpected()
    // tells them apart.
    return answer ? answer->result : MsgResult::Cancel;
}

std::optional<QString> ScriptedDialogs::openFileBox(const FileBoxRequest &request)
{
    // Text, title, buttons and icon are fillers here: for a file box only the kind and the request
    // carry information.
    m_asked.append(Question { Kind::Open, {}, {}, MsgButtons::OK, MsgIcon::None, request, {} });
    const std::optional<Answer> answer = take(Kind::Open, QStringLiteral("Open box"));
    if (!answer || answer->cancel) {
        return std::nullopt;
    }
    return answer->path;
}

std::optional<QString> ScriptedDialogs::saveFileBox(const FileBoxRequest &request)
{
    m_asked.append(Question { Kind::Save, {}, {}, MsgButtons::OK, MsgIcon::None, request, {} });
    const std::optional<Answer> answer = take(Kind::Save, QStringLiteral("Save As box"));
    if (!answer || answer->cancel) {
        return std::nullopt;
    }
    return answer->path;
}

std::optional<FontChoice> ScriptedDialogs::fontBox(const FontChoice &initial)
{
    m_asked.append(Question { Kind::Font, {}, {}, MsgButtons::OK, MsgIcon::None, {}, initial });
    const std::optional<Answer> answer = take(Kind::Font, QStringLiteral("Font box"));
    if (!answer || answer->cancel) {
        return std::nullopt;
    }
    return answer->font;
}

bool ScriptedDialogs::printerBox(QPrinter &printer)
{
    m_asked.append(Question { Kind::Printer, {}, {}, MsgButtons::OK, MsgIcon::None, {}, {} });
    const std::optional<Answer> answer = take(Kind::Printer, QStringLiteral("printer box"));
    if (!answer || answer->cancel) {
        return false;
    }
    // An empty function means the box is accepted with the printer as it was; calling an empty
    // std::function would throw.
    if (answer->pick) {
        answer->pick(printer);
    }
    return true;
}

void ScriptedDialogs::showHelp(const QString &helpFile, const QString &keyword)
{
    m_asked.append(
        Question { Kind::Help, keyword, helpFile, MsgButtons::OK, MsgIcon::None, {}, {} });
}
