/*
 * Shows each limited pack as one of two cards, an offer before purchase and a daily claim after
 * it. The state comes from the tables in dd, and the wording, percentages and daily rewards from
 * _cfg, which is reloaded on every showing. Server events lead to refshUI, which redraws
 * everything, while a one-second beat only swaps a claim button with its countdown. Taps change no
 * pack state themselves: they send a request or open a popup, and the cards follow when an event
 * arrives. A pack needs both a table row and a config row to be shown.
 */
#include "game/view/charge/restricted_gift_layer.h"

#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/hud.h"
#include "framework/screens/store.h"
#include "framework/upward/toasts.h"
#include "game/kit/countdown.h"
#include "game/kit/gifts.h"
#include "game/kit/kit.h"
#include "message/global_message.h"
#include "message/personal/offers.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/gift_display.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"

namespace qelt {
namespace {

// Bounds the index into each pack's days and kDayNames, so all three must agree in length.
constexpr int kDays = 7;
constexpr int kSlots = 3;

// These texts are indexed by pack - 1; pack 1's entry here is never read, because join looks back
// only from pack 2 on.
constexpr const char* kNeedsEarlier[] = {"", "必须先参加qelt限购礼包I活动", "必须先参加qelt限购礼包II活动"};
constexpr const char* kQuestions[] = {"需要购买限购礼包I才能参加活动，确定打开购买界面么",
                                      "需要购买限购礼包II才能参加活动，确定打开购买界面么",
                                      "需要购买限购礼包III才能参加活动，确定打开购买界面么"};
constexpr const char* kDayNames[] = {"第一天奖励", "第二天奖励", "第三天奖励", "第四天奖励",
                                     "第五天奖励", "第六天奖励", "第七天奖励"};
constexpr const char* kPackNames[] = {"QELT限购礼包I", "QELT限购礼包II", "QELT限购礼包III"};

// Emptied first; then as many items as the day has, three at most.
void fillSlots(Widget& parent, const std::string& gifts) {
    const auto items = giftPack(gifts);
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto& cell = parent.child<ItemSlot>(fmt::format("item{}", slot));
        // The same cells are filled again for other days and packs, so a slot without an item has
        // to be blanked or it would keep the earlier one.
        if (std::size_t(slot) > items.size()) {
            cell.setItem(kNoPicture, 0);
            continue;
        }
        const Gift& gift = items[std::size_t(slot - 1)];
        // The amount is passed as text shortened by showKM, with 0 in the count's own place.
        cell.setItem(getGiftsIcon(gift.kind, gift.id), 0, langString("×{0}", showKM(gift.count)));
        if (gift.kind == GiftKind::Item) cell.setGrant(grantOf(gift.id));
    }
}

// Pack N is row N, as the push lists them in order.
// The end of the sales, and after it of the claims; none before the first word of the packs.
std::optional<Seconds> bannerEnd() {
    if (dd.RestrictedGiftInfo.empty()) return std::nullopt;
    const Seconds sales = dd.RestrictedGiftInfo["chongExpired"];
    // With sales ending at 1000 and claims at 2000, time 999 gives 1000 and time 1000 already
    // gives 2000. The claims' end is returned even when it has passed.
    return sales > getServerTime() ? sales : dd.RestrictedGiftInfo["lingExpired"];
}

// The cards share the list's height evenly past what each holds besides its picture: a bought card's day and slots
// take more than the offer's row, so it starts that much taller, and the three pictures stay the same size.
void holdPictureShare(Widget& panel, bool bought) {
    Placement placement = panel.placement();
    const float offer = panel.child("weimai/libao").size().height;
    // If the offer's row is 200 high and the bought part 260, the bought card's minimum is 60; an
    // unbought card goes back to 0.
    placement.down.min = bought ? std::max(panel.child("yimai").size().height - offer, 0.0F) : 0;
    // Every redraw comes through here, so the placement is set only when the minimum really
    // changes.
    if (placement.down.min != panel.placement().down.min) panel.setPlacement(placement);
}

// Rows count from 1. A pack outside the table gives an empty row, which tests false, as refshUI
// and update rely on.
ConstTableRow packRow(int pack) {
    return pack >= 1 && pack <= dd.RestrictedGift.rowCount() ? dd.RestrictedGift.row(pack) : ConstTableRow();
}

}  // namespace

Widget& RestrictedGiftLayer::packPanel(int pack) {
    return child<Widget>(fmt::format("list/dalibao{}", pack));
}

