#pragma once

class frmMDI;

// Wires the HTML authoring aids: the tag pop-up, the tag builders and New HTML.
void connectHtmlCommands(frmMDI *frame);
