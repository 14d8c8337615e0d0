#include "message/personal_message.h"

#include "framework/net_layer.h"
#include "framework/upward/hud.h"
#include "message/item_count.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/tables/tables.h"

namespace qelt {
namespace {

using Offer = OfferList::Offer;

constexpr int kNameWidth = 15;
constexpr int kTagWidth = 3;
constexpr Long kAlchemistSkillUsed = 6;

// The `type` of an offer's config row.
enum class ChargeType {
    Starter = 2,
    SurpriseEx = 6,
    Surprise = 11,
    Bonus = 13,
    Level = 100,
    Resources = 200,
    Event = 500,
    Weekly = 600,
    Once = 700,
};

// One candidate for each of the HUD's offer slots; an id of 0 is none.
struct OfferSlots {
    Offer surprise, once, level, active, ex, res, bonus;

    void consider(const Offer& offer, ChargeType type) {
        switch (type) {
            case ChargeType::Surprise: surprise = offer; break;
            case ChargeType::Once: once = offer; break;
            case ChargeType::SurpriseEx: ex = offer; break;
            case ChargeType::Resources: res = offer; break;
            case ChargeType::Bonus: bonus = offer; break;
            case ChargeType::Event: active = offer; break;
            case ChargeType::Weekly: active = active.id == 0 ? offer : active; break;
            case ChargeType::Level: level = level.id == 0 || offer.id < level.id ? offer : level; break;
            case ChargeType::Starter: level = level.id == 0 ? offer : level; break;
        }
    }

    // Several slots share a button, so some offers give way to others.
    void store() const {
        const auto put = [](const char* idColumn, const char* timeColumn, const Offer& offer, bool givesWay = false) {
            dd.mygifts.set(idColumn, givesWay ? 0 : offer.id).set(timeColumn, givesWay ? 0 : offer.endtime);
        };
        put("SurpriseRechargeId", "SurpriseRechargeTime", surprise);
        put("OnceCharge", "OnceChargeTime", once, surprise.id != 0);
        put("LevelRechargeId", "LevelRechargeTime", level, ex.id != 0);
        put("ActiveCharge", "ActiveChargeTime", active, surprise.id != 0 || once.id != 0 || level.id != 0);
        put("SurpriseRechargeIdEx", "SurpriseRechargeTimeEx", ex);
        put("ResCharge", "ResChargeTime", res);
        put("BonusCharge", "BonusChargeTime", bonus);
    }
};

// For the replies whose screens leave it to the reader to tell of a refusal.
Code readCodeAloud(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) showPopTip(code);
    return code;
}

ChangeNameResult onUserChangeName(Message& m) {
    ChangeNameResult result{m.getCode()};
    if (!result.code.ok()) return result;
    result.name = m.getString(kNameWidth);
    const Id face = m.getLong();
    const auto item = ItemCount::read(m);
    const Count gold = m.getLong();

    dd.myinfo.set("name", result.name);
    if (face != 0) dd.myinfo.set("face", face);
    item.apply();
    dd.gold(gold);
    return result;
}

Code onVipActivation(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const NetTable period = m.getRow(tables::mylists());
    const Count gold = m.getLong();
    const auto item = ItemCount::read(m);

    if (period["start"] > 0) dd.mylists.upsert("type", queue::Vip).assign(period.row(1));
    dd.gold(gold);
    item.apply();
    return code;
}

GainResult onCardTakePrepaidCard(Message& m) {
    GainResult result{m.getCode()};
    if (!result.code.ok()) return result;
    Long card, gold;
    m.read(card, result.gained, gold);
    dd.gold(gold);
    return result;
}

// The gold comes with the charge push.
Code onTestCharge(Message& m) {
    return m.getCode();
}

RankPage::Row readRankRow(Message& m) {
    return {m.getLong(),
            m.getLong(),
            m.getLong(),
            m.getString(kNameWidth),
            m.getLong(),
            m.getLong(),
            m.getString(kTagWidth),
            m.getString(kNameWidth),
            m.getSuperLong()};
}

RankPage onGetRankUser(Message& m) {
    RankPage page{m.getCode()};
    if (!page.code.ok()) return page;
    m.read(page.openTime, page.type, page.ifLast, page.myRank);
    page.rows = m.getList(readRankRow);
    return page;
}

MyRanks onGetUserRankInfo(Message& m) {
    MyRanks ranks{m.getCode()};
    if (!ranks.code.ok()) return ranks;
    m.skip();
    m.read(ranks.fightRank, ranks.killRank, ranks.unionFightRank, ranks.unionKillRank);
    return ranks;
}

OfferList onGetChargeLists(Message& m) {
    OfferList list{m.getCode()};
    if (!list.code.ok()) return list;
    m.skip();  // the VIP level
    list.offers = m.getList([](Message& row) {
        return Offer{row.getLong(), row.getLong(), row.getLong(), row.getLong()};
    });

    OfferSlots slots;
    for (const Offer& offer : list.offers) {
        if (const auto* config = dd.cfgCharge.find(offer.id)) slots.consider(offer, ChargeType(config->type));
    }
    slots.store();
    return list;
}

OnlinePackResult onGetReward(Message& m) {
    OnlinePackResult result{m.getCode()};
    if (!result.code.ok()) return result;
    Seconds next;
    m.read(next, result.pack);
    dd.mygifts.set("onlinepack", next).set("onlinepackid", result.pack);
    return result;
}

DailyGoal readGoal(Message& m) {
    DailyGoal goal;
    m.read(goal.curstar, goal.progress, goal.curgoal, goal.rewardtype, goal.rewardtid, goal.rewardcount);
    return goal;
}

DailyGoals onGetDaytaskList(Message& m) {
    DailyGoals result{m.getCode()};
    if (!result.code.ok()) return result;
    m.skip(2);  // the reset time and the target level
    for (DailyGoal& goal : result.goals) goal = readGoal(m);
    Long step;
    m.read(result.boxesTaken, result.goldBox, step);
    // All the counts come first, then all the rows.
    for (auto& rewards : result.rewards) rewards.resize(std::size_t(m.getCount()));
    for (auto& rewards : result.rewards) {
        for (Gift& gift : rewards) m.read(gift.kind, gift.id, gift.count);
    }
    dd.myDayTask.set("time", result.goldBox).set("getStep", step);
    return result;
}

DailyReward onGetDaytaskReward(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return {code};
    return {code, m.getLong(), readGoal(m), m.getLong()};
}

GoldBoxResult onGetDaytaskNext(Message& m) {
    GoldBoxResult result{m.getCode()};
    if (!result.code.ok()) return result;
    Long step;
    m.read(result.goldBox, step);
    dd.myDayTask.set("time", result.goldBox).set("getStep", step);
    return result;
}

AlchemistResult onAlchemistAction(Message& m) {
    AlchemistResult result{readCodeAloud(m)};
    if (!result.code.ok()) return result;
    result.action = m.getLong();
    m.skip(8);  // the request's other fields
    const auto item = ItemCount::read(m);
    const Count gold = m.getLong();

    dd.gold(gold);
    item.apply();
    if (Hud* shown = sceneHud(); shown && result.action == kAlchemistSkillUsed) {
        shown->onShowTips(langString("技能使用成功"), TipStyle::Good);
    }
    return result;
}

GainResult onGemDecompose(Message& m) {
    GainResult result{readCodeAloud(m)};
    if (!result.code.ok()) return result;
    ItemCount gems, powder;
    Count decomposed;
    m.read(gems.item, decomposed, gems.count, powder.item, result.gained, powder.count);
    gems.apply();
    powder.apply();
    return result;
}

Code onEquipSell(Message& m) {
    const Code code = readCodeAloud(m);
    if (!code.ok()) return code;
    Long tid, silver;
    m.read(tid, silver);
    const auto returned = m.getList(ItemCount::read);

    dd.silver(silver);
    for (const ItemCount& item : returned) item.apply();
    dd.myArms.removeRow("tid", tid);
    return code;
}

Code onRestrictedBonusTopupTakeBonus(Message& m) {
    const Code code = readCodeAloud(m);
    if (!code.ok()) return code;
    const NetTable pack = m.getRow(tables::RestrictedGift());
    for (const auto held : dd.RestrictedGift) {
        if (held["id"] == pack["id"]) held.assign(pack.row(1));
    }
    return code;
}

}  // namespace

