// What readers, scenes and screens may ask of the HUD: its shared dialogs, its bars and its state, besides the toasts
// that every part of it shows (`toasts.h`).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "framework/upward/toasts.h"
#include "native/numbers.h"
#include "state/enums.h"
#include "state/gift_list.h"
#include "state/lang.h"

namespace qelt {

class Node;
struct FightReport;

enum class Alarm { Help = 1, Battle = 2 };
enum class CandyOutcome { TooLate = 0, Gold = 1, SurpriseOffer = 2 };

enum class SureButtons {
    OkCancel,  // OK confirms
    Offer,     // a green button with its own label confirms; OK only closes
    OkOnly,
};

// The confirm box. Its texts are shown as they are given.
struct Sure {
    std::string title;
    std::string text;
    std::function<void()> onConfirm = nullptr;
    bool warningIcon = false;
    bool redTitle = false;
    SureButtons buttons = SureButtons::OkCancel;
    std::string offerLabel = {};
};

// The item picker. Without `onPick` the chosen item is used at once.
struct ItemPick {
    int showtype = 0;
    std::function<void(int item)> onPick = nullptr;
    bool closeAfterUse = false;
};

// The card of a player who is about to be scouted.
struct PeekCard {
    std::string name;
    std::int64_t unionid = 0;
    std::string uname;  // the alliance's name
    std::string tag;    // and its short form
    std::int64_t power = 0;
    int level = 0;
    std::string image;
};

// A world cell on its way to a chat channel.
struct SharedCell {
    enum class Kind { Empty = 0, Resource = 1, City = 2, Camp = 3 };  // other values cannot be shared

    int cid = 0;
    std::string image;
    std::string sharename;
    int sharelevel = 0;
    Kind res_type = Kind::Empty;
    int res_id = 0;
    int res_level = 0;
    std::string share_uname;  // the owner
    int level = 0;
};

struct RecommendedTask {
    int group = 0;
    int id = 0;
};

class Hud : public Toasts {
public:
    static constexpr float kTopBarHeight = 112;
    static constexpr float kBottomBarHeight = 214;

    // The full-size containers of the popup levels, and of passing effects above them.
    enum class Layer { Pop2, Pop3, Pop4, Effect };

    virtual Node& node() = 0;
    virtual Node& layer(Layer which) = 0;
    virtual Rect mapArea() = 0;      // where a scene shows its map, between the bars
    virtual Rect openMapArea() = 0;  // the part of it that no strip, task bar, queue tab or event button covers
    // The cover that blocks touches while the scene changes or the camera moves.
    virtual void showMask(bool shown) = 0;

    // Notices beside the toasts.
    virtual void showGetItem(int item) = 0;
    virtual void closeWarnings() = 0;  // the toast and the build-complete notice

    // Shared dialogs. Those that answer take their `owner`, the screen or widget that asks: the dialog outlives it,
    // and its answer does nothing once the owner has gone or the owner's screen has closed (`keptBy`).
    void onShowSure(Node& owner, Sure box);
    virtual void onShowSureEx(CandyOutcome outcome, std::int64_t gold) = 0;
    // `id` is a building, a research level or a soldier; `amount` the building's level or the number of soldiers.
    void onShowBuyRes(Node& owner, QueueType job, int id, std::int64_t amount, std::function<void()> onPaid);
    void onShowMulTools(Node& owner, ItemPick pick);
    virtual void closeMulTools() = 0;
    virtual bool isMulToolsShowing() = 0;
    // `title` is a source text.
    void onShowSureUseTools(Node& owner, const std::string& title, int item, int count,
                            std::function<void()> onConfirm);
    virtual void onShowTools() = 0;
    virtual void onShowRemove(int pos) = 0;
    virtual void showHeChengView(int recipe) = 0;
    void showPeek(Node& owner, const PeekCard& card, std::function<void()> onScout);
    virtual void showSearch() = 0;
    virtual void showShare(const SharedCell& cell) = 0;
    virtual void showShare(const FightReport& report) = 0;
    // Closes the first shared dialog on show and tells whether there was one. With `force` it hides them at once.
    virtual bool closePublic(bool force = false) = 0;

    // The building menu.
    virtual void closeBuilds() = 0;
    virtual void closeBuildsNow() = 0;

    // The bars.
    virtual void onShow(bool slideIn) = 0;  // lays the HUD out for the current scene
    virtual void unSelectBtns() = 0;
    virtual void canTouchSelectBtns() = 0;
    virtual void pulseGold() = 0;
    virtual void showTaskArrow(bool shown) = 0;
    virtual std::optional<RecommendedTask> getRecommendTaskID() = 0;

    // Red dots and alerts.
    virtual void checkTags() = 0;
    virtual void checkBattles() = 0;
    virtual void checkGuide() = 0;
    virtual void showDangrous(Alarm alarm) = 0;
    virtual void clearDangrous() = 0;

    // The chat strip. Channels are those of the chat service: 1 world, 2 alliance.
    virtual void onChating(int channel, std::optional<int> newLines = std::nullopt) = 0;
    virtual void onChatingChannel(int channel) = 0;  // and sets the channel switch to match

protected:
    ~Hud() = default;

    // The shared dialogs themselves, given answers that are already kept by their owners.
    virtual void showSure(Sure box) = 0;
    virtual void showBuyRes(QueueType job, int id, std::int64_t amount, std::function<void()> onPaid) = 0;
    virtual void showMulTools(ItemPick pick) = 0;
    virtual void showSureUseTools(const std::string& title, int item, int count, std::function<void()> onConfirm) = 0;
    virtual void showPeekCard(const PeekCard& card, std::function<void()> onScout) = 0;
};

// For scenes and screens, which exist only while the HUD does. Throws when there is none.
Hud& hud();
// For readers, which also run under the loading scene: the HUD of the current scene layer, or null.
Hud* sceneHud();

}  // namespace qelt
