// The popup manager's registry, its openings and its queries. Effects and closing are in popups_effects.cpp.
#include "framework/popups.h"

#include "engine/base/diagnostics.h"

#include <algorithm>
#include <utility>

#include "engine/gfx/pictures.h"
#include "engine/ui/layout.h"
#include "framework/layouts.h"
#include "framework/platform.h"
#include "framework/upward/building_menu.h"
#include "framework/upward/hud_layers.h"
#include "state/dd.h"
#include "state/log.h"
#include "state/qz.h"

namespace qelt {
namespace {

// Shared by all rows outside the child level that name no tag; equal tags are told apart by their
// order in the container.
constexpr int kDefaultTag = 10001;
constexpr int kFirstChildTag = 20001;
// Taken off a child's tag to get its z-order, and added to the tag of the screen on top of a HUD
// level.
constexpr int kTagToZ = 10000;
constexpr int kHostedZ = 4;
// Below every screen that has been opened, since prebuilt ones wait in the same layers.
constexpr int kPrebuiltZ = -1;

// Everywhere but on iOS the layouts are read during the login.
bool preloadsLayouts() {
    return !qz.phone.isIos();
}

bool isOnHud(Level level) {
    return level == Level::Top || level == Level::Stacked;
}

// Null when there is no HUD, and for the building level also when no building menu is there.
// Callers take that as "can't open or close now".
Node* containerOf(Level level) {
    HudLayers* current = sceneHudLayers();
    if (!current) return nullptr;
    switch (level) {
        case Level::Building: return buildingMenu() ? &buildingMenu()->node() : nullptr;
        case Level::Child: return &current->layer(HudLayers::Layer::Pop2);
        case Level::Top: return &current->layer(HudLayers::Layer::Pop3);
        case Level::Stacked: return &current->layer(HudLayers::Layer::Pop4);
    }
    return nullptr;
}

// A first child with tag 20001 gets 10001, while a HUD screen starts at its tag and is raised
// later by `topSender`.
int zOrderOf(const ScreenRow& row) {
    if (row.level == Level::Building) return kHostedZ;
    return row.level == Level::Child ? row.tag - kTagToZ : row.tag;
}

}  // namespace

PopupManager pop;

// Fills in what the settings leave out: the layout takes the screen's name, and children without a
// tag are numbered 20001, 20002 and so on in order of registration.
void PopupManager::addRow(ScreenName key, ScreenRow settings, Make make, Show show) {
    if (isRegistered(key)) throw Error("the screen \"{}\" is registered twice", key.name);
    if (settings.layout.empty()) settings.layout = key.name;
    if (settings.tag == 0) settings.tag = settings.level == Level::Child ? kFirstChildTag + _childRows++ : kDefaultTag;

    // `_recordedRows` keeps pointers to these rows, so a row must neither move nor be erased while
    // it is listed there.
    Row& row = _rows[key.name];
    static_cast<ScreenRow&>(row) = std::move(settings);
    row.key = key;
    row.make = make;
    row.show = std::move(show);
}

std::vector<ScreenName> PopupManager::keys() const {
    std::vector<ScreenName> keys;
    for (const auto& [name, row] : _rows) keys.push_back(row.key);
    return keys;
}

std::string PopupManager::layoutOf(ScreenName key) const {
    const auto found = _rows.find(key.name);
    return found == _rows.end() ? "" : found->second.layout;
}

PopupManager::Row* PopupManager::findRow(ScreenName key) {
    const auto found = _rows.find(key.name);
    return found == _rows.end() ? nullptr : &found->second;
}

// Finds the row that owns a node. A screen that its row has since replaced or let go gives null,
// even though its key still matches.
PopupManager::Row* PopupManager::getWidgetJson(const Node& widget) {
    const auto* screen = dynamic_cast<const Screen*>(&widget);
    Row* row = screen ? findRow(screen->key()) : nullptr;
    return row && row->widget.get() == screen ? row : nullptr;
}

// A prebuilt screen that was never opened is not recorded and so doesn't count as existing here.
Screen* PopupManager::widgetOf(ScreenName key) const {
    const auto found = _rows.find(key.name);
    return found != _rows.end() && found->second.recorded ? found->second.widget.get() : nullptr;
}

// Unless the row says otherwise, iOS frees a closed screen and the other platforms keep it for the
// next opening.
FreeMode PopupManager::freeModeOf(const Row& row) {
    return row.freeMode.value_or(qz.phone.isIos() ? FreeMode::FreeWidget : FreeMode::Keep);
}

// An inner panel goes with its screen, whose row on iOS frees it.
bool PopupManager::keepsWidget(const Row* row) {
    return row ? freeModeOf(*row) != FreeMode::FreeWidget : !qz.phone.isIos();
}

// Checks everything that can be refused cheaply before it touches the screen. False means that
// nothing was opened, whether for a missing row, a missing container or a refusal by the show
// function.
bool PopupManager::open(ScreenName key, Node* givenParent, const void* args) {
    if (!dd.currentLayer) return false;
    Row* row = findRow(key);
    if (!row) {
        cclog("未注册的面板 {}", key.name);
        diagnose("no screen is registered as {}", key.name);
        return false;
    }
    platform_clearAllInputText();

    // A child needs a parent from its caller, and a screen of any other level must not be given
    // one.
    if ((row->level == Level::Child) != (givenParent != nullptr)) return false;
    Node* parent = givenParent ? givenParent : containerOf(row->level);
    if (!parent) return false;
    // On iOS a screen that is already open is not opened again; elsewhere its show function runs
    // once more on the same widget.
    if (qz.phone.isIos() && !givenParent && row->widget && row->open) return false;

    if (preloadsLayouts() || qz.savesMemory()) platform_showWaiting(true, false);
    bool opened = false;
    // `opened` stays false when `openRow` throws, so a failure takes the waiting sign down just as
    // a refusal does.
    guarded([&] { opened = openRow(*row, *parent, args); });
    if (!opened) platform_showWaiting(false);
    return opened;
}

bool PopupManager::openRow(Row& row, Node& parent, const void* args) {
    loadImages(row);
    if (!row.widget) build(row, parent);
    // Holds the screen through the whole opening: the show function can make the row let go of its
    // widget.
    const Ref<Screen> screen = row.widget;
    // A kept screen may still run actions from its last showing, which must not carry on into this
    // one.
    screen->stopAllActions();
    // Attached before its show function, which may want to know the room that it has.
    if (screen->parent() != &parent.content()) {
        screen->detach();
        parent.addChild(screen, zOrderOf(row));
    }
    // `exchange` gives the old value, so reopening doesn't list the row twice. It comes before the
    // show function, which can thus already find its screen through `widgetOf`.
    if (!std::exchange(row.recorded, true)) _recordedRows.push_back(&row);
    initJsonText(row);
    if (!runShowFunction(row, *screen, args)) return false;

    row.open = true;
    screen->setTag(row.tag);
    if (isOnHud(row.level)) topSender(row.level, *screen);
    showPopEffect(row.effect, *screen);
    return true;
}

// Adds the sheet if it isn't there. When memory is being saved, and not on iOS, a sheet outside
// the child level is first dropped and read anew, unless the row's state is `Closed`.
void PopupManager::loadImages(const Row& row) {
    if (row.sheet.empty()) return;
    const std::string sheet = sheetPath(row.sheet);
    const bool reloads = qz.savesMemory() && row.level != Level::Child && row.state != ShowState::Closed;
    if (reloads && preloadsLayouts()) pictures().removeSheet(sheet);
    if (!pictures().hasSheet(sheet)) pictures().addSheet(sheet);
}

// The row gets its widget only after `onCreate` has succeeded. A failure takes the half-built
// screen off its parent and is thrown on, which leaves the row empty so that the next opening
// builds afresh.
void PopupManager::build(Row& row, Node& parent) {
    const Ref<Screen> screen = row.make();
    screen->_key = row.key;
    screen->setName(std::string(row.key.name));
    if (screen->panelName().empty()) screen->setPanelName(std::string(row.key.name));
    parent.addChild(screen, zOrderOf(row));
    try {
        loadLayoutInto(*screen, row.layout);
        // Hidden until it is shown, so that prebuilding doesn't flash it on the screen.
        screen->setVisible(false);
        wireWaysBack(*screen);
        screen->onCreate();
    } catch (const std::exception&) {
        cclog("未初始化的面板:{}", row.key.name);
        screen->removeFromParent();
        throw;
    }
    row.widget = screen;
    row.lang = qz.lang;
}

// A kept screen still has its texts in the language of its last opening. The row's language is
// brought up to date in the same step, so the texts are redone once per change.
void PopupManager::initJsonText(Row& row) {
    if (std::exchange(row.lang, qz.lang) != qz.lang) row.widget->retranslate();
}

// A screen that refuses, throws or closes itself is left closed, with nothing registered.
bool PopupManager::runShowFunction(Row& row, Screen& screen, const void* args) {
    // Read before `endOpening`, because a screen that is shown again while open still owes the end
    // of its earlier opening should this one fail.
    const bool wasOpen = screen.isOpen();
    screen.endOpening();
    screen.beginOpening();
    if (row.backKey.value_or(isOnHud(row.level))) screen.catchBackKey();

    bool accepted = false;
    guarded([&] { accepted = row.show(screen, args); });
    // Accepting is not enough, as the show function may have closed the screen again before it
    // returned true.
    if (accepted && screen.isOpen()) return true;

    if (wasOpen) screen.runOnEnd(false, keepsWidget(&row));
    screen.endOpening();
    // The show function may also have led to another widget in this row, which must not be put
    // away in place of this one.
    if (row.widget.get() == &screen) putAway(row);
    return false;
}

// True means that the request could be handled, even if the screen wasn't open; false, that it is
// unknown or its container is missing.
bool PopupManager::onClosePopDialog(ScreenName key) {
    Row* row = findRow(key);
    if (!row || !containerOf(row->level)) return false;
    platform_clearAllInputText();
    if (const Ref<Screen> screen = row->widget; screen && screen->isOpen()) {
        // Set before the effect starts, so that a state set by the effect itself is not
        // overwritten.
        row->state = ShowState::Closing;
        onCloseEffect(row->effect, *screen);
    }
    return true;
}

// Lifts one screen above its level. With the default tag 10001 it gets z-order 20001, while the
// former top falls back to 10001.
void PopupManager::topSender(Level level, Node& widget) {
    // Only the former top moves down, so that screens with equal tags stay in opening order.
    for (auto& [name, row] : _rows) {
        if (row.level != level || !row.recorded || row.widget.get() == &widget) continue;
        if (row.widget->zOrder() != row.tag) row.widget->setZOrder(row.tag);
    }
    if (const Row* row = getWidgetJson(widget)) widget.setZOrder(kTagToZ + row->tag);
    if (level == Level::Top) _toper = widget;
}

bool PopupManager::isShowing(ScreenName key) const {
    const Screen* screen = widgetOf(key);
    return screen && screen->isVisible();
}

// As `isShowing` for each row of the level, but with the row at hand instead of a look-up by its name: the city
// asks this of several levels every second.
bool PopupManager::isLevelShowing(Level level) const {
    return isAnyLevelShowing({level});
}

// Walks the recorded rows alone, so the cost grows with the screens opened so far and not with all
// that are registered.
bool PopupManager::isAnyLevelShowing(std::initializer_list<Level> levels) const {
    return std::ranges::any_of(_recordedRows, [&](const Row* row) {
        return std::ranges::find(levels, row->level) != levels.end() && row->widget && row->widget->isVisible();
    });
}

// Counts rows marked open, whereas `isShowing` and the level queries go by visibility.
int PopupManager::showCount() const {
    return int(std::count_if(_rows.begin(), _rows.end(), [](const auto& entry) { return entry.second.open; }));
}

// An unregistered screen answers `Never`, like one that was never opened.
ShowState PopupManager::showState(ScreenName key) const {
    const auto found = _rows.find(key.name);
    return found == _rows.end() ? ShowState::Never : found->second.state;
}

void PopupManager::initPublicPop() {
    if (!preloadsLayouts()) return;
    for (const auto& [name, row] : _rows) addAsyncJson(row.layout);
}

// Every row that is preloaded at all is of the city's kind too, and a layout is queued only once.
void PopupManager::initInnerCityPop() {
    initPublicPop();
}

// Compares with the layouts still waiting only; once `addAsyncJsonStart` has emptied the queue,
// the same name can be queued again.
void PopupManager::addAsyncJson(const std::string& layout) {
    if (std::find(_queuedLayouts.begin(), _queuedLayouts.end(), layout) == _queuedLayouts.end()) {
        _queuedLayouts.push_back(layout);
    }
}

int PopupManager::addAsyncJsonStart() {
    // Must be taken before the queue is emptied on the next line. Three rows that share two
    // layouts give 2.
    const int count = int(_queuedLayouts.size());
    _layoutLoads.add(preloadLayouts(std::exchange(_queuedLayouts, {})));
    return count;
}

// Builds marked screens ahead of their first opening. They are not recorded, so the queries pass
// them over; `openRow` later finds them already in their layer and `topSender` lifts them from the
// bottom.
void PopupManager::initAllDialog() {
    if (qz.savesMemory() || !dd.mainUI) return;
    for (auto& entry : _rows) {
        Row& row = entry.second;
        if (!row.prebuilt || !isOnHud(row.level) || row.widget) continue;
        const Millis start = gameClock().tick();
        // Guarded one by one, so that a screen that fails to build doesn't keep the rest from
        // being built.
        guarded([&] {
            loadImages(row);
            build(row, hudLayers().layer(row.level == Level::Top ? HudLayers::Layer::Pop3 : HudLayers::Layer::Pop4));
            row.widget->setZOrder(kPrebuiltZ);
            row.widget->setTag(kNoTag);
        });
        cclog("built {} in {} ms", row.key.name, gameClock().tick() - start);
    }
}

// Claims the back key again for open screens, the top level before the stacked one, by the same
// rule as when they were opened.
void PopupManager::reclaimBackKeys() {
    for (const Level level : {Level::Top, Level::Stacked}) {
        const Node* container = containerOf(level);
        if (!container) continue;
        // Iterates over a copy that holds its own references, so a change to the container's
        // children can't upset the loop.
        for (const Ref<Node>& child : std::vector(container->children())) {
            Row* row = getWidgetJson(*child);
            auto* screen = dynamic_cast<Screen*>(child.get());
            if (row && screen && row->open && screen->isOpen() && row->backKey.value_or(isOnHud(row->level))) {
                screen->catchBackKey();
            }
        }
    }
}

// Drops all screens but keeps their registrations, so each can be built again later. Pending
// layout loads go first.
void PopupManager::forgetScreens() {
    _layoutLoads.clear();
    _queuedLayouts.clear();
    for (auto& [name, row] : _rows) {
        // The row is emptied before the screen is taken down, so code that runs during that can no
        // longer reach the screen through its row.
        if (const Ref<Screen> screen = std::exchange(row.widget, nullptr)) {
            screen->endOpening();
            screen->removeFromParent();
            row.state = ShowState::Closed;
        }
        row.recorded = false;
        row.open = false;
    }
    _recordedRows.clear();
}

}  // namespace qelt
