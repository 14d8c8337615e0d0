// The keys of the world map's screens.
#pragma once

#include <string>

#include "framework/screens/key.h"
#include "framework/screens/troops.h"

namespace qelt {

// The cell that a new bookmark is for.
struct BookmarkArgs {
    int cid = 0;
    int res = 0;
    std::string name = {};
    int avatar = 0;
    int level = 0;
};

namespace screen {
inline constexpr ScreenKey<> changeSkin{"changeSkin"};
inline constexpr ScreenKey<> collect{"collect"};  // the bookmarks
inline constexpr ScreenKey<BookmarkArgs> colPop{"colPop"};
inline constexpr ScreenKey<MarchTarget> mapNpc{"mapNpc"};
inline constexpr ScreenKey<> worldmap{"worldmap"};  // the overview map
}  // namespace screen

}  // namespace qelt
