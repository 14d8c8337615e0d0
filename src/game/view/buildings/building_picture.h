// A building's picture on a screen: its looping skeleton where it has one, else its still.
#pragma once

namespace qelt {

class Widget;

// Replaces the picture in `holder`, and fits the new one into it.
void showBuildingPicture(Widget& holder, int bid, int level);
void clearBuildingPicture(Widget& holder);

}  // namespace qelt
