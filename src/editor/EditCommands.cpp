/*
 * Two overloads, for the frame and a document window, with empty bodies.
 */
#include "EditCommands.h"

#include "frmMDI.h"
#include "frmNotePad.h"

void connectEditCommands(frmMDI *)
{
}

void connectEditCommands(frmNotePad *)
{
}
