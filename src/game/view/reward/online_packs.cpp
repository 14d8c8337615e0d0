// The reward screen's second tab: the online packs of the day, one current at a time.
#include "engine/ui/list_view.h"
#include "framework/upward/hud.h"
#include "game/kit/countdown.h"
#include "game/kit/gifts.h"
#include "game/view/reward/online_reward_layer.h"
#include "state/config/event_queries.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr Tag kGlow = 77;
constexpr float kGlowMargin = 12;
constexpr int kGiftsPerPack = 3;
constexpr int kLastPack = 8;  // what a new id of 0 stands for: the pack after the last claimed
constexpr float kStampSeconds = 0.1F;

}  // namespace

void onlineRewardLayer::initCfg() {
    _cfgOnline.clear();
    for (const NumberedGiftRow& row : onlineGifts(qz.dbmanager)) _cfgOnline[row.number] = giftPack(row.gifts);
}

void onlineRewardLayer::updateList2() {
    auto& list = child<ListView>("online/list1");
    // Every row first, so that the list has its whole height when the pack to claim scrolls to its middle.
    for (const auto& [pack, gifts] : _cfgOnline) {
        if (!list.findChild(Tag(pack))) list.addClone(child<Widget>("item2")).setTag(pack);
    }
    for (const auto& [pack, gifts] : _cfgOnline) addOnItem(pack);
    _justopen = false;
}

void onlineRewardLayer::addOnItem(int pack) {
    auto& row = child("online/list1").child<Widget>(Tag(pack));
    const std::vector<Gift>& gifts = _cfgOnline[pack];
    const int current = dd.mygifts.as<int>("onlinepackid");
    const Seconds left = dd.mygifts["onlinepack"] - getServerTime();
    const PackState state = packState(pack, current, left);

    row.setPicture("iconback/icon", fmt::format("images/icon/tools/130522{}.png", pack));
    auto& back = row.child<Widget>("iconback");
    if (Node* glow = back.findChild(kGlow)) glow->removeFromParent();
    row.show("collected", state == PackState::Claimed);
    row.show("getbtn", state == PackState::Claimable);
    row.show("chu_time", state != PackState::Claimable);
    auto& time = row.child<Countdown>("chu_time");
    time.stop();
    switch (state) {
        case PackState::Claimed: row.setText("chu_time", langString("已完成")); break;
        case PackState::Counting:
            time.showUntil(dd.mygifts["onlinepack"]);
            time.countWhileOpen(*this, [this, pack]() -> std::optional<Seconds> {
                if (!isRunning(pack) || dd.mygifts["onlinepack"] <= getServerTime()) return std::nullopt;
                return dd.mygifts["onlinepack"];
            });
            _onlineId = pack;
            break;
        case PackState::Claimable: {
            Node& glow = addRewardGlow(back, back.size().width + kGlowMargin);
            glow.setZOrder(1);
            glow.setTag(kGlow);
            break;
        }
        case PackState::Waiting: row.setText("chu_time", langString("奖励") + " #" + std::to_string(pack)); break;
    }
    for (int k = 1; k <= kGiftsPerPack; ++k) {
        auto& slot = row.child<GiftSlot>(fmt::format("gift{}", k));
        slot.setVisible(std::size_t(k) <= gifts.size());
        if (std::size_t(k) > gifts.size()) continue;
        slot.setGift(gifts[std::size_t(k - 1)]);
        slot.setGrey(state == PackState::Claimed);
    }
    const bool isCurrent = state == PackState::Counting || state == PackState::Claimable;
    if (isCurrent && _justopen) {
        scrollToMiddle(child<ScrollView>("online/list1"), row);
        _justopen = false;
    }
}

void onlineRewardLayer::onGetReward(const OnlinePackResult& result) {
    if (refuse(result.code)) return;
    const Tag claimed = result.pack - 1 < 1 ? kLastPack - 1 : result.pack - 1;
    tip("成功领取奖励 ！", TipStyle::Good);
    Widget* row = child("online/list1").findChild<Widget>(claimed);
    if (!row) return updateList2();
    Node& stamp = row->child("collected");
    stamp.setVisible(true);
    stamp.setScale(1);
    stamp.run(act::sequence(act::scaleTo(kStampSeconds, 2), act::scaleTo(kStampSeconds, 1),
                            act::call([this] { updateList2(); })));
}

void onlineRewardLayer::newdayNotice() {
    updateList2();
}

}  // namespace qelt
