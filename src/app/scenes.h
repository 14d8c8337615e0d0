// Tells the lower layers how the HUD and each scene are built.
#pragma once

namespace qelt {

// Fills `scenes()`; call it again after `dd.reset()`.
void installScenes();

}  // namespace qelt
