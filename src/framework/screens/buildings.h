// The keys of the screens that the building menu hosts, and which building has which.
#pragma once

#include <optional>

#include "framework/screens/key.h"

namespace qelt {

struct PlotArgs {
    int pos = 0;
    int lastPos = 0;  // equal to `pos` when the menu has shown this plot since it opened
    int param = 0;    // the research screen's technology
};

namespace screen {
inline constexpr ScreenKey<PlotArgs> bank{"bank"};
inline constexpr ScreenKey<PlotArgs> baoKu{"baoKu"};      // the treasury
inline constexpr ScreenKey<PlotArgs> barrack{"barrack"};  // barracks, hospital and wall
inline constexpr ScreenKey<PlotArgs> embassy{"embassy"};
inline constexpr ScreenKey<PlotArgs> equipbuild{"equipbuild"};  // the blacksmith
inline constexpr ScreenKey<PlotArgs> gcs{"gcs"};                // the siege workshop
inline constexpr ScreenKey<PlotArgs> home{"home"};              // a residence
inline constexpr ScreenKey<PlotArgs> mainbase{"mainbase"};      // the headquarters
inline constexpr ScreenKey<PlotArgs> res{"res"};                // a resource field
inline constexpr ScreenKey<PlotArgs> tec{"tec"};                // research
inline constexpr ScreenKey<PlotArgs> tower{"tower"};            // the watchtower
inline constexpr ScreenKey<PlotArgs> warcollege{"warcollege"};
inline constexpr ScreenKey<PlotArgs> warHouse{"warHouse"};  // the joint-operations centre
}  // namespace screen

// The screen that the building menu hosts for this building id, if it has one. The trading post has none: its plot
// opens the exchange.
std::optional<ScreenKey<PlotArgs>> buildingScreen(int bid);

}  // namespace qelt
