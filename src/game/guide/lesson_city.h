// What the lessons' table and their moves both read of the city.
#pragma once

namespace qelt::lesson_city {

// The items that the lessons look for in the bag.
inline constexpr int kStarterCrate = 5101, kWoodBox = 2013, kVipPass = 11105;

// A building of that kind is being built or upgraded, by either builder.
bool isBuilding(int bid);

}  // namespace qelt::lesson_city
