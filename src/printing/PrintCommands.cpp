/*
 * Connects the toolbar button once and the menu actions per document, as documentCreated announces
 * each one. It must therefore run before the first document is created. Using doc as the context
 * ends a document's connections with it.
 */
#include "PrintCommands.h"

#include "BookletCommands.h"
#include "PlainPrint.h"
#include "PrintSetup.h"

#include "editor/windows/frmMDI.h"
#include "editor/windows/frmNotePad.h"

#include <QAction>
#include <QToolButton>

void connectPrintCommands(frmMDI *frame)
{
    QObject::connect(frame->SSCommand6, &QToolButton::clicked, frame, [] { PrintActiveDoc(); });
    QObject::connect(frame, &frmMDI::documentCreated, frame, [frame](frmNotePad *doc) {
        QObject::connect(doc->PrintText, &QAction::triggered, doc, [] { PrintActiveDoc(); });
        QObject::connect(doc->PrintBooklet, &QAction::triggered, doc,
            [doc, frame] { PrintBooklet(doc, frame); });
        QObject::connect(doc->PrintSetup, &QAction::triggered, doc,
            [frame] { ShowPrintSetup(frame->CMDialog1); });
    });
}
