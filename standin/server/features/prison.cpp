// The prison: captured heroes to punish, free or execute, and the zombie corpses that its slots study.
#include "protocol/economy.h"
#include "protocol/events.h"
#include "standin/server/server.h"
#include "state/config/army_rows.h"

namespace qelt::server {
namespace {

// Keeps two saved tables for a player, captured heroes and corpses, and answers the requests that
// list them, act on them or open more slots. Waiting times are stored as absolute seconds and
// compared with the server's clock when an order arrives. The numbers of open slots live outside
// these tables, in myinfo and mygifts. The seed and the two give commands write the same rows that
// the requests read, so both must agree on the columns.
constexpr SavedTable kPrisoners{
    "prisoners", [] {
        return NetTable::plain({"slot", "owner", textCol("flag", 3), textCol("ownerName", 15), "hid", "kind", "level",
                                "executestart", "executeTime", "releaseTime", "actionCD", "freezeCD"});
    }};
// A row with type 0 is an empty slot. State 0 is a corpse that may still be put to study, and
// state 1 is one that has been.
constexpr SavedTable kCorpses{"corpses", [] { return NetTable::plain({"slot", "type", "state", "endTime"}); }};

constexpr Long kPrisonReward = 23;  // the drop push's source
constexpr Long kMostPrisonSlots = 30, kFirstPrisonSlots = 2;
// Slots 1 to 15 are regular and have to be opened in turn. Numbers above kExtraSlots, such as 101,
// are extra slots: they need no opening, and their row goes once it is emptied.
constexpr Long kMostCorpseSlots = 15, kFirstCorpseSlots = 3, kExtraSlots = 100;
constexpr Long kStudyNowPrice = 200;
// In seconds: ten minutes of rest, half an hour until release, four hours until execution, a day
// until escape and eight hours of study.
constexpr Seconds kRest = 600, kMayRelease = 1800, kMayExecute = 4 * 3600, kEscape = 24 * 3600, kStudy = 8 * 3600;
// Indexed by the slot number itself, so slot 4 costs 50 and slot 15 costs 800. Entries 0 to 3 are
// padding for the slots that are open from the start. The size must stay one above
// kMostCorpseSlots.
constexpr std::array<Count, 16> kCorpseSlotPrices{0,   0,   0,   0,   50,  100, 150, 200,
                                                  250, 300, 350, 400, 500, 600, 700, 800};

enum class CorpseAction : Long { Study = 1, StudyNow = 8, Discard = 9 };

// A count of 0 stands for a player whose slots were never set, who gets the first two.
Long openPrisonSlots(Player& p) {
    const Long open = p.myinfo["GeneralPrisonCnt"];
    return open > 0 ? open : kFirstPrisonSlots;
}

// Works as openPrisonSlots does, but the count is kept in mygifts and starts at three.
Long openCorpseSlots(Player& p) {
    const Long open = p.mygifts["ZombieCount"];
    return open > 0 ? open : kFirstCorpseSlots;
}

void listPrisoners(Request& r, const Unused&) {
    PrisonerRows list;
    for (const auto row : r.player.table(kPrisoners)) {
        list.rows.push_back({.playerUid = row["owner"],
                             .unionFlag = row.text("flag"),
                             .playername = row.text("ownerName"),
                             .playerlevel = row["level"],
                             .herohid = row["hid"],
                             .heroid = row["kind"],
                             .herolevel = row["level"],
                             .heroprisonState = 1,
                             .executestart = row["executestart"],
                             .executeTime = row["executeTime"],
                             .releaseTime = row["releaseTime"],
                             .actionCD = row["actionCD"],
                             .freezeCD = row["freezeCD"]});
    }
    r.ok(list);
}

void openPrisonSlot(Request& r, const OpenPrisonSlot& a) {
    Player& p = r.player;
    const Long slot = a.slot;
    // Slots open strictly one after another: with 2 open only 3 is accepted, and with 30 open
    // nothing is. Repeating an order that succeeded is therefore refused and not charged again.
    require(slot == openPrisonSlots(p) + 1 && slot <= kMostPrisonSlots);
    // The first bought slot, number 3, costs 50 gold, and each later one 50 more, up to 1400 for
    // slot 30.
    p.charge({.gold = (slot - 2) * 50});
    p.myinfo.set("GeneralPrisonCnt", slot);
    r.ok(SlotOpened{slot, p.held(Resource::Gold)});
}

// Punishing rests the prisoner a while and pays in resources or speed-ups; release and execution free its slot.
void prisonAction(Request& r, const PrisonOrder& a) {
    Player& p = r.player;
    const auto action = a.action;
    const Id owner = a.owner, hid = a.hid;
    NetTable& held = p.table(kPrisoners);
    TableRow prisoner;
    // Rows are numbered from 1. Both the owner and the hero's id must match the order; without a
    // match the row stays empty and the order is refused.
    for (int i = 1; i <= held.rowCount(); ++i) {
        if (held.row(i)["owner"] == owner && held.row(i)["hid"] == hid) prisoner = held.row(i);
    }
    require(bool(prisoner));
    const Seconds now = r.server.now();
    switch (action) {
        case PrisonAction::Whip:
        case PrisonAction::Shock: {
            // Whipping and shocking share one rest time, so either of them blocks both for the
            // next ten minutes.
            require(prisoner["freezeCD"] <= now);
            prisoner.set("freezeCD", now + kRest);
            r.ok(PrisonActionDone{action, owner, hid, prisoner["actionCD"], prisoner["freezeCD"]});
            const Gift gift =
                action == PrisonAction::Whip ? Gift{GiftKind::Wood, 0, 5000} : Gift{GiftKind::Item, 3001, 1};
            // Returning here keeps the prisoner. The cases that break out of the switch go on to
            // remove the row.
            return p.grant({gift}, kPrisonReward);
        }
        // Release waits for actionCD and execution for executeTime, so a hero can be freed well
        // before being executed.
        case PrisonAction::Release: require(prisoner["actionCD"] <= now); break;
        case PrisonAction::Execute: require(prisoner["executeTime"] <= now); break;
        default: require(false);
    }
    // The answer still reports these two times, so they are read before the row is removed.
    const Long actionCD = prisoner["actionCD"], freezeCD = prisoner["freezeCD"];
    held.removeRow("hid", hid);
    // The count is taken from the table after the removal, so it cannot drift from the number of
    // rows.
    p.myinfo.set("GeneralPrisonerCnt", held.rowCount());
    r.ok(PrisonActionDone{action, owner, hid, actionCD, freezeCD});
}

CorpseRecord recordOf(ConstTableRow corpse) {
    return {corpse["slot"], corpse["type"], corpse["state"], corpse["endTime"]};
}

void listCorpses(Request& r) {
    CorpseRows list;
    for (const auto corpse : r.player.table(kCorpses)) list.rows.push_back(recordOf(corpse));
    r.ok(list);
}

void openCorpseSlot(Request& r, const CorpseSlot& a) {
    Player& p = r.player;
    const Long slot = a.slot;
    // The same rule as for prison slots: only the next number, and at most 15. It also keeps the
    // index into the price table within range.
    require(slot == openCorpseSlots(p) + 1 && slot <= kMostCorpseSlots);
    p.charge({.gold = kCorpseSlotPrices[std::size_t(slot)]});
    p.mygifts.set("ZombieCount", slot);
    r.ok(SlotOpened{slot, p.held(Resource::Gold)});
}

// Checks the slot, changes the corpse as ordered, and answers with the row as it then stands and
// the gold left. Study starts on a corpse that is already there, StudyNow buys one for an empty
// slot, and Discard empties the slot.
void corpseAction(Request& r, const BuffZombieOrder& a) {
    Player& p = r.player;
    const Long action = Long(a.action), slot = a.slot;
    NetTable& corpses = p.table(kCorpses);
    const bool regular = slot >= 1 && slot <= openCorpseSlots(p);
    // An extra slot needs no opening, but a regular number beyond the open ones is refused, as is
    // anything from 16 to 100.
    require(regular || slot > kExtraSlots);
    TableRow corpse = corpses.findRow("slot", slot);
    const Seconds now = r.server.now();
    switch (CorpseAction(action)) {
        case CorpseAction::Study:
            require(corpse && corpse["type"] != 0 && corpse["state"] == 0);
            corpse.set("state", 1).set("endTime", now + kStudy);
            break;
        case CorpseAction::StudyNow: {
            // Only an empty regular slot qualifies: one without a row, or one whose row was
            // cleared to type 0 by a discard.
            require(regular && (!corpse || corpse["type"] == 0));
            p.charge({.gold = kStudyNowPrice});
            // The kind is drawn from 1 to the number of configured corpses. With a failed or empty
            // count the range is still 1 to 1.
            const int kinds =
                std::max(int(r.server.db.fetchLong("select count(*) from cfg_buffcorpse").value_or(1)), 1);
            corpse = corpses.upsert("slot", slot);
            corpse.set("type", r.server.random.between(1, kinds)).set("state", 1).set("endTime", now + kStudy);
            break;
        }
        case CorpseAction::Discard:
            require(corpse && corpse["type"] != 0);
            corpse.set("type", 0).set("state", 0).set("endTime", 0);
            break;
        default: require(false);
    }
    // The answer is built before the cleanup below, because a discarded extra corpse must still be
    // reported, as type 0. A regular slot keeps its cleared row.
    const BuffZombieDone done{action, recordOf(corpses.findRow("slot", slot)), p.held(Resource::Gold)};
    if (slot > kExtraSlots && corpses.findRow("slot", slot)["type"] == 0) corpses.removeRow("slot", slot);
    r.ok(done);
}

// `give prisoner [SECONDS]`: a neighbour's hero, taken so long ago. `give corpse SLOT KIND [STUDIED]`.
void givePrisoner(Command& c) {
    // All times count from the moment of capture, so `give prisoner 1800` makes a hero who can be
    // released at once, and 14400 one who can also be executed. The hero takes the lowest free
    // slot.
    Player& p = c.player();
    const Seconds ago = c.number(0);
    NetTable& held = p.table(kPrisoners);
    Long slot = 1;
    while (held.findRow("slot", slot)) ++slot;
    const Seconds start = c.server.now() - ago;
    const Id hid = c.server.nextId("heroes");
    held.upsert("hid", hid).set("slot", slot).set("owner", 2).set("flag", "IRW").set("ownerName", "Varga");
    // Kinds go round from 1 to 5 with the slot, so slot 5 gets kind 5 and slot 6 kind 1 again.
    held.findRow("hid", hid).set("kind", 1 + (slot - 1) % 5).set("level", 9).set("executestart", start);
    held.findRow("hid", hid).set("executeTime", start + kMayExecute).set("releaseTime", start + kEscape);
    held.findRow("hid", hid).set("actionCD", start + kMayRelease).set("freezeCD", start + kRest);
    p.myinfo.set("GeneralPrisonerCnt", held.rowCount());
}

// Writing to a slot that already has a corpse replaces it. The study time starts now, whether or
// not the corpse is marked as studied.
void giveCorpse(Command& c) {
    Player& p = c.player();
    const Long slot = c.number(), kind = c.number(), studied = c.number(0);
    p.table(kCorpses)
        .upsert("slot", slot)
        .set("type", kind)
        .set("state", studied)
        .set("endTime", c.server.now() + kStudy);
}

void seedGrown(Player& p) {
    p.myinfo.set("GeneralPrisonCnt", kFirstPrisonSlots);
    p.mygifts.set("ZombieCount", kFirstCorpseSlots);
    NetTable& corpses = p.table(kCorpses);
    const Seconds now = p.server.now();
    // One corpse for each situation: slot 1 waits for study, slot 2 is halfway through with four
    // hours left, and an extra one waits in slot 101.
    corpses.upsert("slot", 1).set("type", 1).set("state", 0).set("endTime", now + kStudy);
    corpses.upsert("slot", 2).set("type", 3).set("state", 1).set("endTime", now + kStudy / 2);
    corpses.upsert("slot", kExtraSlots + 1).set("type", 2).set("state", 0).set("endTime", now + kStudy);
}

}  // namespace

void prison(Server& server) {
    server.on(kPrisonerList, listPrisoners);
    server.on(kOpenPrisonSlot, openPrisonSlot);
    server.on(kPrisonAction, prisonAction);
    server.on(kBuffZombies, listCorpses);
    server.on(kOpenBuffZombieSlot, openCorpseSlot);
    server.on(kBuffZombie, corpseAction);
    server.onSeed(City::Grown, seedGrown);
    server.command("give prisoner", givePrisoner);
    server.command("give corpse", giveCorpse);
}

}  // namespace qelt::server
