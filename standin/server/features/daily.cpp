// What renews at midnight: the daily goals with their star chests and the gold chest, and the online packs.
//
// A goal's progress is what its measure has grown by since the day began, up to the target of its stage; the targets
// of the three stages add up. Finishing all five goals earns a gold chest for the next day, whose step grows with
// each day in a row.
#include "protocol/personal.h"
#include "protocol/pushes.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

constexpr Code kNotYet = 2;
constexpr int kGoals = 5, kStages = 3, kStarsPerChest = 5, kChests = 3;
constexpr Seconds kDay = 86400;

// The targets of the stages of each goal, and the reward of each stage.
constexpr Count kTargets[kGoals][kStages]{
    {5000, 20000, 60000}, {200, 1000, 4000}, {300, 1500, 5000}, {100, 500, 1500}, {100, 400, 1200}};
constexpr Gift kStageRewards[kGoals]{{GiftKind::Wood, 0, 3000},
                                     {GiftKind::Food, 0, 3000},
                                     {GiftKind::Stone, 0, 2000},
                                     {GiftKind::Silver, 0, 2000},
                                     {GiftKind::Item, 3001, 1}};
const std::vector<Gift> kChestRewards[]{
    {{GiftKind::Wood, 0, 10000}, {GiftKind::Item, 3001, 1}},
    {{GiftKind::Food, 0, 20000}, {GiftKind::Item, 3111, 2}, {GiftKind::Silver, 0, 5000}},
    {{GiftKind::Gold, 0, 50}, {GiftKind::Item, 3003, 1}, {GiftKind::Iron, 0, 20000}},
    {{GiftKind::Gold, 0, 100}, {GiftKind::Item, 3001, 2}},
    {{GiftKind::Gold, 0, 200}, {GiftKind::Item, 3111, 3}, {GiftKind::Item, 3003, 1}},
    {{GiftKind::Gold, 0, 300}, {GiftKind::Item, 3003, 2}, {GiftKind::Item, 1025, 1}, {GiftKind::Stone, 0, 30000}},
};

std::string key(std::string_view what, int goal) {
    return fmt::format("daily{}{}", what, goal);
}

Count stock(Player& p) {
    Count held = 0;
    for (const auto r : {Resource::Wood, Resource::Food, Resource::Stone, Resource::Iron}) held += p.held(r);
    return held;
}

// 1 gathering (the day's highest stock, so that spending takes nothing back), 2 training, 3 building and research,
// 4 alliance contribution, 5 heroes' levels.
Count measure(Player& p, int goal) {
    switch (goal) {
        case 1: return std::max(p.number("dailyStock"), stock(p));
        case 2: return p.powerParts().soldiers;
        case 3: {
            const PowerParts parts = p.powerParts();
            return parts.buildings + parts.research;
        }
        case 4: return p.myUnion["unionpoint"];
        case 5: return p.heros.sum("level") * 100;
        default: return 0;
    }
}

Count& stars(Player& p, int goal) {
    return p.number(key("Stars", goal));
}

Count target(Player& p, int goal) {
    return kTargets[goal - 1][std::min(stars(p, goal), Count(kStages - 1))];
}

Count progress(Player& p, int goal) {
    const Count grown = measure(p, goal) - p.number(key("Base", goal)) + p.number(key("Extra", goal));
    return std::clamp(grown, Count(0), target(p, goal));
}

bool isClaimable(Player& p, int goal) {
    return stars(p, goal) < kStages && progress(p, goal) == target(p, goal);
}

Count starCount(Player& p) {
    Count total = 0;
    for (int goal = 1; goal <= kGoals; ++goal) total += stars(p, goal);
    return total;
}

bool isChestClaimable(Player& p) {
    const Count taken = p.number("dailyChests");
    return taken < kChests && starCount(p) >= kStarsPerChest * (taken + 1);
}

