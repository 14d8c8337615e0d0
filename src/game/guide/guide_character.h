// The guide who speaks in the tutorial's text boxes: an animated figure, or for the intro a portrait.
#pragma once

#include <string>

#include "engine/base/handle.h"

namespace qelt {

class Node;
class Skeleton;

// Added to `holder`; it moves on at random to a neighbouring pose after each one.
Handle<Skeleton> makeGuideCharacter(Node& holder);
// Portraits 1 to 3 of the intro's speakers.
void showPortrait(Node& holder, int portrait);
// A step's text: a text id or, in the raw language, its source text.
std::string guideText(const std::string& info);

}  // namespace qelt
