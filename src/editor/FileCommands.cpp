/*
 * Two overloads, for the frame and a document window, with empty bodies.
 */
#include "FileCommands.h"

#include "frmMDI.h"
#include "frmNotePad.h"

void connectFileCommands(frmMDI *)
{
}

void connectFileCommands(frmNotePad *)
{
}
