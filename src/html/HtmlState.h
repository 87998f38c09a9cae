#pragma once

#include <QPointer>

class Fnt;
class IMG;
class Lnk;
class NewHTM;

// The HTML dialogs while they are open; each exists at most once.
struct HtmlState
{
    QPointer<Fnt> fontInsert;
    QPointer<IMG> insertImage;
    QPointer<Lnk> insertLink;
    QPointer<NewHTM> newDocument;
};

// The program's one HTML state.
HtmlState &htmlState();
