#pragma once

class CommonDialog;

// File > Print Setup: the printer box on the system printer that plain printing uses. Cancel and a
// failure of the box return quietly.
void ShowPrintSetup(CommonDialog &dialog);
