// Pictures that are prepared in the background while the login waits for the network.
#pragma once

#include <string>

namespace qelt {

// Makes the picture `source` available as `target` in the home folder, and decodes it. The core event "image_init"
// tells when all that were asked for so are done; other loads are not counted. A source that doesn't exist is skipped.
void addImageAsync(const std::string& source, const std::string& target);
int startInitImages();  // how many are pending
bool isImagesInited();

// Loads a sprite sheet ahead of its use. If there is none, that is for whoever uses its frames to tell.
void preloadSheet(const std::string& name);

}  // namespace qelt
