// The prize wheels and the slot machine of the club. The wheels' slots are in cfg_lottery.
#include "protocol/economy.h"
#include "protocol/pushes.h"
#include "standin/server/server.h"
#include "state/config/army_rows.h"
#include "state/config/item_rows.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

// Runs two prize wheels and a slot machine, all paid for before anything is drawn. Both wheels
// share one path: a handler checks the action, then either lists the slots in a push or lets spin
// charge, draw by weight and give the prize. The slots are read from the database for each listing
// and each draw. The holiday wheel's start and end are numbers of the server's world, shared by
// all players, while the slot machine keeps its luck in the player's own row.
constexpr Id kLuckyCoin = 2041;
constexpr Id kPumpkinCoin = 2042;
constexpr Id kChip = 1024;
constexpr Count kCoinPrice = 150;  // when the coin has no price of its own
constexpr Code kTooFewChips = 101024;
constexpr int kMostCrystals = 30;
constexpr Long kFullLuck = 20;

// The values are those of the wheel column in cfg_lottery.
enum class Wheel { Lucky = 1, Holiday = 2 };
enum Action : Long { List = 0, Coin = 1, Gold = 2, Ten = 9 };

struct Slot {
    Long type, item, count, weight;
};

std::vector<Slot> slotsOf(Server& server, Wheel wheel) {
    std::vector<Slot> slots;
    for (const auto row :
         server.db.sql_fetch_rows("select * from cfg_lottery where wheel = ? order by slot", {Long(wheel)})) {
        slots.push_back({row["type"], row["item"], row["count"], row["weight"]});
    }
    return slots;
}

Message withSlots(Message push, const std::vector<Slot>& slots) {
    // The number of slots goes ahead of them; the weights are not sent.
    push.addZeros(3).add(Long(slots.size()));
    for (const Slot& slot : slots) push.add(slot.type, slot.item, slot.count);
    return push;
}

// The lucky wheel's prizes stay for the day.
void pushWheel(Player& p) {
    p.send(withSlots(Message(kWheelPush, p.uid(), p.server.dayStart() + kDay), slotsOf(p.server, Wheel::Lucky)));
}

// Returns a reference, so the command below sets the stored number by assigning to the call.
Seconds& holidayStart(Server& server) {
    return server.world.number("holidayWheelStart");
}
Seconds& holidayEnd(Server& server) {
    return server.world.number("holidayWheelEnd");
}

void pushHoliday(Player& p) {
    Server& s = p.server;
    p.send(withSlots(Message(kHolidayPush, p.uid(), holidayStart(s), holidayEnd(s), kPumpkinCoin),
                     slotsOf(s, Wheel::Holiday)));
}

// The result refers into the vector passed in, so that vector must outlive it; spin also relies on
// this to work out the slot's position.
const Slot& drawSlot(Server& server, const std::vector<Slot>& slots) {
    require(!slots.empty());
    Long total = 0;
    for (const Slot& slot : slots) total += slot.weight;
    int ticket = server.random.between(1, int(total));
    for (const Slot& slot : slots) {
        // Each weight is taken from the ticket until it reaches 0 or less. With weights 5, 3 and
        // 2, tickets 1 to 5 win the first slot, 6 to 8 the second, and 9 and 10 the third.
        if ((ticket -= int(slot.weight)) <= 0) return slot;
    }
    return slots.back();
}

Count coinPrice(Server& server) {
    const PropRow* coin = server.config.cfgProp.find(kLuckyCoin);
    return coin && coin->value > 0 ? coin->value : kCoinPrice;
}