Message changeLordNameRequest(std::string_view name) {
    return request(0x10b, FixedText{name, kNameWidth}, 0);
}

Message changeFaceRequest(Id face) {
    return request(0x10b, FixedText{"", kNameWidth}, face);
}

Message vipActivationRequest(Id item) {
    return request(0x139, item);
}

Message monthCardRequest(int card) {
    return request(0x152, card);
}

Message testChargeRequest(Id offer) {
    return request(0x135, offer);
}

Message rankPageRequest(Ranking ranking, Long lastRankShown) {
    return request(0x1b, 0, ranking, FixedText{"", kNameWidth}, lastRankShown);
}

Message rankSearchRequest(Ranking ranking, std::string_view name) {
    return request(0x1b, 1, ranking, FixedText{name, kNameWidth}, 0);
}

Message myRanksRequest() {
    return request(0x47, 0);
}

Message chargeListsRequest() {
    return request(0x43);
}

Message onlinePackRequest() {
    return request(0x132);
}

Message dailyGoalsRequest() {
    return request(0x53);
}

Message dailyRewardRequest(int kind) {
    return request(0x16b, kind);
}

Message goldBoxRequest() {
    return request(0x16d);
}

Message alchemistRequest(Long action, Long parameter, Id gift, Count count) {
    return request(0x143, action, parameter, gift, count).addZeros(5);
}

Message gemDecomposeRequest(Id gem) {
    return request(0x144, gem, 1);
}

Message equipSellRequest(Id tid) {
    return request(0x14f, tid);
}

Message restrictedBonusRequest(Id pack) {
    return request(0x180, pack).addZeros(4);
}

void user_addEventListener() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_User_ChangeName, onUserChangeName);
    net.addEventListener(Qmb_vip_Activation, onVipActivation);
    net.addEventListener(Qmb_card_TakePrepaidCard, onCardTakePrepaidCard);
    net.addEventListener(Qmb_charge_TestCharge, onTestCharge);
    net.addEventListener(Qmb_GetRankUser, onGetRankUser);
    net.addEventListener(Qmb_GetUserRankInfo, onGetUserRankInfo);
    net.addEventListener(Qmb_charge_GetTopupLists, onGetChargeLists);
    net.addEventListener(Qmb_online_GetReward, onGetReward);
    net.addEventListener(Qmb_daytask_GetList, onGetDaytaskList);
    net.addEventListener(Qmb_daytask_GetReward, onGetDaytaskReward);
    net.addEventListener(Qmb_daytask_GetNextBox, onGetDaytaskNext);
    net.addEventListener(Qmb_AlchemistAction, onAlchemistAction);
    net.addEventListener(Qmb_GemDecompose, onGemDecompose);
    net.addEventListener(Qmb_EquipSell, onEquipSell);
    net.addEventListener(Qmb_RestrictedBonusTopupTakeBonus, onRestrictedBonusTopupTakeBonus);
}

}  // namespace qelt
