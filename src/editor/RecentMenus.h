#pragma once

// Fills the recent-file items of the frame and of every open document window from the store.
void RefreshRecentMenus();
