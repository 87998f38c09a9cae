#pragma once

class Fnt;
class IMG;
class Lnk;
class NewHTM;
class frmMDI;

// The dialog, made and loaded when it is not open, else the open one; either way shown in front.
Fnt *showFontInsert(frmMDI *frame);
IMG *showInsertImage(frmMDI *frame);
Lnk *showInsertLink(frmMDI *frame);
NewHTM *showNewHtmlDocument(frmMDI *frame);
