// A building's picture on a screen: its looping skeleton where it has one, else its still.
#pragma once

namespace qelt {

class Widget;

// Replaces the picture in `holder`, and fits the new one into it.
void showBuildingPicture(Widget& holder, int bid, int level);
// At the holder's middle, a still `stillWidth` wide (fitted into the holder when 0), a skeleton `skeletonHeight` high.
void showBuildingPicture(Widget& holder, int bid, int level, float stillWidth, float skeletonHeight);
void clearBuildingPicture(Widget& holder);
// The upgrade screen's: 220 wide and raised 30 over the holder's middle; a looping watchtower, which is tall, 278 high
// and raised 40.
void showUpgradePicture(Widget& holder, int bid, int level);

}  // namespace qelt
