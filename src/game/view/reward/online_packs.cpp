// The reward screen's second tab: the online packs of the day, one current at a time.
#include "engine/scene/actions.h"
#include "framework/net_layer.h"
#include "framework/upward/toasts.h"
#include "game/kit/countdown.h"
#include "game/kit/gifts.h"
#include "game/kit/row_table.h"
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

// The map is keyed by pack number, so its order is the order of the rows.
void onlineRewardLayer::initCfg() {
    _cfgOnline.clear();
    for (const NumberedGiftRow& row : onlineGifts(qz.dbmanager)) _cfgOnline[row.number] = giftPack(row.gifts);
}

// Turns a row's index into its pack by walking the map in key order. The index must be below the
// number of packs; the table's row count sees to that.
int onlineRewardLayer::packAt(int index) const {
    return std::next(_cfgOnline.begin(), index)->first;
}

// The reverse of packAt, with no value for a pack that the config does not list.
std::optional<int> onlineRewardLayer::indexOfPack(int pack) const {
    const auto found = _cfgOnline.find(pack);
    if (found == _cfgOnline.end()) return std::nullopt;
    return int(std::distance(_cfgOnline.begin(), found));
}

PackState onlineRewardLayer::stateOf(int pack) {
    // "onlinepack" is the server time at which the current pack falls due, so the difference is
    // the seconds left, zero or less once it is due.
    return packState(pack, dd.mygifts.as<int>("onlinepackid"), dd.mygifts["onlinepack"] - getServerTime());
}

// Once listed, every pack keeps its row; the running one counts, and at an opening the current one, counting or to
// claim, scrolls to the list's middle.
void onlineRewardLayer::updateList2() {
    auto& list = child<RowTable>("online/list1");
    // Set before the refresh, because the table's row count stays 0 until the flag is up.
    _packsListed = true;
    list.refresh();
    int index = 0;
    for (const auto& [pack, gifts] : _cfgOnline) {
        const PackState state = stateOf(pack);
        // Remembered for isRunning, by which the row's countdown and the check made each second
        // know the pack that counts.
        if (state == PackState::Counting) _onlineId = pack;
        const bool isCurrent = state == PackState::Counting || state == PackState::Claimable;
        // The flag falls with the first scroll, so later refreshes leave the list where the player
        // has moved it.
        if (isCurrent && _justopen) {
            scrollToMiddle(list, index);
            _justopen = false;
        }
        ++index;
    }
    _justopen = false;
}

void onlineRewardLayer::addOnItem(Widget& row, int pack) {
    const std::vector<Gift>& gifts = _cfgOnline[pack];
    const PackState state = stateOf(pack);

    row.setPicture("iconback/icon", fmt::format("images/icon/tools/130522{}.png", pack));
    auto& back = row.child<Widget>("iconback");
    // A row may be filled again while it still carries the glow of an earlier fill; removing it by
    // tag keeps glows from piling up.
    if (Node* glow = back.findChild(kGlow)) glow->removeFromParent();
    row.show("collected", state == PackState::Claimed);
    row.show("getbtn", state == PackState::Claimable);
    row.show("chu_time", state != PackState::Claimable);
    auto& time = row.child<Countdown>("chu_time");
    // Stopped whatever the new state is, so that a row that was counting does not go on under
    // another text.
    time.stop();
    switch (state) {
        case PackState::Claimed: row.setText("chu_time", langString("已完成")); break;
        case PackState::Counting:
            time.showUntil(dd.mygifts["onlinepack"]);
            time.countWhileOpen(*this, [this, pack]() -> std::optional<Seconds> {
                // No end time is given once the pack is due or has stopped being the running one;
                // showAction then lists the packs again.
                if (!isRunning(pack) || dd.mygifts["onlinepack"] <= getServerTime()) return std::nullopt;
                return dd.mygifts["onlinepack"];
            });
            break;
        case PackState::Claimable: {
            Node& glow = addRewardGlow(back, back.size().width + kGlowMargin);
            glow.setZOrder(1);
            glow.setTag(kGlow);
            break;
        }
        case PackState::Waiting: row.setText("chu_time", langString("奖励") + " #" + std::to_string(pack)); break;
    }
    row.child<Widget>("getbtn").onTap([] { qz.net->rpc(onlinePackRequest(), Mask::Clear); });
    for (int k = 1; k <= kGiftsPerPack; ++k) {
        auto& slot = row.child<GiftSlot>(fmt::format("gift{}", k));
        slot.onTap([this](Widget& gift) { showTips(static_cast<GiftSlot&>(gift)); });
        // A pack with two gifts hides its third slot, and the check below keeps the index inside
        // the list.
        slot.setVisible(std::size_t(k) <= gifts.size());
        if (std::size_t(k) > gifts.size()) continue;
        slot.setGift(gifts[std::size_t(k - 1)]);
        slot.setGrey(state == PackState::Claimed);
    }
}

void onlineRewardLayer::onGetReward(const OnlinePackResult& result) {
    if (refuse(result.code)) return;
    // The reply names the new current pack, so the claimed one is the pack before it: 5 gives 4.
    // For 1 and 0 the result would fall below 1, and both give 7.
    const Tag claimed = result.pack - 1 < 1 ? kLastPack - 1 : result.pack - 1;
    tip("成功领取奖励 ！", TipStyle::Good);
    const std::optional<int> index = indexOfPack(int(claimed));
    Widget* row = index ? child<RowTable>("online/list1").findRow(*index) : nullptr;
    // With no row to stamp, the list is redrawn at once. Otherwise the redraw waits for the stamp,
    // which swells to double size and back in 0.2 seconds.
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
