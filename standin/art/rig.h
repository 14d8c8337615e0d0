// Turns a drawing into a skeleton: what stands still becomes the body, and each shape that moves a bone.
#pragma once

#include "standin/art/output.h"

namespace qelt::art {

// Writes `base` + ".json", ".atlas" and ".png".
void makeSkeleton(const std::string& base, const Json& recipe, const Variables& variables, const Json& parts,
                  Output& output);

}  // namespace qelt::art
