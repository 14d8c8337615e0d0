/*
 * Takes the client from a running engine to its loading scene. `startClient` seeds the random
 * generator, sets the screen type and platform, then calls `initFramework` and the caller's scene,
 * all inside `guarded`. `initFramework` copies saved preferences into `qz`, does the first-run
 * work and prepares the folders under the home directory.
 */
#include "framework/start.h"

#include "engine/base/clock.h"
#include "engine/base/preferences.h"
#include "engine/scene/director.h"
#include "framework/platform.h"
#include "state/fixed_lists.h"
#include "state/log.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kScreenMode = 2;
constexpr int kFramesPerSecond = 60;

// Makes missing parents too and accepts a folder that exists, so it can run at every start.
void createDirectory(const char* folder) {
    std::filesystem::create_directories(files().home() / folder);
}

void setUpFirstRun() {
    // Once this flag is saved, later starts return here and leave `httpif` as it stands.
    if (preferences().getBool("isInitVersion")) return;
    preferences().setInteger("httpif", 1);
    preferences().setBool("isInitVersion", true);
    createDirectory("version");
    qz.show_loadplayer = true;
}

// A desktop build tries out either phone's files.
void addDesktopSearchPaths() {
    const auto add = [](const char* folder) { files().addSearchPath(files().bundled() / folder); };
    if (qz.platform != Framework::kPlatformIos) return add("resource/android");
    for (const char* folder : {"resource/ios/", "resource/ios/images/", "resource/ios/images/ui"}) add(folder);
}

}  // namespace

void initFramework(Size frame) {
    platform_initGame(frame);
    platform_framChange();
    qz.mkey = preferences().getString("uuid");
    qz.lang = offeredLanguage(preferences().getInteger("lang"));
    qz.show_servers = platform_showServers();
    setUpFirstRun();
    if (qz.phone.isDesktop()) addDesktopSearchPaths();
    director().setFramesPerSecond(kFramesPerSecond);
    for (const char* folder : {"face/facebook", "reports", "images/world", "images/battle", "images/pve"}) {
        createDirectory(folder);
    }
}

bool startClient(Size frame, const std::function<void()>& runProgressScene) {
    return guarded([&] {
        gameRandom() = Random(gameClock().now());
        platform_screenType(kScreenMode);
        // Must come before `initFramework`, whose desktop search paths depend on it: with 0 a
        // desktop gets "resource/android".
        qz.platform = qz.phone.isIos() ? Framework::kPlatformIos : 0;
        cclog("start at {}", gameClock().tick());
        initFramework(frame);
        runProgressScene();
    });
}

}  // namespace qelt
