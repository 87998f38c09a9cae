#pragma once

#include "platform/ToolWindowSlot.h"

class Fnt;
class IMG;
class Lnk;
class NewHTM;

// The HTML dialogs while they are open; each exists at most once and is destroyed on close.
struct HtmlState
{
    ToolWindowSlot<Fnt> fontInsert { ToolWindowLifetime::DestroyedOnClose };
    ToolWindowSlot<IMG> insertImage { ToolWindowLifetime::DestroyedOnClose };
    ToolWindowSlot<Lnk> insertLink { ToolWindowLifetime::DestroyedOnClose };
    ToolWindowSlot<NewHTM> newDocument { ToolWindowLifetime::DestroyedOnClose };
};

// The program's one HTML state.
HtmlState &htmlState();