// Ten draws give ten times the prize of one.
void spin(Request& r, Wheel wheel, Id coin, Action action) {
    Player& p = r.player;
    const Count draws = action == Ten ? 10 : 1;
    const Count coins = std::min(p.itemCount(coin), draws);
    // Gold may pay for one draw, or fill up ten on the lucky wheel. The holiday wheel needs all
    // its coins: ten draws with 9 coins are refused.
    const bool paysGold = action == Gold || (action == Ten && wheel == Wheel::Lucky);
    require(coins == draws || paysGold, code::kNoItem);
    const Count fromCoins = action == Gold ? 0 : coins;
    // Ten lucky draws with 4 coins take those 4 and the gold price of 6, which is 900 at the
    // default price of 150. The Gold action leaves the coins alone even when some are held.
    p.charge({.gold = (draws - fromCoins) * coinPrice(r.server), .item = coin, .itemCount = fromCoins});

    const std::vector<Slot> slots = slotsOf(r.server, wheel);
    const Slot& won = drawSlot(r.server, slots);
    const Count count = won.count * draws;
    p.addItem(won.item, count);
    // Counted from 1 in slot order, which leaves 0 for the answers that only list the wheel.
    const Long stop = Long(&won - slots.data()) + 1;
    const Long gold = p.held(Resource::Gold);
    const auto asked = WheelAction(Long(action));
    const int item = int(won.item);  // a config row's
    if (wheel == Wheel::Lucky) {
        return r.ok(LuckyWheelDrawn{asked, stop, p.itemCount(coin), gold, item, count, p.itemCount(won.item)});
    }
    r.ok(HolidayWheelDrawn{asked, stop, int(coin), p.itemCount(coin), gold, item, count, p.itemCount(won.item)});
}

void luckyWheel(Request& r, const WheelSpin& asked) {
    const auto action = Action(asked.action);
    require(action == List || action == Coin || action == Gold || action == Ten);
    if (action != List) return spin(r, Wheel::Lucky, kLuckyCoin, action);
    pushWheel(r.player);
    r.ok(LuckyWheelDrawn{asked.action, 0, r.player.itemCount(kLuckyCoin), r.player.held(Resource::Gold)});
}

void holidayWheel(Request& r, const WheelSpin& asked) {
    const auto action = Action(asked.action);
    require(action == List || action == Coin || action == Ten);
    if (action != List) return spin(r, Wheel::Holiday, kPumpkinCoin, action);
    pushHoliday(r.player);
    r.ok(HolidayWheelDrawn{asked.action, 0, int(kPumpkinCoin), r.player.itemCount(kPumpkinCoin),
                           r.player.held(Resource::Gold)});
}

// Crystals of random kinds, one to three of each, at most thirty in all. Luck rises with every chip staked, and
// starts again once it is full.
void slotMachine(Request& r, const SlotMachine& a) {
    const Count stake = a.chips;
    require(stake == 1 || stake == 10);
    Player& p = r.player;
    require(p.itemCount(kChip) >= stake, kTooFewChips);
    p.charge({.item = kChip, .itemCount = stake});

    const auto& kinds = r.server.config.cfgCrystal;
    require(kinds.size() > 0);
    std::vector<std::array<Long, 3>> rows;
    int total = 0;
    // Ten pulls of at most three crystals come to thirty at most, so the cap only starts to trim
    // if larger stakes or bigger pulls are allowed.
    for (Count pull = 0; pull < stake && total < kMostCrystals; ++pull) {
        // Every kind is equally likely. The kinds must not be empty, or the upper bound would be
        // -1.
        const CrystalRow& kind = *std::next(kinds.begin(), r.server.random.between(0, int(kinds.size()) - 1));
        const int count = std::min(r.server.random.between(1, 3), kMostCrystals - total);
        total += count;
        rows.push_back({pull + 1, kind.id, count});
        for (int i = 0; i < count; ++i) p.addCrystal(kind.id);
    }
    // What goes past full is kept: 15 with a stake of 10 becomes 5, and 19 with a stake of 1
    // becomes 0.
    const Long luck = (p.myinfo["lucky"] + stake) % kFullLuck;
    p.myinfo.set("lucky", luck);
    SlotMachineDone done{.staked = stake, .spent = stake, .chips = p.itemCount(kChip), .luck = luck};
    for (const auto& row : rows) done.wins.push_back({row[0], row[1], row[2]});
    r.ok(done);
}

}  // namespace

void lottery(Server& server) {
    server.on(kLuckyWheel, luckyWheel);
    server.on(kHolidayWheel, holidayWheel);
    server.on(kSlotMachine, slotMachine);
    server.onLogin([](Player& p) {
        // An end of 0 means that no holiday wheel has been set, and nothing is pushed; the end
        // isn't compared with the clock here.
        if (holidayEnd(p.server) > 0) pushHoliday(p);
    });
    server.command("holiday wheel", [](Command& c) {
        const Seconds lasts = c.number();
        // Starts a second in the past, so the period has already begun when the push arrives.
        holidayStart(c.server) = c.server.now() - 1;
        holidayEnd(c.server) = c.server.now() + lasts;
        if (Player* p = c.server.lastLogin()) pushHoliday(*p);
    });
}

}  // namespace qelt::server
