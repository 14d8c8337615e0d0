// The training room: resources donated for badges, with critical rolls, and badges donated for luck and levels.
// Each resource donation adds to a cooldown; above eight hours of it the resources are refused, and gold buys it off.
#include "protocol/economy.h"
#include "standin/server/server.h"
#include "state/rules/gold_price.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

// Answers the training room's request: it takes a donation of resources or badges, or gold to end
// the cooldown, and replies with the room's full state. Level, luck and cooldown are references to
// the player's saved numbers, so changes to them last. Resources yield badges and lengthen the
// cooldown, while badges are spent on a chance to raise the level. A higher level raises both the
// effects and the price of the next resource donation.
constexpr Long kQuery = 0, kResource = 1, kBadges = 2, kSpeedUp = 9;
constexpr Id kBadge = 1060;
constexpr Seconds kCap = 8 * kHour, kPerDonation = 2 * kHour;
constexpr Long kLuckStep = 10, kMaxLuck = 100, kBadgesPerDonation = 10, kBadgesPerLevel = 30;
constexpr Id kAttack = 901, kDefence = 902;
constexpr Code kCoolingDown = 30;
constexpr Code kTooFewBadges = 31;

// What one donation takes, by gift kind 2 (oil) to 7 (gold), at the room's level.
Count costOf(Long kind, Long level) {
    // The kind must be from 2 to 7, which the caller checks, since kind - 2 indexes the array.
    // Kind 3 at level 3 costs 5000 * 3 = 15000.
    constexpr Count kBase[]{2000, 5000, 1000, 5000, 3000, 20};
    return kBase[kind - 2] * level;
}

Cost costIn(Long kind, Count amount) {
    switch (kind) {
        case 2: return {.stone = amount};
        case 3: return {.wood = amount};
        case 4: return {.iron = amount};
        case 5: return {.food = amount};
        case 6: return {.silver = amount};
        default: return {.gold = amount};
    }
}

// 10, 20, 30 or 50 badges.
Long badgesOf(Player& p) {
    const int roll = p.server.random.between(1, 100);
    // Rolls 1 to 70 give 10 badges, 71 to 88 give 20, 89 to 97 give 30 and 98 to 100 give 50.
    return kBadgesPerDonation * (roll <= 70 ? 1 : roll <= 88 ? 2 : roll <= 97 ? 3 : 5);
}

void training(Request& r, const TrainingRoom& a) {
    Player& p = r.player;
    const Long action = Long(a.action), kind = Long(a.donated);
    Long& level = p.number("trainingLevel");
    Long& luck = p.number("trainingLuck");
    Long& cooldown = p.number("trainingCd");
    // A level of 0 would make donations free.
    level = std::max<Long>(level, 1);
    const Seconds now = r.server.now();
    Long gained = 0;
    if (action == kResource) {
        require(kind >= 2 && kind <= 7);
        // The cooldown is stored as the time at which it ends. The check comes before the new two
        // hours are added, so exactly eight hours still passes and may grow to ten. From no
        // cooldown, five donations in a row are accepted and the sixth is refused.
        require(cooldown - now <= kCap, kCoolingDown);
        const Count cost = costOf(kind, level);
        p.charge(costIn(kind, cost));
        gained = badgesOf(p);
        p.addItem(kBadge, gained);
        // An expired cooldown counts from now; adding to its old end would shorten the wait or
        // lose it.
        cooldown = std::max(cooldown, now) + kPerDonation;
    } else if (action == kBadges) {
        require(p.itemCount(kBadge) >= kBadgesPerLevel, kTooFewBadges);
        p.charge({.item = kBadge, .itemCount = kBadgesPerLevel});
        // Luck makes a level likelier: at the maximum it is certain.
        if (r.server.random.between(1, kMaxLuck) <= luck + kLuckStep) {
            ++level;
            luck = 0;
        } else {
            luck = std::min(kMaxLuck, luck + kLuckStep);
        }
    } else if (action == kSpeedUp) {
        require(cooldown > now);
        p.charge({.gold = getRealGoodp(cooldown - now)});
        // Zero lies in the past, so the next donation starts its two hours from now.
        cooldown = 0;
    } else {
        require(action == kQuery);
    }
    // Costs and effects are worked out after the action, so a level just gained already shows. At
    // level 3 the effects read 3 and 6 now, 4 and 8 at the next level.
    r.ok(TrainingRoomState{.type = a.action,
                           .cd = cooldown,
                           .gold = p.held(Resource::Gold),
                           .item = kBadge,
                           .itemCnt = p.itemCount(kBadge),
                           .itemGet = gained,
                           .nowLevel = level,
                           .nowLuck = luck,
                           .MaxLuck = kMaxLuck,
                           .getLuck = kLuckStep,
                           .needGold = 0,
                           .needItemCnt = kBadgesPerLevel,
                           .shiCnt = costOf(2, level),
                           .muCnt = costOf(3, level),
                           .tieCnt = costOf(4, level),
                           .liangCnt = costOf(5, level),
                           .yinCnt = costOf(6, level),
                           .jinCnt = costOf(7, level),
                           .effect1id = kAttack,
                           .effect1can1 = level,
                           .effect1can2 = level + 1,
                           .effect2id = kDefence,
                           .effect2can1 = 2 * level,
                           .effect2can2 = 2 * level + 2});
}

}  // namespace

void training_room(Server& server) {
    server.on(kTrainingRoom, training);
}

}  // namespace qelt::server
