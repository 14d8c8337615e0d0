// The geometry of the city map, and the order in which things are drawn on it.
#pragma once

#include "framework/upward/scene_layer.h"

namespace qelt {

struct PlotRow;

inline constexpr Size kCityMap = CityScene::kMapSize;
inline constexpr int kWallPlot = 301;
inline constexpr std::string_view kBuildsSheet = "images/builds.plist";

// The z of the map's children; the tiles are at 0.
namespace city_depth {
inline constexpr int _animationIndex = 10001;
inline constexpr int kIntro = 10005;
inline constexpr int _wallIndex = 10006;  // soldiers and wall pieces
inline constexpr int _wallEffectIndex = 10007;
inline constexpr int _effectIndex = 10008;  // walkers
inline constexpr int _buildIndex = 10010;
inline constexpr int _boxIndex = 10010;
inline constexpr int _buildingIndex = 10012;  // the level-up effect
inline constexpr int _levelIndex = 10013;     // the plots' markers
inline constexpr int _wuIndex = 10015;        // fog
inline constexpr int _fjhcIndex = 10020;
inline constexpr int _fjIndex = 10021;  // the plane
inline constexpr int kNotices = 10030;
}  // namespace city_depth

// The `mod` of a plot or a building; any other is medium.
namespace plot_size {
inline constexpr int kLarge = 1;
inline constexpr int kSmall = 2;
inline constexpr int kWall = 5;
}  // namespace plot_size

// The lower left corner of a plot.
Vec2 plotOrigin(int pos);

// A finger that has stayed within 10 units on both axes.
bool isTap(Vec2 travel);

}  // namespace qelt