Seconds goldBoxLeft(Player& p) {
    return p.number("goldBoxTime") - p.server.now();
}

bool isGoldBoxOpen(Player& p) {
    const Seconds box = p.number("goldBoxTime");
    return box > 1 && goldBoxLeft(p) > 0 && goldBoxLeft(p) <= kDay;
}

bool canReceive(Player& p) {
    for (int goal = 1; goal <= kGoals; ++goal) {
        if (isClaimable(p, goal)) return true;
    }
    return isChestClaimable(p) || isGoldBoxOpen(p);
}

DailyGoal goalOf(Player& p, int goal) {
    const Gift& reward = kStageRewards[goal - 1];
    return {stars(p, goal), progress(p, goal), target(p, goal), reward.kind, reward.id, reward.count};
}

bool isAllDone(Player& p) {
    for (int goal = 1; goal <= kGoals; ++goal) {
        if (stars(p, goal) < kStages) return false;
    }
    return true;
}

// It opens at the next midnight and can be taken that day.
void earnGoldBox(Player& p) {
    Count& streak = p.number("goldBoxStreak");
    streak = std::min(streak + 1, Count(kChests));
    p.number("goldBoxTime") = p.server.dayStart() + 2 * kDay;
    p.number("goldBoxStep") = kStarsPerChest * streak;
}

void startDay(Player& p) {
    if (p.number("dailyDay") != 0 && !isAllDone(p)) p.number("goldBoxStreak") = 0;
    p.number("dailyDay") = p.server.dayStart();
    p.number("dailyChests") = 0;
    p.number("dailyStock") = 0;
    for (int goal = 1; goal <= kGoals; ++goal) {
        stars(p, goal) = 0;
        p.number(key("Base", goal)) = measure(p, goal);
        p.number(key("Extra", goal)) = 0;
    }
}

// The first pack of the day counts from midnight, or from the login that comes later.
void startPacks(Player& p) {
    p.number("packDay") = p.server.dayStart();
    const auto minutes = p.server.db.fetchLong("select time from cfg_zaixian where id = 1");
    p.mygifts.set("onlinepackid", minutes ? 1 : 0).set("onlinepack", p.server.now() + 60 * minutes.value_or(0));
}

void renew(Player& p) {
    if (p.number("dailyDay") != p.server.dayStart()) startDay(p);
    p.number("dailyStock") = measure(p, 1);
    if (p.number("packDay") != p.server.dayStart()) startPacks(p);
}

void list(Request& r) {
    Player& p = r.player;
    Message reply(replyTo(r.getCmd()), code::kOk);
    reply.add(p.server.dayStart() + kDay, p.level());
    for (int goal = 1; goal <= kGoals; ++goal) declared::write(reply, goalOf(p, goal));
    reply.add(p.number("dailyChests"), p.number("goldBoxTime"), p.number("goldBoxStep"));
    for (const auto& rewards : kChestRewards) reply.add(Long(rewards.size()));
    for (const auto& rewards : kChestRewards) {
        for (const Gift& gift : rewards) reply.add(gift.kind, gift.id, gift.count);
    }
    p.send(std::move(reply));
}

void claim(Request& r, const DailyRewardClaim& a) {
    Player& p = r.player;
    const Long kind = a.kind;
    require(kind >= 0 && kind <= kGoals, code::kFailed);
    DailyRewardClaimed claimed{.kind = kind};
    if (kind == 0) {
        require(isChestClaimable(p), kNotYet);
        Count& taken = p.number("dailyChests");
        for (const Gift& gift : kChestRewards[taken]) p.give(gift);
        ++taken;
    } else {
        const int goal = int(kind);
        require(isClaimable(p, goal), kNotYet);
        p.give(kStageRewards[goal - 1]);
        ++stars(p, goal);
        if (isAllDone(p)) earnGoldBox(p);
        claimed.goal = goalOf(p, goal);
    }
    claimed.boxesTaken = int(p.number("dailyChests"));
    r.ok(claimed);
}

