#include "RecentMenus.h"

void RefreshRecentMenus()
{
}
