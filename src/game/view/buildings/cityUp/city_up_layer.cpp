/*
 * Fills the level-up popup from the headquarters' current level and sends copies of the gift icons
 * flying on the way out. `onBefore` writes the figures of the old and the new level; `onStart`
 * then makes the trophy and the strip of gifts. `_gifts` and `_items` are rebuilt together in one
 * order, so that a tapped item finds its gift by index. `onReturn` has to start the flight before
 * `onEnd` removes the items, because the copies take their pictures and places from them.
 */
#include "game/view/buildings/cityUp/city_up_layer.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "engine/anim/skeleton.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/popups.h"
#include "framework/screens/economy.h"
#include "framework/screens/store.h"
#include "framework/upward/building_menu.h"
#include "framework/upward/hud_layers.h"
#include "framework/upward/tutorial.h"
#include "game/guide/lessons.h"
#include "game/hud/hud_element.h"
#include "game/hud/queues/queue_panel.h"
#include "game/kit/gifts.h"
#include "game/kit/kit.h"
#include "state/config/city_queries.h"
#include "state/config/city_rows.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"

namespace qelt {
namespace {

// Gifts beyond the tenth get no flying copy.
constexpr std::size_t kMostFlying = 10;
constexpr std::size_t kGiftsInView = 5;
constexpr float kGiftPitch = 144;  // what each gift beyond the fifth adds to the strip's content
constexpr float kIconSize = 121;
// In the effect layer's coordinates, whereas `kIconPoint` below is a point inside the icon itself.
constexpr Vec2 kFlightEnd{200, 100};
constexpr Vec2 kIconPoint{50.5F, 41};
constexpr float kItemTipWidth = 360, kOtherTipWidth = 180, kTipTextWidth = 340;

struct KindLook {
    const char* icon;
    const char* name;
};

// Gift kinds 2 to 7: the five resources and gold.
constexpr KindLook kKinds[]{{"images/icon/res/ic01_bk.png", "石油"}, {"images/icon/res/ic02_bk.png", "木材"},
                            {"images/icon/res/ic03_bk.png", "钢铁"}, {"images/icon/res/ic04_bk.png", "粮食"},
                            {"images/icon/res/ic05_bk.png", "银币"}, {"images/icon/charge/gold.png", ""}};

// The table starts at `Stone`, so a kind two above it gives index 2, the third entry. A kind
// outside the table gives null, which callers have to check.
const KindLook* lookOf(GiftKind kind) {
    const int index = int(kind) - int(GiftKind::Stone);
    return index >= 0 && index < int(std::size(kKinds)) ? &kKinds[index] : nullptr;
}

int headquartersLevel() {
    return dd.myinfo.as<int>("level");
}

// A level that the config lacks gives no gifts, and the strip is then simply empty.
std::vector<Gift> giftsOf(int level) {
    const BuildingLevelRow* row = dd.cfgBuildingUp.find(building::Headquarters, level);
    return row ? giftPack(row->rews) : std::vector<Gift>{};
}

}  // namespace

void cityUpLayer::onCreate() {
    onTap("view/sure_btn", [this] { onSure(); });
    auto& touch = child<Widget>("touch");
    touch.onTouch([this](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Began) unShowTips();
    });
    // The touch also goes on to what lies beneath, so one press can hide the open tip and still
    // tap a gift.
    touch.setSwallowsTouches(false);
}

// Nothing is needed from the opener, as `onInit` and `onStart` read the level from `dd.myinfo`
// themselves.
void cityUpLayer::onShowCityUp() {}

bool cityUpLayer::onBefore() {
    onInit();
    // Stays set for as long as the popup is open; `onEnd` clears it.
    dd.joinUnionShowEx = true;
    return true;
}

void cityUpLayer::onInit() {
    // This is the level already reached, and the old one is a step below: at 10 the title reads
    // LV.9 — LV.10.
    const int level = headquartersLevel();
    setText("view/topArea/title_bg/chu_lv_text", langString("LV.{0} — LV.{1}", level - 1, level));
    const CityLevelRow now = cityLevel(qz.dbmanager, level), before = cityLevel(qz.dbmanager, level - 1);
    setText("view/middle/tip_bg/chu_left_text", langString("你获得了升级奖励，价值{0}", getFormatMoney(now.gift)));
    // The text has to be set before this, since its width decides where the icon goes: 25 past the
    // right end, taking the label's position as its middle. A label at x 300 and 120 wide puts the
    // icon at 300 + 60 + 25 = 385.
    auto& reward = child<Label>("view/middle/tip_bg/chu_left_text");
    child("view/middle/tip_bg/icon")
        .setPosition({reward.position().x + reward.size().width / 2 + 25, reward.position().y});

    // Either row may be absent from the config; its figures are then blanked, so none stay from an
    // earlier opening.
    const BuildingLevelRow* was = dd.cfgBuildingUp.find(building::Headquarters, level - 1);
    const BuildingLevelRow* is = dd.cfgBuildingUp.find(building::Headquarters, level);
    Widget& info = child<Widget>("view/topArea/info");
    info.setText("seq_text", was ? fmt::format("{}", was->value2) : "");
    info.setText("seq_text_0", is ? fmt::format("{}", is->value2) : "");
    info.setText("num_text", was ? showKM(was->value1) : "");
    info.setText("num_text_0", is ? showKM(is->value1) : "");
    info.setText("area_text", std::to_string(before.field));
    info.setText("area_text_0", std::to_string(now.field));
    info.setText("limit_text", std::to_string(before.herolv));
    info.setText("limit_text_0", std::to_string(now.herolv));

    // A level with a picture of its own also has its own line of text, by id; the others share a
    // general picture and line.
    const Long picture = now.pic;
    if (picture > 0) {
        setPicture("view/topArea/up_icon", fmt::format("images/icon/cityUp/{}.png", picture));
        setText("view/topArea/up_text", langString(Id(now.tips)));
    } else {
        setPicture("view/topArea/up_icon", "img01_lvup.png");
        setText("view/topArea/up_text", langString("每次提升司令部等级都将获得礼品") + "!");
    }
}

