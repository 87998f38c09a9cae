#pragma once

class CommonDialog;

// File > Print Setup: the printer box on the system printer that plain printing uses. Cancel and a
// failure of the box return quietly; with no printer installed it says so, as Print does.
void ShowPrintSetup(CommonDialog &dialog);
