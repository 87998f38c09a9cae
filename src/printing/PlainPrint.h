#pragma once

#include "PrintSurface.h"

#include <QString>

class RichTextBox;

// Prints text in pieces up to each CR and one character more, 66 pieces a page, then the rest
// with a line end of its own, not counted.
void printPieces(const QString &text, PrintSurface &surface);

// File > Print on an editor: the selection, or the whole text (selected first) when nothing is.
// A printer failure shows its description with the exclamation icon and abandons the job.
void PrintActiveDoc(RichTextBox *editor, PrintSurface &surface);

// File > Print and the toolbar's Print: the active editor on the system printer.
void PrintActiveDoc();
