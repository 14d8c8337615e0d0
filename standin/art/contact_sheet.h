// Many pictures side by side with their names, to look them over.
#pragma once

#include <vector>

#include "standin/art/image.h"

namespace qelt::art {

// Folders are searched for pictures. Each is shrunk to fit a square of `cell` pixels.
Image contactSheet(const std::vector<Path>& filesAndFolders, int cell);

}  // namespace qelt::art
