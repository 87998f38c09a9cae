#pragma once

class QAction;

// Whether the frame's toolbar is shown.
bool ToolbarShown();
// Options > Toolbar of a window was chosen, which inverted that item's check mark: copy the mark to
// the frame's item and show the toolbar exactly while it is set.
void ToggleToolbar(QAction *toolbarItem);
