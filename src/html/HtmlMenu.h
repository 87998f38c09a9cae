#pragma once

class QWidget;
class frmNotePad;

// Fills a document window's HTML pop-up mnuHTML with its items and connects them.
void fillHtmlMenu(frmNotePad *doc, QWidget *frame);
