// The popup manager's effects with their hooks, and the ways a screen closes.
#include "engine/base/signal.h"
#include "engine/gfx/pictures.h"
#include "framework/layouts.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/upward/building_menu.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/tutorial.h"
#include "state/dd.h"
#include "state/log.h"
#include "state/qz.h"

namespace qelt {
namespace {

// `onCloseEffect` puts this tag on a registered screen outside level 2 once its `onEnd` has run,
// and `putAway` then replaces it with `kClosedTag`.
constexpr Tag kClosingTag = 9999;
constexpr Tag kClosedTag = 0;
// Tags of actions.
constexpr Tag kShowMotion = 0x5401;
constexpr Tag kCloseMotion = 0x5402;

void tellTutorial(Handle<Node> view) {
    tutorial().viewShown(std::move(view));
}

// On iOS the menu lets go of its screen first, since that screen is about to be freed.
void endHostingOnIos() {
    if (BuildingMenu* menu = buildingMenu(); menu && qz.phone.isIos()) menu->endHosting();
}

// Built on first use, so a listener can connect before this file's other globals would be ready.
Signal<const Screen&>& openings() {
    static Signal<const Screen&> signal;
    return signal;
}

}  // namespace

Subscription listenToOpenings(std::function<void(const Screen&)> listener) {
    return openings().connect(std::move(listener));
}

void PopupManager::showPopEffect(Effect effect, Node& widget, ShowOptions options) {
    auto* screen = dynamic_cast<Screen*>(&widget);
    if (screen) {
        // A panel without a key has no row to open it, so its opening begins here. An open one is
        // left alone, as beginning again would count a second opening.
        const bool registered = !screen->key().name.empty();
        if (!registered && !screen->isOpen()) screen->beginOpening();
        bool allowed = options.skipBefore;
        if (!allowed) guarded([&] { allowed = screen->onBefore(); });
        // `allowed` stays false when `onBefore` throws, and the hook may also have closed the
        // screen. Either way the listeners hear nothing and no motion starts.
        if (!allowed || !screen->isOpen()) return platform_showWaiting(false);
        openings().emit(*screen);
    }
    if (qz.phone.isIos()) pictures().purgeUnused();
    if (Row* row = getWidgetJson(widget)) row->state = ShowState::Opening;

    // The last step of a close motion calls `endClosing`, which would put away the screen that is
    // being shown again.
    widget.stopActionByTag(kCloseMotion);
    widget.setVisible(true);
    const std::optional<Action> motion = prepareShowMotion(effect, widget);
    if (!motion) return endShowing(widget, options.newbie);

    widget.stopActionByTag(kShowMotion);
    // `options` is captured by copy, since the motion ends after this call has returned.
    const auto end = [options](Node& shown) { pop.endShowing(shown, options.newbie); };
    widget.run(act::sequence(*motion, act::call(end)), kShowMotion);
}

void PopupManager::endShowing(Node& widget, bool newbie) {
    Row* row = getWidgetJson(widget);
    if (row) row->state = ShowState::Shown;
    const bool isTop = row && row->level == Level::Top;

    auto* screen = dynamic_cast<Screen*>(&widget);
    if (screen && screen->runOnStart()) {
        if (isTop && dd.mainUI) hudBars().canTouchSelectBtns();
        if (screen->isOpen() && !screen->panelName().empty()) tellTutorial(widget);
    } else if (newbie) {
        tellTutorial(widget);
    }
    // `onStart` may have raised another level-3 screen. Then `_toper` is no longer this widget,
    // which must not close its successor.
    if (isTop && _toper.get() == &widget) closeOtherNow(Level::Top, &widget);
    platform_showWaiting(false);
}

// The hook runs first, then the motion, then `endClosing`. The row counts as open until that last
// step, so a screen in its close motion can still be reopened by `showPopEffect`.
void PopupManager::onCloseEffect(Effect effect, Node& widget) {
    stopEffects(widget);
    if (auto* screen = dynamic_cast<Screen*>(&widget)) {
        if (effect == Effect::None) widget.setVisible(false);
        screen->runOnEnd(false, keepsWidget(getWidgetJson(widget)));
        if (screen->isOpen()) return;  // its `onEnd` has opened it again
    }
    std::optional<Action> motion = closeMotion(effect, widget);
    if (const Row* row = getWidgetJson(widget)) {
        // `onEnd` may have closed the row through `closeNow`, which has put it away already.
        if (!row->open) return;
        if (row->level != Level::Child) widget.setTag(kClosingTag);
        // Level 3 has no close motion, whatever its effect: it goes on to `endClosing` within this
        // call.
        if (row->level == Level::Top) motion.reset();
    }
    if (!motion) return endClosing(widget);
    widget.run(act::sequence(*motion, act::call([](Node& closed) { pop.endClosing(closed); })), kCloseMotion);
}

bool PopupManager::isCloseEffectRunning(const Node& widget) {
    return widget.hasActionWithTag(kCloseMotion);
}

void PopupManager::endClosing(Node& widget) {
    Row* row = getWidgetJson(widget);
    if (!row) {
        widget.setVisible(false);
        tutorial().GuideCheck();
        return;
    }
    // The row must be marked closed before `releaseImages` asks whether a screen is still open.
    putAway(*row);
    tellTutorial(nullptr);
    releaseImages(*row);
}

// The end of a show effect would have taken the indicator down.
void PopupManager::stopEffects(Node& widget) {
    if (widget.hasActionWithTag(kShowMotion)) platform_showWaiting(false);
    widget.stopActionByTag(kShowMotion);
    widget.stopActionByTag(kCloseMotion);
}

void PopupManager::closeNow(Node& widget) {
    if (Row* row = getWidgetJson(widget)) return closeRowNow(*row, false);
    widget.setVisible(false);
}

void PopupManager::closeOtherNow(Level level, const Node* except) {
    if (level == Level::Building) endHostingOnIos();
    // When `except` is null no row is spared as the new top, so the raised level-3 screen closes
    // with the rest.
    for (auto& [name, row] : _rows) {
        // A level-3 screen that an `onEnd` opens in passing is the new top, and stays.
        const bool isNewTop = except && row.widget.get() == _toper.get();
        if (row.level == level && row.widget.get() != except && !isNewTop) closeRowNow(row, true);
    }
}

void PopupManager::CloseAll() {
    endHostingOnIos();
    // An `onEnd` may open a screen that this pass has already been by.
    constexpr int kMaxPasses = 4;
    // Rows are visited by name. If the `onEnd` of "b" opens "a", pass 0 leaves "a" open and pass 1
    // closes it. The limit ends the loop when two screens keep opening each other.
    for (int pass = 0; pass < kMaxPasses && showCount() > 0; ++pass) {
        for (auto& [name, row] : _rows) closeRowNow(row, false);
    }
}

void PopupManager::closeRowNow(Row& row, bool replaced) {
    if (!row.open) return;
    cclog("closing {} at once", row.key.name);
    // This reference keeps the screen alive through its hook, even if the hook makes the row drop
    // its widget.
    const Ref<Screen> screen = row.widget;
    stopEffects(*screen);
    row.state = ShowState::Closed;
    // Cleared before the hook, so that a close of the same row from inside `onEnd` returns at the
    // first line.
    row.open = false;
    screen->runOnEnd(replaced, keepsWidget(&row));
    if (screen->isOpen() || row.widget != screen) return;  // its `onEnd` has opened it again
    putAway(row);
    releaseImages(row);
}

void PopupManager::putAway(Row& row) {
    row.state = ShowState::Closed;
    row.open = false;
    row.widget->setVisible(false);
    row.widget->setTag(kClosedTag);
    if (freeModeOf(row) != FreeMode::FreeWidget) return;
    row.recorded = false;
    // The row forgets the widget before the node leaves its parent, while the temporary reference
    // holds the node until the call is over.
    std::exchange(row.widget, nullptr)->removeFromParent();
}

// Widgets hold the textures that they draw, so dropping a sheet never spoils a screen that is kept.
void PopupManager::releaseImages(const Row& row) {
    const FreeMode mode = freeModeOf(row);
    if (mode == FreeMode::FreeWidget) return;
    // Sheets gather here over several closes. If "x" closes while another screen is open, its
    // sheet waits; a later close with nothing open drops "x" along with its own, unless that row
    // keeps its images.
    if (!row.sheet.empty()) needclear.insert(row.sheet);
    const bool keepsImages = mode == FreeMode::Keep && !qz.savesMemory();
    if (keepsImages || showCount() > 0) return;
    for (const std::string& sheet : std::exchange(needclear, {})) pictures().removeSheet(sheetPath(sheet));
    pictures().purgeUnused();
}

}  // namespace qelt