void cityUpLayer::onStart() {
    // `onEnd` drops the trophy, so each opening makes it anew, while a repeated start within one
    // opening keeps it.
    if (!_flash) {
        // The trophy stands in its room under the title, as large as the room allows within limits, so that a tall
        // screen shows a larger one; its rays reach behind the title and the power gain's banner.
        constexpr float kTrophyHeight = 120, kSmallest = 0.8F, kLargest = 1.5F;
        Node& view = child("view");
        const Node& room = view.child("topArea/title_bg/trophy");
        // Starts as the room's middle in its own coordinates; adding the origin of each node up to
        // `view` turns it into `view`'s, where the skeleton is placed. This holds while no node on
        // that path is scaled.
        Vec2 centre = room.size().centre();
        for (const Node* node = &room; node != &view; node = node->parent()) centre += node->bounds().origin();
        auto& flash = view.add<Skeleton>("images/pve/PVEshengli");
        flash.setPosition(centre);
        // The trophy takes nine tenths of the room's height, within the limits: a room 160 high
        // gives 144 / 120 = 1.2, one of 100 gives 0.75 and is raised to 0.8, and one of 240 gives
        // 1.8 and is cut to 1.5.
        flash.setScale(std::clamp(room.size().height * 0.9F / kTrophyHeight, kSmallest, kLargest));
        flash.setZOrder(1);
        flash.loop("PVEshengli_animation");
        _flash = flash;
    }
    initGift(headquartersLevel());
}

void cityUpLayer::initGift(int level) {
    auto& strip = child<ScrollView>("view/gift_con");
    strip.innerContainer().removeAllChildren();
    _gifts = giftsOf(level);
    _items.clear();
    for (const Gift& gift : _gifts) {
        Widget& item = strip.innerContainer().addClone(child<Widget>("giftItem"));
        Widget& frame = item.child<Widget>("tool_bg");
        addRewardGlow(frame, frame.size().width);
        auto& icon = frame.child<Widget>("icon");
        frame.setText("grant", gift.kind == GiftKind::Item ? grantOf(gift.id) : "");
        if (gift.kind == GiftKind::Item) {
            icon.setPicture(getToolsIcon(gift.id));
            icon.setSize({kIconSize, kIconSize});
        } else if (const KindLook* look = lookOf(gift.kind)) {
            icon.setPicture(look->icon);
            // Gold gets an item's icon size; the other resources keep the size they have.
            if (gift.kind == GiftKind::Gold) icon.setSize({kIconSize, kIconSize});
        }
        item.setText("num_bg/num_text", showKM(gift.count));
        item.setVisible(true);
        // The index is captured before the item joins `_items`, so the first gift has index 0,
        // while its tag, set afterwards, is 1.
        item.onTap([this, index = _items.size()](Widget& sender) { onBlock(sender, index); });
        _items.emplace_back(item);
        item.setTag(Tag(_items.size()));  // its place from 1, by which a path names it
    }
    // Five gifts or fewer fit the strip itself; each one more widens its content by a gift's pitch, and the gifts
    // share it evenly. Fewer than five keep the pitch, in the middle.
    const std::size_t count = _gifts.size();
    // The counts are unsigned, so the subtraction must be skipped for fewer than five gifts, or it
    // would wrap round to a huge width.
    const float room = strip.size().width + kGiftPitch * float(count > kGiftsInView ? count - kGiftsInView : 0);
    const float width = child<Widget>("giftItem").size().width;
    Flow flow = strip.innerContainer().flow();
    flow.justify = count < kGiftsInView ? Align::Centre : Align::Start;
    // In a strip 700 wide with gifts 124 wide, seven gifts have 700 + 288 = 988 of room and gaps
    // of (988 - 868) / 6 = 20. Three gifts get 144 - 124 = 20. The division is reached only from
    // five gifts up, so `count - 1` is never zero there.
    flow.gap = count < kGiftsInView ? kGiftPitch - width : (room - width * float(count)) / float(count - 1);
    strip.innerContainer().setFlow(flow);
    strip.setInnerSize({room, strip.size().height});
    strip.scrollToTop();
}

