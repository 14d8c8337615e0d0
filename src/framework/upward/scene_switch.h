// How lower layers have the HUD and the scenes built. The application puts its own into `dd.scenes`.
#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace qelt {

struct FightReport;

// A scene whose builder is empty is not part of the game yet: the cloud transition refuses to go there.
class SceneSwitch {
public:
    std::function<void()> showProgressScene;  // the loading layer, after an in-game restart
    std::function<void()> addCityUI;          // makes `dd.mainUI` unless it exists
    std::function<void()> aycnImageLoading;   // iOS: loads the HUD's textures, then starts the city
    std::function<void(bool first)> runCityScene;
    std::function<void(std::optional<int> cell)> runWorldScene;
    std::function<void()> runPveScene;
    std::function<void(std::shared_ptr<const FightReport> report)> runBattleScene;
    // Decode the pictures of the scene that the window has let go of, before the scene comes back; for the city also
    // those that its first entry always shows, while the login goes on.
    std::function<void()> prepareCity;
    std::function<void()> prepareWorld;
    // The replay's field, which fills the screen, so that the first frame behind the cloud needn't decode it.
    std::function<void()> prepareBattle;
};

// `dd.scenes`; made empty on first use.
SceneSwitch& scenes();

}  // namespace qelt
