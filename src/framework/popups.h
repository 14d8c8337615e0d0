// The popup manager `pop`: it opens, stacks and closes screens by key. See docs/screens.md.
//
//     pop.onShowPopDialog(screen::reward, {.gifts = gifts});
//     if (auto* help = pop.getShowing<UnionHelpView>(screen::unionHelp)) help->noticeMyView();
//
// Every operation may be called from inside any hook of any screen.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/subscription.h"
#include "framework/effects.h"
#include "framework/screen.h"

namespace qelt {

enum class Level {
    Building = 1,  // inside the building menu
    Child = 2,     // inside another screen; opened with `popDialog`
    Top = 3,       // one at a time
    Stacked = 4,   // over a screen that must stay
};

enum class FreeMode {
    ReleaseImages = 0,  // the widget stays
    FreeWidget = 1,
    Keep = 2,  // the images stay too, at the higher memory setting
};

enum class ShowState { Never, Opening, Shown, Closing, Closed };

// What the registry knows of a screen.
struct ScreenRow {
    std::string layout = {};  // its name; the key when empty
    Level level = Level::Stacked;
    Effect effect = Effect::None;
    int tag = 0;                                      // 0: 10001, or at level 2 the next from 20001
    std::string sheet = {};                           // "images/ui/<sheet>.plist"
    std::optional<bool> backKey = std::nullopt;       // unset: at levels 3 and 4
    std::optional<FreeMode> freeMode = std::nullopt;  // unset: `FreeWidget` on iOS, else `Keep`
    bool prebuilt = false;                            // slow to build, so built at city entry when memory allows
};

struct ShowOptions {
    bool skipBefore = false;  // leaves out `onBefore`
    bool newbie = false;      // tells the tutorial even when the panel has no `onStart`
};

class PopupManager {
public:
    // Not copied, since it keeps pointers to its own rows.
    PopupManager() = default;
    PopupManager(const PopupManager&) = delete;
    PopupManager& operator=(const PopupManager&) = delete;
    PopupManager(PopupManager&&) = default;
    PopupManager& operator=(PopupManager&&) = default;

    // Registers a screen with its show function, which takes the key's arguments or none, and may return false to
    // refuse: `pop.add(screen::reward, &RewardLayer::onShowReward, {.effect = Effect::Fade})`.
    template <class Args, class Class, class Function>
    void add(ScreenKey<Args> key, Function Class::*show, ScreenRow row = {}) {
        const auto make = []() -> Ref<Screen> { return makeNode<Class>(); };
        addRow(key, std::move(row), make, [show](Screen& screen, [[maybe_unused]] const void* args) {
            if constexpr (std::is_invocable_v<decltype(show), Class&>) {
                return accepts(static_cast<Class&>(screen), show);
            } else {
                return accepts(static_cast<Class&>(screen), show, *static_cast<const Args*>(args));
            }
        });
    }
    bool isRegistered(ScreenName key) const { return _rows.contains(key.name); }
    // The name of the layout that a registered screen loads; empty for a key without a row.
    std::string layoutOf(ScreenName key) const;
    // Every registered screen, in the order of their names.
    std::vector<ScreenName> keys() const;

    // Opens a screen of level 1, 3 or 4; false when it is refused. A key without a row opens nothing, with a
    // diagnostic.
    template <class Args>
    bool onShowPopDialog(ScreenKey<Args> key, const std::type_identity_t<Args>& args) {
        return open(key, nullptr, &args);
    }
    bool onShowPopDialog(ScreenKey<> key) { return onShowPopDialog(key, {}); }
    // Opens a screen of level 2 inside `parent`.
    template <class Args>
    bool popDialog(ScreenKey<Args> key, Node& parent, const std::type_identity_t<Args>& args) {
        return open(key, &parent, &args);
    }
    bool popDialog(ScreenKey<> key, Node& parent) { return popDialog(key, parent, {}); }

    // With the row's effect.
    bool onClosePopDialog(ScreenName key);
    // A widget that is no registered screen is only hidden.
    void closeNow(Node& widget);
    void closeOtherNow(Level level, const Node* except = nullptr);
    void CloseAll();
    void topSender(Level level, Node& widget);