// A tap on a gift: its tip, by the gift's anchor.
void cityUpLayer::onBlock(const Widget& gift, std::size_t index) {
    showTips(gift, _gifts.at(index));
}

void cityUpLayer::showTips(const Widget& gift, const Gift& shown) {
    // The tip stands by the gift's anchor point, its lower left corner.
    const Vec2 at = toLocal(gift.toScreen({gift.anchor().x * gift.size().width, gift.anchor().y * gift.size().height}));
    // Near a side of the screen the tip leans inwards. For a gift at x 100, an item's tip 360 wide
    // is placed at 170 with its anchor at a tenth, and so runs from 134 to 494. The flag uses the
    // same fraction, which keeps it at the anchor whichever way the tip leans.
    const float fraction = at.x < 150 ? 0.1F : at.x > 550 ? 0.9F : 0.5F;

    std::vector<TextRun> runs;
    float width = kOtherTipWidth;
    if (shown.kind == GiftKind::Item) {
        width = kItemTipWidth;
        const PropRow& item = dd.cfgProp[shown.id];
        runs.push_back({propName(item) + "\n" + langString(item.tips, item.tips1_lan), qualityTextColor(item.color)});
    } else {
        // Gold has an empty name in the table, so its tip is just the plus and the amount, as it
        // is for a kind without an entry.
        const KindLook* look = lookOf(shown.kind);
        runs.push_back(
            {langString("{0}+{1}", {look ? langString(look->name) : "", showKM(shown.count)}), qualityTextColor(1)});
    }
    auto& tips = child<Widget>("tips");
    tips.setText("tip", "");
    auto& text = tips.child<RichText>("text");
    text.setWrapWidth(std::min(kTipTextWidth, width - 20));
    text.setRuns(std::move(runs));
    // The height comes from the wrapped text, so the wrap width and the runs must be set first.
    tips.setSize({width, text.size().height + 20});
    tips.setAnchor({fraction, 0});
    tips.setPosition(at + Vec2{70, 120});
    tips.child("flag").setPosition({fraction * width, -10});
    tips.setVisible(true);
}

void cityUpLayer::unShowTips() {
    show("tips", false);
}

bool cityUpLayer::onReturn() {
    // Has to happen here, while the items are still in the strip. Returning false leaves the press
    // unused, so that it closes the popup.
    playDropAct();
    return false;
}

void cityUpLayer::onSure() {
    BuildingMenu* menu = buildingMenu();
    // There may be no building menu at all. The lessons are asked only while its upgrade screen
    // shows, and the popup goes back in either case.
    if (menu && menu->isUpgradeShowing()) {
        if (Lessons::levelUpConfirmed()) {
            auto& queues = hudElement<QueuePanel>();
            queues.queShow(queues.getQueIndex(), false);
        }
    }
    goBack();
}

void cityUpLayer::playDropAct() {
    // The copies live in the HUD's effect layer, not in this popup, so they fly on after `onEnd`
    // has emptied the strip.
    Node& effects = hudLayers().layer(HudLayers::Layer::Effect);
    const std::size_t flying = std::min(_items.size(), kMostFlying);
    for (const Handle<Widget>& item : std::span(_items).first(flying)) {
        if (!item) continue;
        const Widget& icon = item->child<Widget>("tool_bg/icon");
        auto& copy = effects.add<Sprite>(std::string(icon.picture()));
        copy.setPosition(effects.toLocal(icon.toScreen(kIconPoint)));
        const Action rise = act::expoOut(act::moveBy(0.1F, {0, 30}));
        // The fade waits 0.5 seconds and takes 0.3, so it ends together with the 0.8 second move.
        // With the rise before it, a copy lasts 0.9 seconds and then removes itself, as nothing
        // here keeps hold of it.
        const Action away = act::parallel(act::expoIn(act::moveTo(0.8F, kFlightEnd)),
                                          act::sequence(act::delay(0.5F), act::fadeOut(0.3F)));
        copy.run(act::sequence(rise, away, act::removeSelf()));
    }
}

void cityUpLayer::onEnd() {
    child<ScrollView>("view/gift_con").innerContainer().removeAllChildren();
    _items.clear();
    // The handle is emptied as well, since `onStart` makes a new trophy only when it holds none.
    if (_flash) _flash->removeFromParent();
    _flash = nullptr;
    // The rating waits while a step of the tutorial shows, as every prompt does; the next level asks again.
    if (const auto& rating = dd.openGameStar; rating && headquartersLevel() >= rating->lv && !rating->isget &&
                                              !qz.phone.isIos() && !tutorial().isStepShowing()) {
        pop.onShowPopDialog(screen::gameStar);
    }
    dd.joinUnionShowEx = false;
}

}  // namespace qelt
