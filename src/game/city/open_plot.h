// What a tap on a plot, or a jump to it, opens: the building menu, a screen of the plot's own, or a tip.
#pragma once

namespace qelt {

// With `show` the menu opens on the upgrade screen. `param` goes to the building's own screen.
void onShowBuildsList(int pos, bool show = false, int param = 0);
// The menu, whatever the plot, with building `bid` listed first and pointed at.
void onShowBuildsListNewbie(int pos, int bid);

}  // namespace qelt