    // The screen while it exists, open or not; as `View`, which is its class or an interface of it.
    template <class View = Screen>
    View* getDialog(ScreenName key) const {
        return dynamic_cast<View*>(widgetOf(key));
    }
    template <class View = Screen>
    View* getShowing(ScreenName key) const {
        return isShowing(key) ? getDialog<View>(key) : nullptr;
    }
    bool isShowing(ScreenName key) const;
    bool isLevelShowing(Level level) const;
    bool isAnyLevelShowing(std::initializer_list<Level> levels) const;  // in one pass over the rows
    int showCount() const;
    ShowState showState(ScreenName key) const;

    // These run on any node; a `Screen` gets its hooks called as well. Each ends an effect that it contradicts.
    void showPopEffect(Effect effect, Node& widget, ShowOptions options = {});
    void onCloseEffect(Effect effect, Node& widget);
    static bool isCloseEffectRunning(const Node& widget);

    // The login queues the layouts, which the loading layer then starts; the city entry builds the slow screens.
    void initPublicPop();
    void initInnerCityPop();
    void initAllDialog();
    void addAsyncJson(const std::string& layout);
    // Returns the number of loads. Each raises the core event "json_async" when it is done.
    int addAsyncJsonStart();

    // Gives the back key again to the open screens of the HUD, oldest first, after a change of scene that kept them
    // has emptied its stack.
    void reclaimBackKeys();

    // For the in-game restart: drops every screen without running its hooks. The rows stay.
    void forgetScreens();

private:
    using Make = Ref<Screen> (*)();
    using Show = std::function<bool(Screen&, const void* args)>;

    struct Row : ScreenRow {
        ScreenName key;
        Make make = nullptr;
        Show show;

        Ref<Screen> widget;
        bool recorded = false;  // false while the widget is only pre-built
        int lang = 0;           // of the widget's texts
        ShowState state = ShowState::Never;
        bool open = false;
    };

    template <class Class, class Member, class... Args>
    static bool accepts(Class& screen, Member show, const Args&... args) {
        if constexpr (std::is_void_v<decltype((screen.*show)(args...))>) {
            (screen.*show)(args...);
            return true;
        } else {
            return (screen.*show)(args...);
        }
    }

    void addRow(ScreenName key, ScreenRow settings, Make make, Show show);
    Row* findRow(ScreenName key);
    Row* getWidgetJson(const Node& widget);
    Screen* widgetOf(ScreenName key) const;
    static FreeMode freeModeOf(const Row& row);
    // Whether a closed screen stays built, so that it must let go of its pictures; null for an inner panel.
    static bool keepsWidget(const Row* row);

    bool open(ScreenName key, Node* givenParent, const void* args);
    bool openRow(Row& row, Node& parent, const void* args);
    static void loadImages(const Row& row);
    static void build(Row& row, Node& parent);
    static void initJsonText(Row& row);
    static bool runShowFunction(Row& row, Screen& screen, const void* args);

    void endShowing(Node& widget, bool newbie);
    void endClosing(Node& widget);
    void closeRowNow(Row& row, bool replaced);
    static void stopEffects(Node& widget);
    static void putAway(Row& row);
    void releaseImages(const Row& row);

    std::map<std::string_view, Row> _rows;
    // Those of `_rows` that have been shown: the levels are asked about every second, and few rows are ever shown.
    std::vector<Row*> _recordedRows;
    Handle<Node> _toper;              // the level-3 screen raised last
    std::set<std::string> needclear;  // sheets to drop once no screen is open
    std::vector<std::string> _queuedLayouts;
    Scope _layoutLoads;
    int _childRows = 0;
};

// Assign `{}` to it to start afresh, while the director lives.
extern PopupManager pop;

// Hears each screen as it begins to show, registered or a part of the HUD, whoever opened it. The benchmarks time
// the openings by it. It outlives `pop`.
Subscription listenToOpenings(std::function<void(const Screen&)> listener);

}  // namespace qelt
