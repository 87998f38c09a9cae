/*
 * Connects New HTML on the frame's own menu at once, and on each document window as the frame
 * announces it, when that window's HTML pop-up is filled too.
 */
#include "HtmlCommands.h"

#include "HtmlDialogs.h"
#include "HtmlMenu.h"

#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"

#include <QAction>

void connectHtmlCommands(frmMDI *frame)
{
    QObject::connect(
        frame->NEWHTMLMDI, &QAction::triggered, frame, [frame] { showNewHtmlDocument(frame); });
    // Run this before the first document is created: a window announced earlier gets no items.
    QObject::connect(frame, &frmMDI::documentCreated, frame, [frame](frmNotePad *doc) {
        fillHtmlMenu(doc, frame);
        QObject::connect(
            doc->NEWHTMLMM, &QAction::triggered, doc, [frame] { showNewHtmlDocument(frame); });
    });
}
