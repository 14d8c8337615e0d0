/*
 * Carries the launch steps that the loading layers have in common: progress values, a repeating
 * poll, the opening of the database and the countdown of JSON loads. Once the layer has entered,
 * `handleEvent` calls `onStart` of the derived layer, which in time reaches `onSuccess`; that
 * opens the database or has it downloaded, then hands over to `onDatabaseOpen`. `finish` counts
 * the loads down, and the callback left by `beginJsons` or `onShowAsync` runs when none is
 * pending.
 */
#include "game/progress/loading_scene.h"

#include "engine/gfx/kept_uploads.h"
#include "engine/gfx/pictures.h"
#include "engine/scene/director.h"
#include "engine/ui/layout.h"
#include "framework/hif.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/version.h"
#include "game/progress/progress.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr float kPollSeconds = 1;
constexpr float kPercentPerFrame = 0.5F;

Widget& addLayout(Node& layer) {
    layer.setSize(director().screenSize());
    const auto layout = loadLayout("images/loading/loading.json");
    layout->setSize(layer.size());
    layer.addChild(layout);
    return *layout;
}

// The loading screen comes back at an in-game restart, at once where a desktop has lost its connection, and its
// first frame there would decode this picture of the whole screen again. A game that keeps its pictures keeps it too;
// Android restarts the whole app instead.
void keepBackground() {
    if (qz.savesMemory() || qz.phone.isAndroid() || qz.loadingBackground) return;
    if (Ref<Texture> texture = pictures().findTexture(kLoadingBackground)) {
        qz.loadingBackground = std::make_shared<KeptUpload>(std::move(texture));
    }
}

}  // namespace

// A failed update check goes on to `onSuccess` just as a successful one does, so the error does
// not end the launch here.
LoadingScene::LoadingScene(std::string name)
    : _layout(addLayout(*this)),
      _versions(
          *this, [this] { onSuccess(); }, [this](UpdateError) { onSuccess(); }) {
    setName(std::move(name));
}

void LoadingScene::begin(int percent, const std::string& tips) {
    setProgress(percent);
    showTips(tips);
    _value = 0;  // the smoothed bar starts empty
    scheduleUpdate([this](float) { update(); });
}

void LoadingScene::handleEvent(NodeEvent event) {
    if (event == NodeEvent::EnterFinished) onStart();
    if (event == NodeEvent::ExitStarted) setProgress(90);
    if (event == NodeEvent::Exit) {
        setProgress(100);
        unscheduleUpdate();
        keepBackground();
    }
}

void LoadingScene::setProgress(int percent) {
    // A percent of 0 becomes 1, and 1 also sends the smoothed bar back to its start. A lower
    // target other than that leaves the bar where it is, since `update` only raises it.
    _value = std::clamp(percent, 1, 100);
    if (_value == 1) _nowvalue = 0;
    showProgress(_value);
}

void LoadingScene::update() {
    // At half a percent a frame, the way from 0 to 20 takes 40 frames.
    if (_nowvalue < float(_value)) _nowvalue += kPercentPerFrame;
    showSmoothedProgress(_nowvalue);
}

void LoadingScene::setTips(const std::string& text) {
    if (!text.empty()) showTips(text);
}

void LoadingScene::showVersionDetail(int since) {
    int number = 0;
    for (const auto& note : getVersionDetail(since)) {
        platform_showWeihuText(fmt::format("{}.{}", ++number, note.text), note.colour);
    }
}

void LoadingScene::poll(std::function<bool()> answered, std::function<void()> then) {
    stopAction(_action);
    const auto ask = [this, answered = std::move(answered), then = std::move(then)] {
        if (!answered()) return;
        // The id is cleared before `then` runs, because `then` may start a poll of its own;
        // stopping afterwards would end that new one.
        stopAction(std::exchange(_action, {}));
        then();
    };
    _action = schedule(*this, ask, kPollSeconds);
}

void LoadingScene::keepReleaseEntries() {
    hif().keepEntries([](const ServiceEntry& entry) { return entry.type == EntryType::Release; });
}

void LoadingScene::announceUpdateCheck() {
    setProgress(5);
    setTips(langString("Check Update..."));
}

void LoadingScene::onSuccess() {
    if (!qz.dbmanager.create(databaseFile())) {
        if (!qz.phone.isDesktop()) setProgress(0);
        return _versions.downDB();
    }
    if (qz.needUpdate) updateVersionSQL();
    dd.currentLayer = *this;
    onDatabaseOpen();
}

void LoadingScene::beginJsons(std::function<void()> done, const std::string& tips) {
    _tips = tips;
    const int started = pop.addAsyncJsonStart();
    // With nothing to load no `finish` is to be waited for, so `done` runs at once and the
    // counters stay as they are.
    if (started <= 0) {
        if (done) done();
        return;
    }
    if (done) showCount(_tips, 0, started);
    _count = _total = started;
    _callback = std::move(done);
}

void LoadingScene::finish() {
    --_count;
    // With 8 loads and 5 still pending this shows 3 of 8. The cap holds the number at the total
    // even if `_count` drops below zero.
    if (!_tips.empty() && _total > 0) showCount(_tips, std::min(_total - _count, _total), _total);
    if (_count == 0) runCallback();
}

void LoadingScene::onShowAsync(std::function<void()> done, const std::string& tips) {
    _callback = std::move(done);
    if (_total > 0) {
        _tips = tips;
        showCount(_tips, std::min(_total - _count, _total), _total);
    }
    // The loads may have ended before the callback was handed over, and then no later `finish`
    // would run it.
    if (_count <= 0) runCallback();
}

void LoadingScene::runCallback() {
    // The member is emptied before the call, so a callback runs once and may itself begin another
    // round of loads.
    if (const auto callback = std::exchange(_callback, nullptr)) callback();
}

}  // namespace qelt