void RestrictedGiftLayer::onCreate() {
    for (int pack = 1; pack <= kPacks; ++pack) {
        Widget& panel = packPanel(pack);
        panel.onTap("weimai/libao", [this, pack] {
            // Looked up at the tap, not when the handler is made, because _cfg is refilled at each
            // showing.
            const auto found = _cfg.find(pack);
            const ChargeRow* row = found == _cfg.end() ? nullptr : dd.cfgCharge.find(found->second.product);
            std::vector<Gift> gifts;
            if (row) {
                // Base and bonus gold are merged into one entry: 500 and 50 show as a single 550.
                if (row->getgold + row->moregold > 0)
                    gifts.push_back({GiftKind::Gold, 0, row->getgold + row->moregold});
                if (row->leaguebox > 0) gifts.push_back({GiftKind::UnionGift, row->leaguebox, 1});
                if (row->otherthing != "0") {
                    for (const Gift& gift : giftPack(row->otherthing)) gifts.push_back(gift);
                }
            }
            pop.onShowPopDialog(screen::gifts, {gifts});
        });
        panel.onTap("weimai/jiangli", [this, pack] { showDay(pack); });
        panel.onTap("weimai/canjia", [this, pack] { join(pack); });
        // Only asks for the claim; the card changes when the reply or the push calls refshUI.
        panel.onTap("yimai/canjia", [pack] { qz.net->rpc(restrictedBonusRequest(pack), Mask::Clear); });
        panel.onTap("yimai/Image_42_0", [this, pack] { showDay(pack); });
    }
    setText("topback/info", langString("活动期间，购买限购礼包后，可在购买后的7天中每天领取额外奖励！"));
    onTap("warning/besure/sure", [this] {
        // All packs share this one button, so the pack comes from _asked, which join sets before
        // showing the question.
        const auto found = _cfg.find(_asked);
        if (found != _cfg.end()) {
            pop.onShowPopDialog(screen::SurpriseRecharge,
                                {.kind = OfferKind::LimitedPack, .id = int(found->second.product)});
        }
        show("warning/besure", false);
        show("warning", child("warning/besure1").isVisible());
    });
}

void RestrictedGiftLayer::onShowRestrictedGiftLayer() {
    // Cleared first, since assigning by id would leave packs that are no longer in the table.
    _cfg.clear();
    for (const DailyPackRow& pack : dailyPacks(qz.dbmanager)) _cfg[pack.id] = pack;
    show("warning", false);
    show("warning/besure", false);
    show("warning/besure1", false);
}

bool RestrictedGiftLayer::onBefore() {
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_notify_EvtRestrictedBonusTopup, [this] { refshUI(); }));
    // The redraw reads the tables in dd, so the reply's code plays no part in what the cards show.
    whileOpen(net.registerEvent(Qmb_RestrictedBonusTopupTakeBonus, [this](Code) { refshUI(); }));
    whileOpen(net.registerEvent(Qmb_notify_SNGetBonus, [this](const Drops& drops) { popRewardDialog(drops); }));
    return true;
}

void RestrictedGiftLayer::onStart() {
    refshUI();
    eachSecond([this] { update(); });
    child<Countdown>("topback/time").countWhileOpen(*this, bannerEnd);
    for (int pack = 1; pack <= kPacks; ++pack) {
        // Finds the row anew at each call instead of keeping one. The time test is the exact
        // opposite of showClaimable's, so countdown and button trade places at the same second:
        // with a nexttime of 1000, 1000 still counts and 1001 is claimable.
        packPanel(pack).child<Countdown>("yimai/time").countWhileOpen(*this, [this, pack]() -> std::optional<Seconds> {
            const ConstTableRow row = packRow(pack);
            if (!row || row["havechong"] <= 0 || !_cfg.contains(row.as<int>("id"))) return std::nullopt;
            if (row["nexttime"] < getServerTime()) return std::nullopt;
            return row["nexttime"];
        });
    }
}

// By hand, not through the kit's panels: the two confirmations stand in one shade, which stays while either shows.
bool RestrictedGiftLayer::onReturn() {
    // Each call closes one confirmation, the list of days before the question; false means that
    // neither was open.
    if (child("warning/besure1").isVisible()) {
        show("warning/besure1", false);
    } else if (child("warning/besure").isVisible()) {
        show("warning/besure", false);
    } else {
        return false;
    }
    show("warning", child("warning/besure").isVisible() || child("warning/besure1").isVisible());
    return true;
}

void RestrictedGiftLayer::showBanner() {
    if (const std::optional<Seconds> end = bannerEnd()) child<Countdown>("topback/time").showUntil(*end);
}

