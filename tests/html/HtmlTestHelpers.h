#pragma once

#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"
#include "html/Fnt.h"
#include "html/HtmlState.h"
#include "html/IMG.h"
#include "html/Lnk.h"
#include "html/NewHTM.h"
#include "support/FrameFixture.h"
#include "textbox/RichTextBox.h"

#include <QPointer>
#include <QPushButton>

// What the HTML tests share: the tag builders and New HTML opened as a person opens them.

// The pop-up item of a tag builder by its dialog's name: "Fnt", "IMG" or "Lnk".
inline const char *menuItemOf(const QString &dialog)
{
    if (dialog == QLatin1String("Fnt")) {
        return "HTMLBT";
    }
    return dialog == QLatin1String("IMG") ? "HTMLImage" : "HTMLLink";
}

// The open tag builder of that name, or nullptr.
inline QWidget *openedDialog(const QString &dialog)
{
    if (dialog == QLatin1String("Fnt")) {
        return htmlState().fontInsert;
    }
    if (dialog == QLatin1String("IMG")) {
        return htmlState().insertImage;
    }
    return htmlState().insertLink;
}

// Chooses the builder's item in the active document's pop-up.
inline QWidget *openTagDialog(FrameFixture &f, const QString &dialog)
{
    FrameFixture::choose(f.active(), menuItemOf(dialog));
    return openedDialog(dialog);
}

// The New HTML Document dialog, chosen from the frame's own File menu.
inline NewHTM *openFromFrame(FrameFixture &f)
{
    FrameFixture::choose(f.frame(), "NEWHTMLMDI");
    return htmlState().newDocument;
}

inline QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

// The dialog closed, and gone for the commands, although Qt deletes it only later.
inline bool closedForGood(const QPointer<QWidget> &dialog, const QString &name)
{
    return (!dialog || !dialog->isVisible()) && !openedDialog(name);
}
