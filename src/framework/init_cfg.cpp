#include "framework/init_cfg.h"

#include "engine/scene/actions.h"
#include "engine/scene/node.h"
#include "framework/upward/loading_layer.h"
#include "state/config/loader.h"
#include "state/dd.h"
#include "state/log.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr float kStepWait = 0.1f;
constexpr float kWaitAfterProgress = 0.5f;
constexpr float kWaitBeforeEnd = 1.1f;
constexpr float kWaitBeforeLogin = 1;
constexpr std::size_t kLoadersBeforeProgress = 8;
constexpr int kProgress = 60;

void runLoader(const ConfigLoader& loader) {
    if (loader.logLine) cclog("{}", loader.logLine);
    loader.load(dd, qz.dbmanager);
}

}  // namespace

void initCfg() {
    cclog("initcfg....");
    for (const ConfigLoader& loader : configLoaders()) runLoader(loader);
    cclog("end init....");
}

void initCfgInSteps(LoadingLayer& layer, std::function<void()> loginBegin) {
    cclog("initcfg....");
    std::vector<Action> steps;
    const auto after = [&steps](float wait, std::function<void()> step) {
        steps.push_back(act::delay(wait));
        steps.push_back(act::call(std::move(step)));
    };

    const auto loaders = configLoaders();
    for (std::size_t done = 0; done < loaders.size(); ++done) {
        const bool progressFirst = done == kLoadersBeforeProgress;
        if (progressFirst) after(kStepWait, [&layer] { layer.setProgress(kProgress); });
        after(progressFirst ? kWaitAfterProgress : kStepWait, [loader = loaders[done]] { runLoader(loader); });
    }
    after(kWaitBeforeEnd, [] { cclog("end init ios...."); });
    after(kWaitBeforeLogin, std::move(loginBegin));

    layer.node().run(act::sequence(std::move(steps)));
    cclog("end init....");
}

}  // namespace qelt
