/*
 * Runs the launch on a screen that the game draws itself, with a smoothed bar, a table of entries
 * and a feedback button. The event listeners of `initUI` only store each answer in `_params`;
 * `login`, `checkVersionIOS` and `nextSuccess` poll that map and go on once the text is there. A
 * request has to set its slot to "" before it is sent, or the poll would take the last answer for
 * the new one. Once the database is open, `nextSuccess` sets up the game and `onLogin` leads to
 * `login_begin`.
 */
#include "game/progress/progress_layer_ios.h"

#include "engine/anim/skeleton.h"
#include "engine/gfx/pictures.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/label.h"
#include "engine/ui/progress.h"
#include "framework/game_start.h"
#include "framework/hif.h"
#include "framework/init_cfg.h"
#include "framework/platform.h"
#include "framework/version.h"
#include "game/kit/row_table.h"
#include "message/login_message.h"
#include "state/built_in_text.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/text_table.h"

namespace qelt {
namespace {

constexpr const char* kLoginEvent = "checkLogin";
constexpr const char* kVersionEvent = "checkVersion";
constexpr const char* kLanguageEvent = "langOK";

constexpr float kDesktopCheckDelay = 0.05F;
constexpr float kCheckDelay = 1;
// This comes to 3.4 seconds.
constexpr float kSetUpSeconds = 120 * 0.02F + 1;  // between the opening of the database and the player's data
constexpr float kReloginDelay = 2;

// The background animation and the bar's marker share this tag. They have different parents, so a
// search under either parent finds the right one.
constexpr Tag kAnimationTag = 1;
constexpr Vec2 kAnimationPlace{360, 720};
constexpr float kBarWidth = 596;
constexpr float kGlowLength = 70;
constexpr float kMarkerY = 15;
constexpr int kMarkerZ = 3;
constexpr int kMarkerFrames = 15;
constexpr float kMarkerFrameSeconds = 0.1F;

Ref<Sprite> makeMarker() {
    std::vector<Frame> frames;
    for (int i = 0; i < kMarkerFrames; ++i) {
        frames.push_back(pictures().get(fmt::format("images/loading/bar_loading_{}.png", i)));
    }
    // The first frame is taken before the list is moved into the action, which leaves `frames`
    // without its contents.
    auto marker = makeNode<Sprite>(frames.front());
    marker->run(act::forever(act::animate(std::move(frames), kMarkerFrameSeconds)));
    return marker;
}

// The text stored in the database for the chosen language comes first, and the built-in one stands
// in when there is none.
std::string loadingText() {
    const auto id = qz.texts.lan("初始化UI...");
    if (auto text = storedText(qz.dbmanager, qz.lang, id.value_or(0))) return std::move(*text);
    return builtInText("Game Loading...");
}

// Rounds up: 1 of 3 gives (100 + 2) / 3 = 34, while 0 of 3 stays 0. The total must be above zero,
// which the base class checks before it calls `showCount`.
int percentOf(int done, int total) {
    return (done * 100 + total - 1) / total;
}

}  // namespace

// The base constructor has loaded the layout by now, and `initUI` looks its widgets up there.
ProgressLayer_ios::ProgressLayer_ios() : LoadingScene("ProgressLayer_ios") {
    initUI();
}

void ProgressLayer_ios::initUI() {
    auto& feed = layout().child<Widget>("btn_feed");
    feed.setVisible(false);
    feed.onTap([this] { onClickFeed(); });
    layout().child<Widget>("pnl_list_bg/btn_ok").onTap([this] { onClickOk(); });
    // The table is set up while `_shown` is still empty; `showServers` fills the list later and
    // `choose` refreshes the table.
    layout()
        .child<RowTable>("pnl_list_bg/lv_server")
        .setRows({.count = [this] { return int(_shown.size()); },
                  .fill =
                      [this](Widget& row, int index) {
                          const auto& [id, tips] = _shown[std::size_t(index)];
                          row.setText("label", tips);
                          row.child<Label>("label").setColor(Color::hex(id == _chosen ? 0x00ff00 : 0xffffff));
                          // The tap keeps its own copy of the id, since `id` otherwise refers into
                          // `_shown`, which `showServers` rebuilds.
                          row.onTap([this, id] { choose(id); });
                      }});
    layout().child("img_pb_bg").setVisible(true);
    layout().child("img_pb_bg/tag").setVisible(false);

    const auto animation = makeNode<Skeleton>("preloader/skeleton/loadingtu1280x720");
    animation->loop("SLGloading_animation");
    animation->setPosition(kAnimationPlace);
    layout().child("img_bg").addChild(animation, 1, kAnimationTag);

    auto& events = director().events();
    for (const char* event : {kLoginEvent, kVersionEvent, kLanguageEvent}) {
        _listeners.add(events.listen(event, [this, event](const std::string& text) { dealHttpIF(event, text); }));
    }
    _listeners.add(events.listen("restart", [this](const std::string&) { dealRestart(); }));
}

void ProgressLayer_ios::handleEvent(NodeEvent event) {
    LoadingScene::handleEvent(event);
    // The listeners capture `this`, so they are let go as the layer leaves the scene.
    if (event == NodeEvent::Exit) _listeners.clear();
}

void ProgressLayer_ios::dealHttpIF(const std::string& event, const std::string& text) {
    _params[event] = text;
}

void ProgressLayer_ios::dealRestart() {
    if (dd.nativeEvents.empty()) platform_restart();  // later on the game's own listener does it
}

void ProgressLayer_ios::onStart() {
    setVersion(versionLabel());
    hif().init();
    if (qz.phone.isDesktop()) qz.show_servers = true;
    layout().child("pnl_list_bg").setVisible(qz.show_servers);
    if (qz.show_servers) return showServers();
    keepReleaseEntries();
    login();
}

void ProgressLayer_ios::showServers() {
    _shown.clear();
    for (const auto& entry : hif().entries()) _shown.emplace_back(entry.id, langString(entry.tips));
    choose(hif().entry(hif().row()).id);
}

// The chosen entry is lit.
void ProgressLayer_ios::choose(int id) {
    _chosen = id;
    layout().child<RowTable>("pnl_list_bg/lv_server").refresh();
}

void ProgressLayer_ios::onClickOk() {
    layout().child("pnl_list_bg").setVisible(false);
    hif().keepEntries([this](const ServiceEntry& entry) { return entry.id == _chosen; });
    setTips(langString("开始连接服务器..."));
    // On iOS the answer to the login comes as an event, which `login` polls for; elsewhere
    // `checkLogin` returns it at once.
    if (qz.phone.isIos()) return login();
    if (!hif().checkLogin()) return setTips(langString("服务忙，请稍后再试。"));
    performWithDelay(
        *this, [this] { checkUpdate(); }, kDesktopCheckDelay);
}

void ProgressLayer_ios::onClickFeed() {
    platform_feedback();
}

void ProgressLayer_ios::login() {
    _params[kLoginEvent] = "";
    hif().checkLogin(kLoginEvent);
    poll([this] { return !_params[kLoginEvent].empty(); },
         [this] {
             // A refused login ends the chain here with the busy tip, and no further step is
             // started.
             if (!hif().dealCheckLogin(HttpIf::fixReturn(_params[kLoginEvent]))) {
                 return setTips(langString("服务忙，请稍后再试。"));
             }
             // An answer that leaves no address makes the login ask again. The base class has
             // already cleared the finished poll, so the new one can take its place.
             if (qz.addr.empty()) return login();
             performWithDelay(
                 *this, [this] { checkUpdate(); }, kCheckDelay);
         });
}

void ProgressLayer_ios::checkUpdate() {
    announceUpdateCheck();
    qz.phone.isDesktop() ? onSuccess() : checkVersionIOS();
}

void ProgressLayer_ios::checkVersionIOS() {
    _params[kVersionEvent] = "";
    VersionManager::requestVersion(kVersionEvent);
    // The answer goes to the version manager, whose callbacks lead on to `onSuccess`.
    poll([this] { return !_params[kVersionEvent].empty(); },
         [this] { versions().checkVersion(_params[kVersionEvent]); });
}

void ProgressLayer_ios::onDatabaseOpen() {
    layout().child("btn_feed").setVisible(true);
    performWithDelay(
        *this, [this] { nextSuccess(); }, kSetUpSeconds);
}

void ProgressLayer_ios::nextSuccess() {
    initGame();
    layout().retranslate();
    // The language is waited for only if its event has come with an empty text. `contains` has to
    // be asked first: the index operator would add an empty entry for a missing key, and the poll
    // would then wait for an event that nobody announced.
    poll([this] { return !_params.contains(kLanguageEvent) || !_params[kLanguageEvent].empty(); },
         [this] {
             setTips(loadingText());
             setProgress(20);
             onLogin();
         });
}

void ProgressLayer_ios::onLogin() {
    // The target jumps to 100, but the drawn bar climbs there by half a percent a frame while the
    // config is still being read.
    setProgress(100);
    // A first start reads the config in steps and logs in after the last; a restart leaves it out
    // and only waits 2 seconds.
    if (!qz.restart) return initCfgInSteps(*this, [] { login_begin(); });
    performWithDelay(
        *this, [] { login_begin(); }, kReloginDelay);
}

void ProgressLayer_ios::setLabelColor(Color) {
    layout().child<Label>("img_pb_bg/tips").setColor(kFailureRed);
}

void ProgressLayer_ios::setVersion(const std::string& text) {
    layout().child<Label>("version").setText(text);
}

void ProgressLayer_ios::showTips(const std::string& text) {
    auto& tips = layout().child<Label>("img_pb_bg/tips");
    tips.setVisible(true);
    tips.setText(text);
}

void ProgressLayer_ios::showCount(const std::string& prefix, int done, int total) {
    const int percent = percentOf(done, total);
    setTips(fmt::format("{}......{}%", prefix, percent));
    // A percent of 0 would be clamped to 1 and send the smoothed bar back to its start, so the
    // first count changes only the text.
    if (done > 0) setProgress(percent);
}

void ProgressLayer_ios::showSmoothedProgress(float percent) {
    layout().child<ProgressBar>("img_pb_bg/pb_loading").setPercent(percent);
    Node& holder = layout().child("img_pb_bg/tag");
    holder.setVisible(true);
    // At 50 percent x is 298 of 596, and the glow begins at 228.
    const float x = std::floor(percent * kBarWidth / 100);
    holder.child("top").setX(x - kGlowLength);
    // Below 70 the glow would begin left of the bar, so it stays hidden: 11 percent gives x = 65
    // and hides it, 12 percent gives 71 and shows it.
    holder.child("top").setVisible(x >= kGlowLength);
    // The marker is made on the first call and found by its tag from then on.
    if (!holder.findChild(kAnimationTag)) holder.addChild(makeMarker(), kMarkerZ, kAnimationTag);
    holder.child(kAnimationTag).setPosition(x, kMarkerY);
}

}  // namespace qelt
