/*
 * Shows a popup of glowing gifts and, when sharing is asked for, a strip that ticks sharing on or
 * off and swaps the gifts for a grid of friends. Opening builds a new friend picker and lays out
 * the gifts, and the height follows whichever grid is shown. The phone's answers come back through
 * two free functions, which look the popup up again because it may have closed meanwhile. Ending
 * the popup destroys the picker, so sharing has to read the ticks before that.
 */
#include "game/view/reward/reward_layer.h"

#include "engine/base/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/upward/hud_layers.h"
#include "game/kit/gifts.h"
#include "state/lang.h"

namespace qelt {
namespace {

constexpr float kRowHeight = 165;
constexpr float kFrameHeight = 380;  // the title bar, the button and the margins
constexpr float kShareHeight = 40;
constexpr float kBalloonLeftEdge = 100;
constexpr Vec2 kBalloonFromCell{68, 140};
constexpr std::size_t kMostFlying = 10;
constexpr std::size_t kFacebookKeyLength = 32;

void flyToBag(const Widget& icon) {
    constexpr Vec2 kBag{200, 100};
    // The copy lives in the effect layer and not in the popup, so it can fly on after the popup
    // closes.
    Node& effects = hudLayers().layer(HudLayers::Layer::Effect);
    auto& copy = effects.add<Image>(icon.picture());
    copy.setSize(icon.size());
    copy.setPosition(effects.toLocal(icon.screenBounds().centre()));
    const Action fall =
        act::parallel(act::expoIn(act::moveTo(0.8F, kBag)), act::sequence(act::delay(0.5F), act::fadeOut(0.3F)));
    copy.run(act::sequence(act::expoOut(act::moveBy(0.1F, {0, 30})), fall, act::removeSelf()));
}

}  // namespace

std::size_t rewardLayer::visibleRows(std::size_t cells) {
    // More cells than one row holds give two rows and never more; none at all still gives one.
    return cells > kColumns ? 2 : 1;
}

void rewardLayer::onCreate() {
    onTap("view/close", [this] {
        playDropAct();
        close();
    });
    onTap("view/sure", [this] {
        playDropAct();
        // Sharing comes before closing, because it reads the tick and the chosen friends.
        share();
        close();
    });
    // The visibility of the gifts tells which way to switch: shown, they give way to the friends;
    // hidden, they come back.
    onTap("view/share/friends", [this] { showFriends(child("view/list").isVisible()); });
    onTap("view/share/label", [this] {
        auto& check = child<CheckBox>("view/share/check");
        check.setChecked(!check.isChecked());
    });

    explainGifts(*this, child<GiftRow>("view/list/gifts"), child<Widget>("catcher"), kBalloonLeftEdge,
                 kBalloonFromCell);
}

void rewardLayer::onShowReward(const RewardArgs& args) {
    _share = args.share;
    // Building the picker empties the grid, so no cells or ticks of an earlier showing remain.
    _friends.emplace(child<Widget>("view/faces"), child<Widget>("face"));
    setText("view/title", args.title.empty() ? langString("宝箱") : args.title);
    show("tips", false);
    show("view/share", _share);
    setSharingPossible(true);
    showFriends(false);
    updateList(args.gifts);
}

void rewardLayer::onStart() {
    if (!_share) return;
    const bool signedIn = platform_queryFacebook();
    // Replaces the setting made in onShowReward with the phone's actual answer.
    setSharingPossible(signedIn);
    const bool hasAccount = preferences().getString("facebook").size() == kFacebookKeyLength;
    // A login is tried just when a stored account has the expected length. If it succeeds,
    // updateFaceShare turns the strip on later.
    if (!signedIn && hasAccount) platform_loginFB(updateFaceShare);
}

void rewardLayer::onEnd() {
    // The picker refers to the grid, so it goes before the cells are removed.
    _friends.reset();
    child("view/faces").removeAllChildren();
    child<GiftRow>("view/list/gifts").setGifts({});
}

void rewardLayer::updateList(const std::vector<Gift>& gifts) {
    auto& list = child<ScrollView>("view/list");
    auto& grid = list.child<GiftRow>("gifts");
    grid.setGifts(gifts, kColumns);
    _rewardCount = gifts.size();
    for (GiftSlot* slot : grid.slots()) addRewardGlow(*slot);
    // The count must be stored first, since the height is worked out from it.
    onAutoSize(SizeMode::Gifts);
    list.scrollToTop();
}

void rewardLayer::onAutoSize(SizeMode mode) {
    const std::size_t cells = mode == SizeMode::Gifts ? _rewardCount : _friends->received();
    const float share = _share ? kShareHeight : 0;
    // Two rows with the share strip give 2 * 165 + 40 = 370, and the whole popup is then 380 + 370
    // = 750 high. Friends mode needs a live picker.
    const float grid = kRowHeight * float(visibleRows(cells)) + share;
    child<Widget>(mode == SizeMode::Gifts ? "view/list" : "view/faces").setHeight(grid);
    child<Widget>("view").setHeight(kFrameHeight + grid);
}

void rewardLayer::setSharingPossible(bool possible) {
    auto& strip = child<Widget>("view/share");
    auto& check = strip.child<CheckBox>("check");
    check.setChecked(possible);
    check.setTouchable(possible);
    check.setGrey(!possible);
    auto& label = strip.child<Widget>("label");
    label.setTouchable(possible);
    label.setColor(possible ? Color{183, 197, 199} : Color{85, 85, 85});
    strip.show("friends", possible);
}

void rewardLayer::showFriends(bool shown) {
    show("view/list", !shown);
    show("view/faces", shown);
    if (shown) _friends->onShowFriends();
    // Sized after the switch, from the friends received so far; before any answer that is one row.
    onAutoSize(shown ? SizeMode::Friends : SizeMode::Gifts);
}

void rewardLayer::updateFBFace(const std::string& id) {
    if (_friends) _friends->updateFBFace(id);
}

void rewardLayer::playDropAct() {
    std::vector<GiftSlot*> slots = child<GiftRow>("view/list/gifts").slots();
    // Taking the smaller size means that the list can shrink but never grow, so no null slots are
    // added for the loop below.
    slots.resize(std::min(slots.size(), kMostFlying));
    for (const GiftSlot* slot : slots) flyToBag(slot->child<Widget>("icon"));
}

void rewardLayer::share() {
    if (!_share || !child<CheckBox>("view/share/check").isChecked()) return;
    // The last argument separates an empty choice from friends who were never received.
    platform_facebookLink(_friends->tickedIds(), langString("fb共享语句"), _friends->hasAnswer());
}

void facebook_friends(const std::string& text) {
    // The waiting sign is put away first, even when the popup has closed in the meantime.
    platform_showWaiting(false, false);
    auto* popup = pop.getShowing<rewardLayer>(screen::reward);
    if (popup && popup->_friends) popup->_friends->setFriends(text);
}

void updateFaceShare(const std::string& text) {
    auto* popup = pop.getShowing<rewardLayer>(screen::reward);
    // An empty answer leaves the strip as onStart set it.
    if (popup && !text.empty()) popup->setSharingPossible(true);
}

}  // namespace qelt
