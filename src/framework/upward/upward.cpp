// The ways to the higher layers' objects, which `dd` holds.
#include "framework/kept_by.h"
#include "framework/upward/building_menu.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/hud.h"
#include "framework/upward/hud_alerts.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/hud_layers.h"
#include "framework/upward/loading_layer.h"
#include "framework/upward/scene_switch.h"
#include "framework/upward/toasts.h"
#include "framework/upward/tutorial.h"
#include "state/dd.h"

namespace qelt {

Hud& hud() {
    if (!dd.mainUI) throw Error("there is no HUD");
    return *dd.mainUI;
}

Hud* sceneHud() {
    // The test for a current layer is needed beside the other one: with no layer `isCurrentScene`
    // is false for every kind, so "not loading" alone would let that case through. The result is
    // also null while `dd.mainUI` is empty.
    return dd.currentLayer && !isCurrentScene(SceneKind::Loading) ? dd.mainUI.get() : nullptr;
}

Toasts& toasts() {
    return hud();
}

Toasts* sceneToasts() {
    return sceneHud();
}

Dialogs& dialogs() {
    return hud();
}

Dialogs* sceneDialogs() {
    return sceneHud();
}

HudBars& hudBars() {
    return hud();
}

HudBars* sceneHudBars() {
    return sceneHud();
}

HudLayers& hudLayers() {
    return hud();
}

HudLayers* sceneHudLayers() {
    return sceneHud();
}

HudAlerts& hudAlerts() {
    return hud();
}

BuildingMenuHost& buildingMenuHost() {
    return hud();
}

namespace {

// Empty stays empty: a box without an answer only closes.
template <class Callback>
Callback kept(Node& owner, Callback callback) {
    // `Callback(...)` is spelled out so that both branches have one type, to which `nullptr`
    // converts as an empty function.
    return callback ? Callback(keptBy(owner, std::move(callback))) : nullptr;
}

}  // namespace

// The box comes by value, so its callback can be swapped for the one tied to `owner` and
// everything else moves on unchanged. The four methods below follow the same pattern.
void Dialogs::onShowSure(Node& owner, Sure box) {
    box.onConfirm = kept(owner, std::move(box.onConfirm));
    showSure(std::move(box));
}

void Dialogs::onShowBuyRes(Node& owner, QueueType job, int id, std::int64_t amount, std::function<void()> onPaid) {
    showBuyRes(job, id, amount, kept(owner, std::move(onPaid)));
}

void Dialogs::onShowMulTools(Node& owner, ItemPick pick) {
    pick.onPick = kept(owner, std::move(pick.onPick));
    showMulTools(std::move(pick));
}

void Dialogs::onShowSureUseTools(Node& owner, const std::string& title, int item, int count,
                                 std::function<void()> onConfirm) {
    showSureUseTools(title, item, count, kept(owner, std::move(onConfirm)));
}

void Dialogs::showPeek(Node& owner, const PeekCard& card, std::function<void()> onScout) {
    showPeekCard(card, kept(owner, std::move(onScout)));
}

void tip(std::string_view source, TipStyle style) {
    // Three arguments match only the overload with parameters, so this does not call itself.
    tip(source, {}, style);
}

void tip(std::string_view source, const TextParams& params, TipStyle style) {
    // The text is looked up only once there is a HUD to show it, so a tip under the loading scene
    // costs no translation.
    if (Toasts* shown = sceneToasts()) shown->onShowTips(langString(source, params), style);
}

void tipText(const std::string& text, TipStyle style) {
    if (Toasts* shown = sceneToasts()) shown->onShowTips(text, style);
}

void tipCode(Code code, TipStyle style) {
    tipText(errorCode(code), style);
}

bool refuse(Code code) {
    if (code.ok()) return false;
    // Without a HUD the player sees nothing, but the result is still true, so the caller stops on
    // a refused code either way.
    if (Toasts* shown = sceneToasts()) shown->onShowCodeTips(code);
    return true;
}

void offerTopUp() {
    // Goes through `toasts()`, so a HUD must exist: this throws without one, where `refuse` stays
    // silent.
    toasts().onShowCodeTips(Code::kNotEnoughGold);
}

bool isCurrentScene(SceneKind kind) {
    return dd.currentLayer && dd.currentLayer->kind() == kind;
}

BuildingMenu* buildingMenu() {
    return dd.currentLayer ? dd.currentLayer->_pop.get() : nullptr;
}

void setProgress(int percent, const std::string& tips) {
    if (!dd.loadingLayer) return;
    dd.loadingLayer->setProgress(percent);
    dd.loadingLayer->setTips(tips);
}

SceneSwitch& scenes() {
    // The new object's builders are all empty functions until someone assigns them, so test a
    // builder before calling it.
    if (!dd.scenes) dd.scenes = std::make_shared<SceneSwitch>();
    return *dd.scenes;
}

namespace {

std::function<std::shared_ptr<Tutorial>()>& tutorialMaker() {
    // A static inside the function is constructed at the first call, so `installTutorial` works
    // even from another file's static initialiser, whatever order those run in.
    static std::function<std::shared_ptr<Tutorial>()> make;
    return make;
}

}  // namespace

void installTutorial(std::function<std::shared_ptr<Tutorial>()> make) {
    tutorialMaker() = std::move(make);
}

Tutorial& tutorial() {
    // The maker runs only while the slot is empty. Installing another maker later leaves an
    // existing tutorial in place, and the new one counts only after `dd.guide` has been cleared.
    // The maker must not return null, as its result is dereferenced at once.
    if (!dd.guide) {
        if (!tutorialMaker()) throw Error("the game has installed no tutorial");
        dd.guide = tutorialMaker()();
    }
    return *dd.guide;
}

}  // namespace qelt
