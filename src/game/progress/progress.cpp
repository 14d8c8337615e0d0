#include "game/progress/progress.h"

#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "framework/cloud.h"
#include "framework/game_start.h"
#include "framework/platform.h"
#include "framework/sounds.h"
#include "framework/upward/hud_layers.h"
#include "framework/version.h"
#include "game/progress/progress_layer.h"
#include "game/progress/progress_layer_ios.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kLoadingMusic = music::City;
constexpr int kLayerZ = 1;

// The launch has things to say before it has a config database to read its texts from. On a phone the update check
// has not read the installed version yet, so the language is chosen as it will choose it; a desktop has no check.
void useBundledTexts() {
    Database bundled;
    if (!bundled.create(files().bundled() / "data.db", Database::Mode::ReadOnly)) return;
    qz.lang = chooseLanguage(qz.phone.isDesktop() ? qz.old_version : installedVersion());
    qz.texts.setLang(bundled, qz.lang);
}

Ref<LoadingScene> makeLayer() {
    Ref<LoadingScene> layer;
    if (qz.platform == qz.kPlatformIos) {
        layer = makeNode<ProgressLayer_ios>();
    } else {
        layer = makeNode<ProgressLayer>();
    }
    dd.loadingLayer = *layer;
    return layer;
}

}  // namespace

LoadingLayer& runProgressScene() {
    mountInstalledPackages();
    useBundledTexts();
    const auto scene = makeNode();
    const auto layer = makeLayer();
    scene->addChild(layer, kLayerZ, kSceneLayerTag);
    platform_setLoadingBarPercent(0);
    director().replaceScene(scene);

    layer->begin(10, "");
    qz.sounds[kLoadingMusic] = getSounds(kLoadingMusic);
    audio().playMusic(qz.sounds[kLoadingMusic], true);
    return *layer;
}

LoadingLayer& showProgressScene() {
    Node& scene = director().scene();
    scene.removeChildByTag(kSceneLayerTag);  // a cached city layer lives on in `dd`
    if (dd.mainUI) hudLayers().root().setVisible(false);

    const auto layer = makeLayer();
    clearScene();
    layer->begin(5, langString("重新登录服务器"));
    scene.addChild(layer, kLayerZ, kSceneLayerTag);
    return *layer;
}

}  // namespace qelt