void RestrictedGiftLayer::refshUI() {
    if (!dd.RestrictedGiftInfo.empty()) setText("topback/number", fmt::format("{}%", dd.RestrictedGiftInfo["zhelv"]));
    showBanner();
    for (int pack = 1; pack <= kPacks; ++pack) {
        Widget& panel = packPanel(pack);
        const ConstTableRow row = packRow(pack);
        const auto config = row ? _cfg.find(row.as<int>("id")) : _cfg.end();
        // Hides a pack that lacks either row; the code after the next line may then use config
        // freely.
        panel.setVisible(config != _cfg.end());
        if (config == _cfg.end()) continue;
        const bool bought = row["havechong"] > 0;
        panel.show("weimai", !bought);
        panel.show("yimai", bought);
        holdPictureShare(panel, bought);
        if (!bought) {
            panel.setText("weimai/libao/baifenbi", fmt::format("{}%", config->second.value));
            panel.setText("weimai/jiangli/baifenbi", fmt::format("{}%", config->second.value_day));
            continue;
        }
        const Long claimed = row["haveling"];
        // The number claimed is also the index of the next day: 2 claimed shows the third day,
        // with 5 left. After all 7 the index stays at 6, so the card keeps the last day instead of
        // running past the array.
        const std::size_t day = std::size_t(std::min<Long>(claimed, kDays - 1));
        fillSlots(panel.child<Widget>("yimai"), config->second.days[day]);
        panel.setText("yimai/dijitian", langString(kDayNames[day]));
        panel.setText("yimai/iscanjia", langString("剩余{0}天", std::max<Long>(0, kDays - claimed)));
        showClaim(panel, row);
    }
}

// A bought pack's claim, or the time until it opens.
bool RestrictedGiftLayer::showClaimable(Widget& panel, ConstTableRow row) {
    const bool claimable = row["nexttime"] < getServerTime();
    panel.show("yimai/canjia", claimable);
    panel.show("yimai/chakan_0", !claimable);
    panel.show("yimai/time", !claimable);
    return claimable;
}

void RestrictedGiftLayer::showClaim(Widget& panel, ConstTableRow row) {
    // The countdown gets a new end only while the claim is still closed; otherwise it is hidden.
    if (!showClaimable(panel, row)) panel.child<Countdown>("yimai/time").showUntil(row["nexttime"]);
}

// After the packs' countdowns on the beat: a claim that has opened.
void RestrictedGiftLayer::update() {
    // Touches only the button and time; the day's slots and texts wait for refshUI, as they change
    // with a claim and not with the clock.
    for (int pack = 1; pack <= kPacks; ++pack) {
        const ConstTableRow row = packRow(pack);
        if (row && row["havechong"] > 0 && _cfg.contains(row.as<int>("id"))) showClaimable(packPanel(pack), row);
    }
}

void RestrictedGiftLayer::join(int pack) {
    // Packs are bought in order: pack 2 needs row 1 to be bought, else the tip is entry 1 of the
    // list. Testing pack > 1 first keeps pack 1 from asking for row 0.
    if (pack > 1 && packRow(pack - 1)["havechong"] < 1) return tip(kNeedsEarlier[pack - 1]);
    _asked = pack;
    setText("warning/besure/info", langString(kQuestions[pack - 1]));
    show("warning");
    show("warning/besure");
}

// Serves both cards, so it works before and after the purchase.
void RestrictedGiftLayer::showDay(int pack) {
    const auto config = _cfg.find(pack);
    if (config == _cfg.end()) return;
    Widget& list = child<Widget>("warning/besure1");
    list.setText("name", langString(kPackNames[pack - 1]));
    const Long claimed = packRow(pack)["haveling"];
    for (int day = 1; day <= kDays; ++day) {
        Widget& row = list.child<Widget>(fmt::format("days/day{}", day));
        row.setText("day", langString(kDayNames[day - 1]));
        fillSlots(row, config->second.days[std::size_t(day - 1)]);
        // Days are claimed in order, so a count is enough: 3 claimed marks days 1 to 3 as taken
        // and 4 to 7 as not.
        row.setText("Label_536", langString(claimed >= day ? "已领取" : "未领取"));
    }
    // The list lies inside the shade, so both must be shown for it to appear.
    show("warning");
    show("warning/besure1");
}

void RestrictedGiftLayer::popRewardDialog(const Drops& drops) {
    // The event also carries drops from other sources, which get no popup from this screen.
    if (drops.gifts.empty() || drops.from != DropSource::Pack) return;
    pop.onShowPopDialog(screen::reward, {drops.gifts});
}

}  // namespace qelt
