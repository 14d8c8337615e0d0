// The tutorial's picture of gathering: soldiers stream to the middle of the world map from all sides.
#pragma once

#include <functional>

namespace qelt {

class Node;

// On the world's layer. `arrived` runs when the last soldier has; the tutorial then looks for a field.
void playGuideArmature(Node& layer, std::function<void()> arrived);

}  // namespace qelt
