#pragma once

class Fnt;
class IMG;
class Lnk;
class NewHTM;
class QWidget;

// The dialog, made and loaded when it is not open, else the open one; either way shown in front.
Fnt *showFontInsert(QWidget *frame);
IMG *showInsertImage(QWidget *frame);
Lnk *showInsertLink(QWidget *frame);
NewHTM *showNewHtmlDocument(QWidget *frame);
