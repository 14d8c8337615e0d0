// Starting over inside the running app, as iOS requires.
#pragma once

namespace qelt {

// Drops the connection, the HUD and every screen, keeps the config, and shows the loading scene, which logs in anew.
void GameReStart();

}  // namespace qelt
