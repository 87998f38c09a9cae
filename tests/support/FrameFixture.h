#pragma once

#include "ScriptedDialogs.h"
#include "TempSettings.h"

#include <QList>
#include <memory>

class frmMDI;
class frmNotePad;
class QAction;

// A started frame with its own settings store and scripted dialogs, for tests that drive the whole
// program. Destroyed in the order that lets every window go first.
struct FrameFixture
{
    explicit FrameFixture(const QString &commandLine = QString());
    ~FrameFixture();

    frmMDI *frame() const { return m_frame.get(); }
    frmNotePad *active() const;
    QList<frmNotePad *> documents() const;
    // Triggers a menu item of the frame or a window by its name, as a click on it does.
    static void choose(QObject *window, const char *itemName);
    static QAction *item(QObject *window, const char *itemName);
    // The toolbar's five document buttons, SSCommand3 to SSCommand7, all shown / all hidden.
    bool documentButtonsShown() const;
    bool documentButtonsHidden() const;

    TempSettings settings;
    ScriptedDialogs dialogs;

private:
    std::unique_ptr<frmMDI> m_frame;
};

// The document's Changed flag in the frame's tables.
qint16 changedOf(const FrameFixture &f, const frmNotePad *doc);
// Text put in by the program, the document then unchanged as a freshly opened one is.
void startUnchanged(FrameFixture &f, frmNotePad *doc, const QString &text);
