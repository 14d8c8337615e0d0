// The keys of the resource overview, the list of boosts and of the buildings' level tables.
#pragma once

#include "framework/screens/key.h"

namespace qelt {

enum class ResourcesPage { Overview = 1, ExpiringItems = 2 };

struct BuildHelpArgs {
    int bid = 0;
    int level = 0;
};

namespace screen {
inline constexpr ScreenKey<ResourcesPage> resources{"resources"};
inline constexpr ScreenKey<> buffs{"buffs"};
inline constexpr ScreenKey<BuildHelpArgs> buildHelp{"buildHelp"};
inline constexpr ScreenKey<> embassy_help{"embassy_help"};
inline constexpr ScreenKey<> hospitalHelp{"hospitalHelp"};
inline constexpr ScreenKey<> mainBaseHelp{"mainBaseHelp"};
inline constexpr ScreenKey<> warHouseHelp{"warHouseHelp"};
}  // namespace screen

}  // namespace qelt
