#pragma once

#include <QList>

class RichTextBox;

// One tag-pair command of the HTML pop-up: the empty pair it inserts.
struct TagPair
{
    const char *name; // the menu item's control name
    const char *caption;
    const char *pair;
};

// A submenu of the HTML pop-up and its tag-pair commands in menu order.
struct TagPairMenu
{
    const char *name;
    const char *caption;
    QList<TagPair> pairs;
};

// The four submenus: Document Structure, Block Styles, Font Styles, Heading. Font Styles' pairs
// follow its "Build Font TAG" item and a separator.
const QList<TagPairMenu> &tagPairMenus();

// Replaces the editor's selection with the pair and leaves the caret between the two tags.
void insertTagPair(RichTextBox *editor, const TagPair &pair);
