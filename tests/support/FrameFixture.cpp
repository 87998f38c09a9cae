/*
 * Starts the whole program's main window for a test and gives shortcuts for driving and querying
 * it. Construction makes the frame, connects its commands and then loads it with the command line.
 * The settings store and the scripted dialogs are members declared before the frame, so they are
 * in place before it starts and outlive it.
 */
#include "FrameFixture.h"

#include "CommandWiring.h"
#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "textbox/RichTextBox.h"

#include <QAction>
#include <QTest>
#include <QToolButton>

FrameFixture::FrameFixture(const QString &commandLine)
    : m_frame(std::make_unique<frmMDI>())
{
    connectCommands(m_frame.get());
    m_frame->Form_Load(commandLine);
}

// Defaulted here, not in the header, because deleting the frame through unique_ptr needs the
// complete frmMDI type.
FrameFixture::~FrameFixture() = default;

frmNotePad *FrameFixture::active() const
{
    return m_frame->activeDocument();
}

QList<frmNotePad *> FrameFixture::documents() const
{
    return m_frame->openDocuments();
}

QAction *FrameFixture::item(QObject *window, const char *itemName)
{
    return window->findChild<QAction *>(QString::fromLatin1(itemName));
}

void FrameFixture::choose(QObject *window, const char *itemName)
{
    QAction *action = item(window, itemName);
    // qFail marks the test as failed but doesn't leave it: the caller runs on after this return.
    if (!action) {
        QTest::qFail(qPrintable(QStringLiteral("no menu item %1").arg(QLatin1String(itemName))),
            __FILE__, __LINE__);
        return;
    }
    action->trigger();
}

namespace {
// isHidden() looks at a button's own hidden flag, so the count is right even when the frame itself
// isn't on screen.
int documentButtonsHiddenCount(const frmMDI *frame)
{
    int hidden = 0;
    for (const QToolButton *button : { frame->SSCommand3, frame->SSCommand4, frame->SSCommand5,
             frame->SSCommand6, frame->SSCommand7 }) {
        hidden += button->isHidden() ? 1 : 0;
    }
    return hidden;
}
} // namespace

bool FrameFixture::documentButtonsShown() const
{
    return documentButtonsHiddenCount(m_frame.get()) == 0;
}

// Not the opposite of documentButtonsShown(): with two of the five hidden the count is 2, and both
// return false.
bool FrameFixture::documentButtonsHidden() const
{
    return documentButtonsHiddenCount(m_frame.get()) == 5;
}

qint16 changedOf(const FrameFixture &f, const frmNotePad *doc)
{
    return f.frame()->tables().slot(doc->slot()).Changed;
}

void startUnchanged(FrameFixture &f, frmNotePad *doc, const QString &text)
{
    doc->Text1->setText(text);
    // Cleared after the text is set, so a mark left by that change doesn't stay.
    f.frame()->tables().slot(doc->slot()).Changed = 0;
}