void openGoldBox(Request& r) {
    Player& p = r.player;
    require(isGoldBoxOpen(p), kNotYet);
    const Count step = p.number("goldBoxStep");
    for (const Gift& gift : kChestRewards[kChests + std::clamp(step / kStarsPerChest, Count(1), Count(kChests)) - 1]) {
        p.give(gift);
    }
    p.number("goldBoxTime") = 1;
    r.ok(GoldBoxOpened{1, step});
}

void claimPack(Request& r) {
    Player& p = r.player;
    const Long pack = p.mygifts["onlinepackid"];
    require(pack > 0 && p.mygifts["onlinepack"] <= p.server.now(), kNotYet);
    const auto gifts = p.server.db.sql_fetch_one_cell("select jiangli from cfg_zaixian where id = ?", {pack});
    require(gifts);
    for (const Gift& gift : giftPack(*gifts)) p.give(gift);
    const auto minutes = p.server.db.fetchLong("select time from cfg_zaixian where id = ?", {pack + 1});
    p.mygifts.set("onlinepackid", minutes ? pack + 1 : 0)
        .set("onlinepack", minutes ? p.server.now() + 60 * *minutes : 0);
    r.ok(OnlinePackClaimed{p.mygifts["onlinepack"], p.mygifts["onlinepackid"]});
}

// The push says only whether something waits; it goes again whenever a goal moves, so that the client may ask.
Message describe(Player& p) {
    Message state(kDailyPush, p.uid(), Long(canReceive(p)), p.number("goldBoxTime"), p.number("goldBoxStep"));
    for (int goal = 1; goal <= kGoals; ++goal) state.add(progress(p, goal), stars(p, goal));
    return state;
}

// Some goals are under way, some stages are claimed, and the gold chest earned yesterday opens at midnight.
void seedGrown(Player& p) {
    p.number("dailyStock") = 0;
    for (int goal = 1; goal <= kGoals; ++goal) p.number(key("Base", goal)) = measure(p, goal);
    stars(p, 1) = 2;
    stars(p, 2) = 1;
    p.number(key("Extra", 1)) = kTargets[0][2];
    p.number(key("Extra", 2)) = kTargets[1][1];
    p.number(key("Extra", 3)) = kTargets[2][0] / 2;
    p.number("goldBoxStreak") = 1;
    p.number("goldBoxTime") = p.server.dayStart() + 2 * kDay;
    p.number("goldBoxStep") = kStarsPerChest;
    p.mygifts.set("onlinepackid", 3).set("onlinepack", p.server.now() + 45);
}

}  // namespace

void daily(Server& server) {
    server.on(kDailyGoals, list);
    server.on(kDailyReward, claim);
    server.on(kGoldBox, openGoldBox);
    server.on(kOnlinePack, claimPack);
    server.onSeed(City::New, renew);
    server.onSeed(City::Grown, seedGrown);
    server.onTick(renew);
    server.watch(Sent::AfterLoad, describe, [](Player& p, const Message&) {
        p.push(kDailyPush, DailyChest{Long(canReceive(p)), p.number("goldBoxTime"), p.number("goldBoxStep")});
    });

    // daily GOAL AMOUNT: the goal's measure grows so much
    server.command("daily", [](Command& c) {
        Player& p = c.player();
        const Long goal = c.number();
        require(goal >= 1 && goal <= kGoals);
        p.number(key("Extra", int(goal))) += c.number();
    });
    // gold box SECONDS STEP: the gold chest runs out so long from now; 1 claimed, 0 none
    server.command("gold box", [](Command& c) {
        Player& p = c.player();
        const Long left = c.number();
        p.number("goldBoxTime") = left > 1 ? p.server.now() + left : left;
        p.number("goldBoxStep") = c.number(kStarsPerChest);
    });
}

}  // namespace qelt::server
