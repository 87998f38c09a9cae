#pragma once

#include "editor/rules/AppState.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "spellcheck/SpellCheck.h"
#include "support/FrameFixture.h"
#include "support/TestFiles.h"
#include "textbox/RichTextBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// The Spell Checker's label and which of Start, Exit, Change, Add and Ignore are enabled, as one
// line: "Not Recognized | - Exit Change Add Ignore".
inline QString windowState(const SpellCheck *w)
{
    QString state = w->Label1->text() + QStringLiteral(" |");
    for (const QPushButton *b :
        { w->cmdStart, w->cmdExit, w->cmdChange, w->cmdAdd, w->cmdIgnore }) {
        state += QLatin1Char(' ') + (b->isEnabled() ? b->text() : QStringLiteral("-"));
    }
    return state;
}

// A started frame whose Spell Checker has loaded a word list of the test's own, and whose first
// document window holds the test's text.
struct SpellFixture : FrameFixture
{
    // `list` becomes tw_spell.dat in a temporary folder; with `listPath` given, that path is loaded
    // instead.
    explicit SpellFixture(
        const QByteArray &list = QByteArray(), const QString &listPath = QString())
    {
        window = frame()->findChild<SpellCheck *>();
        path = listPath.isEmpty()
            ? writeTestFile(dir.filePath(QStringLiteral("tw_spell.dat")), list)
            : listPath;
        appState().DictionaryPath = path;
        window->state() = SpellCheckState {};
        window->Form_Load();
    }

    RichTextBox *editor() const { return active() ? active()->Text1 : nullptr; }
    // The active document's text, as if freshly loaded: unchanged.
    void setText(const QString &text)
    {
        editor()->setText(text);
        frame()->tables().slot(active()->slot()).Changed = 0;
    }
    QByteArray listBytes() const { return testFileBytes(path); }

    QTemporaryDir dir;
    QString path;
    SpellCheck *window = nullptr;
};

// What the window and the editor showed at a word the scan stopped at.
struct Stop
{
    QString shown; // the text box
    QString selected; // the editor's selection
    int selStart = 0;
    QString state;
};

// Answers the scan's words in the order scripted, from inside its wait, and records every stop. A
// stop with no answer left is answered with Exit and counted as unexpected.
class AnswerScript : public QObject
{
public:
    using Answer = std::function<void(SpellFixture &)>;

    AnswerScript(SpellFixture &f, QList<Answer> answers = {})
        : m_f(f)
        , m_answers(std::move(answers))
    {
    }

    static Answer ignore()
    {
        return [](SpellFixture &f) { f.window->cmdIgnore->click(); };
    }
    static Answer change(const QString &text)
    {
        return [text](SpellFixture &f) {
            f.window->Text1->setText(text);
            f.window->cmdChange->click();
        };
    }
    static Answer add(const QString &edited = QString())
    {
        return [edited](SpellFixture &f) {
            if (!edited.isNull()) {
                f.window->Text1->setText(edited);
            }
            f.window->cmdAdd->click();
        };
    }
    static Answer exit()
    {
        return [](SpellFixture &f) { f.window->cmdExit->click(); };
    }

    // Start pressed; returns once the scan has ended.
    void start()
    {
        const QMetaObject::Connection answering = connect(m_f.window, &SpellCheck::waitingForAnswer,
            this, &AnswerScript::answer, Qt::QueuedConnection);
        m_f.window->cmdStart->click();
        disconnect(answering);
    }

    QStringList shownWords() const
    {
        QStringList words;
        for (const Stop &stop : stops) {
            words.append(stop.shown);
        }
        return words;
    }

    QList<Stop> stops;
    int unexpected = 0;

private:
    void answer()
    {
        RichTextBox *editor = m_f.editor();
        stops.append(Stop { m_f.window->Text1->text(), editor ? editor->SelText() : QString(),
            editor ? editor->SelStart() : -1, windowState(m_f.window) });
        if (m_answers.isEmpty()) {
            ++unexpected;
            m_f.window->cmdExit->click();
            return;
        }
        m_answers.takeFirst()(m_f);
    }

    SpellFixture &m_f;
    QList<Answer> m_answers;
};

inline QList<AnswerScript::Answer> ignoreAll(int n)
{
    QList<AnswerScript::Answer> answers;
    for (int i = 0; i < n; ++i) {
        answers.append(AnswerScript::ignore());
    }
    return answers;
}
