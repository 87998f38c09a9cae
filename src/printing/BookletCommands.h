#pragma once

class frmNotePad;
class QWidget;

// File > Print Booklet of doc: writes the document (through the Save As box when it has no file),
// keeps the path in BookletPath in every case and shows the Print Booklet dialog, loading it
// (parented to frame) only when it is not loaded.
void PrintBooklet(frmNotePad *doc, QWidget *frame);

// The synchronous entry point: the booklet job of BookletPath, run to its end before this returns
// (the Print button starts the same job from the event loop). Ignored while a job runs or waits.
void runBookletJob();
