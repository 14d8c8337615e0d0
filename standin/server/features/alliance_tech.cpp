// The alliance's research: donations that members make to a technology within their cool-down, the gold that clears
// that cool-down, and the upgrades and buffs that officers pay from the alliance's funds. Every member is told of a
// change that another made.
#include <algorithm>

#include "protocol/alliance.h"
#include "protocol/pushes.h"
#include "standin/server/alliances.h"
#include "standin/server/server.h"
#include "state/alliance_research.h"
#include "state/config/world_rows.h"
#include "state/rules/alliance_perks.h"

namespace qelt::server {
namespace {

constexpr Code kNoAlliance = 26, kNoRight = 28, kBuffRunning = 29, kNoFunds = 51, kNoMoreDonations = 54, kNotReady = 55;
constexpr Long kOfficer = 4;
// This is what each donation adds: 1,200 seconds.
constexpr Seconds kDonationCoolDown = 20 * 60;
constexpr std::string_view kCoolDown = "tecCoolDown", kDonations = "tecDonations";

// One row for each technology of each alliance that has any.
constexpr AllianceTable kAllianceTecs{
    {"allianceTecs",
     [] {
         return NetTable::plain({"key", "unionid", "id", "level", "exp", "startime", "endtime"});
     }},
    1'000};

TableRow tecRow(Server& server, Id alliance, Id tec) {
    return allianceRow(server, kAllianceTecs, alliance, tec);
}

void copyTecs(Player& p) {
    // The copy is rebuilt from an empty table, so rows of an alliance that the player has left do
    // not linger, and a player without one ends up with no rows.
    p.myUnionTecs = tables::myUnionTecs();
    const Id alliance = p.myUnion["unionid"];
    if (alliance <= 0) return;
    for (const ConstTableRow tec : allianceRows(p.server, kAllianceTecs, alliance)) {
        p.myUnionTecs.append()
            .set("id", tec["id"])
            .set("level", tec["level"])
            .set("exp", tec["exp"])
            .set("startime", tec["startime"])
            .set("endtime", tec["endtime"]);
    }
}

// The row as the client reads it.
Message tecFields(ConstTableRow tec) {
    return Message().add(tec["id"], tec["level"], tec["exp"], tec["startime"], tec["endtime"]);
}

// Every member's copy follows; those but the one who asked are pushed it.
void tell(Request& r, ConstTableRow tec) {
    for (Player* member : membersOf(r.server, tec["unionid"])) {
        copyTecs(*member);
        if (member != &r.player) member->push(kAllianceTecPush, tecFields(tec).fields());
    }
}

// `count` is what the player pays. The other three are what it brings: `exp` to the technology,
// `point` to the player and `fund` to the alliance.
struct Offer {
    GiftKind type{};
    Count count = 0, exp = 0, point = 0, fund = 0;
};

// What the player may give next: two resources, which turn with each donation, and gold.
std::array<Offer, 3> offersFor(Long level, Long donations) {
    constexpr std::array kResources{GiftKind::Wood, GiftKind::Food, GiftKind::Stone, GiftKind::Iron, GiftKind::Silver};
    // Adding one keeps the offers of a technology at level 0 from being zero. At level 3 the scale
    // is 4, so the first offer costs 6,000 and brings 80 experience, 40 points and 60 funds.
    const Count scale = level + 1;
    // The two shifts differ by 2 in a cycle of 5, so the two offers never name the same resource.
    // After 3 donations they are Iron (3 % 5 = 3) and Wood (5 % 5 = 0).
    const auto resource = [&](Long shift) { return kResources[std::size_t((donations + shift) % 5)]; };
    return {{{resource(0), 1'500 * scale, 20 * scale, 10 * scale, 15 * scale},
             {resource(2), 4'000 * scale, 60 * scale, 30 * scale, 45 * scale},
             {GiftKind::Gold, 20 * scale, 150 * scale, 80 * scale, 100 * scale}}};
}

// The level that a technology may not pass: the charter's own limit, or the charter's level for the others.
Long levelCap(Server& server, Id alliance, Id tec) {
    // A charter without a configuration row gets a cap of 0, which stops donations and upgrades.
    // For the rest the charter leads: with the charter at level 3, another technology at level 3
    // is refused until the charter rises.
    if (tec == alliance_tec::kCharter) {
        const auto* charter = server.config.cfgUnionTec.find(int(tec));
        return charter ? charter->maxlevel : 0;
    }
    return tecRow(server, alliance, alliance_tec::kCharter)["level"];
}

Id requireAlliance(Request& r) {
    const Id alliance = r.player.myUnion["unionid"];
    require(alliance > 0, kNoAlliance);
    return alliance;
}

// This is the row in the world's table, which the whole alliance shares, and not a member's copy.
// A change to it reaches the copies in `myUnion` through refreshMembers.
TableRow allianceRow(Request& r, Id alliance) {
    return r.server.world.table(kAlliances).findRow("unionid", alliance);
}

void refreshMembers(Server& server, Id alliance) {
    for (Player* member : membersOf(server, alliance)) refreshAlliance(*member);
}

// Option 0 gives nothing and only asks for the current offers; options 1 to 3 pick one of the
// three from offersFor. Both end in the same reply, with both gains at 0 when nothing was given.
void donate(Request& r, const Donate& d) {
    const Id tec = d.technology;
    const Long option = d.option;
    require(option >= 0 && option <= 3);
    const Id alliance = requireAlliance(r);
    require(r.server.config.cfgUnionTec.find(int(tec)));
    Player& p = r.player;
    const ResearchLevels levels = ResearchLevels::read(r.server.db);
    const TableRow row = tecRow(r.server, alliance, tec);
    // Both are references to the player's stored numbers, so the increment and the assignment
    // further down change the player directly.
    Long& donations = p.number(kDonations);
    Long& coolDown = p.number(kCoolDown);
    Count pointsGained = 0, fundsGained = 0;
    if (option > 0) {
        const Seconds now = r.server.now();
        require(row["level"] < levelCap(r.server, alliance, tec), kNoMoreDonations);
        // Once the experience for the next level is complete, donations stop until an officer
        // upgrades. With a need of 500, a technology at 499 still accepts a whole donation and may
        // overshoot, while one at 500 refuses. An empty `need` means that there is no next level
        // to give to.
        const auto need = levels.nextNeed(tec, row["level"]);
        require(need && row["exp"] < *need, kNoMoreDonations);
        // donationBlocked decides from the time built up, so a cool-down that still runs need not
        // block a donation.
        require(!donationBlocked(coolDown, now), kBuffRunning);
        // The offer is worked out again from the level and the number of donations and not taken
        // from the request. `donations` may rise only after this, or the player would be charged
        // for a different resource than the one last shown.
        const Offer offer = offersFor(row["level"], donations)[std::size_t(option - 1)];
        Cost cost;
        switch (offer.type) {
            case GiftKind::Gold: cost.gold = offer.count; break;
            case GiftKind::Stone: cost.stone = offer.count; break;
            case GiftKind::Wood: cost.wood = offer.count; break;
            case GiftKind::Iron: cost.iron = offer.count; break;
            case GiftKind::Food: cost.food = offer.count; break;
            // Silver is the one kind left here, as offersFor gives no others.
            default: cost.silver = offer.count; break;
        }
        // The charge comes before the experience, the funds and the points are credited.
        p.charge(cost);
        row.add("exp", offer.exp);
        allianceRow(r, alliance).add("nAllyFunds", offer.fund);
        p.myUnion.set("unionpoint", p.myUnion["unionpoint"] + offer.point);
        pointsGained = offer.point;
        fundsGained = offer.fund;
        ++donations;
        // A running cool-down is extended and a finished one starts from now. At time 10,000, an
        // end at 10,600 moves to 11,800, while an end at 9,000 becomes 11,200.
        coolDown = std::max(coolDown, now) + kDonationCoolDown;
        // The members are refreshed before the reply, which takes the alliance's funds from the
        // player's `myUnion`.
        refreshMembers(r.server, alliance);
        tell(r, row);
    }
    Message offers;
    // After a donation this uses the raised count, so the reply shows the next pair of resources
    // and not the pair just chosen from.
    for (const Offer& offer : offersFor(row["level"], donations)) {
        offers.add(offer.type, 0, offer.count, offer.exp, offer.point, offer.fund);
    }
    r.ok(tecFields(row).fields(), offers.fields(), p.myUnion["unionpoint"], pointsGained, p.myUnion["nAllyFunds"],
         fundsGained, 0, 0, option, coolDown, p.held(Resource::Gold));
}

// An upgrade is paid with the experience that donations have gathered; the alliance's funds are
// not touched.
void upgrade(Request& r, const UnionTec& u) {
    const Id tec = u.technology;
    const Id alliance = requireAlliance(r);
    require(r.server.config.cfgUnionTec.find(int(tec)));
    require(r.player.myUnion["unionofficial"] >= kOfficer, kNoRight);
    const TableRow row = tecRow(r.server, alliance, tec);
    require(row["level"] < levelCap(r.server, alliance, tec), kNoMoreDonations);
    // The need must be read before the level is raised, since it belongs to the step from the
    // current level to the next.
    const auto need = ResearchLevels::read(r.server.db).nextNeed(tec, row["level"]);
    require(need && row["exp"] >= *need, kNotReady);
    // Experience beyond the need carries over: with 5,200 gathered and a need of 5,000, the next
    // level starts at 200.
    row.add("level", 1).add("exp", -*need);
    tell(r, row);
    r.ok(tecFields(row).fields());
}

// All checks, the price included, come before the funds are taken and the times are set, so a
// refusal costs the alliance nothing.
void activate(Request& r, const ActivateUnionTec& a) {
    const Id tec = a.technology;
    const Seconds seconds = a.duration;
    const Id alliance = requireAlliance(r);
    // Only the listed lengths are accepted. The position is kept as well as the match, because it
    // picks the price below.
    const auto length = std::ranges::find(alliance_tec::kBuffSeconds, seconds);
    require(length != alliance_tec::kBuffSeconds.end() && tec != alliance_tec::kCharter);
    require(r.player.myUnion["unionofficial"] >= kOfficer, kNoRight);
    const TableRow row = tecRow(r.server, alliance, tec);
    const Seconds now = r.server.now();
    // A buff that ends exactly now counts as over and may be started again; one that still runs
    // can't be extended.
    require(row["endtime"] <= now, kBuffRunning);
    const ResearchLevels levels = ResearchLevels::read(r.server.db);
    const ResearchLevel* level = levels.find(tec, row["level"]);
    require(level);
    // `funds` holds the prices of a level in the same order as kBuffSeconds, so the second length
    // costs `funds[1]`. The two must stay in step.
    const Count price = level->funds[std::size_t(length - alliance_tec::kBuffSeconds.begin())];
    const TableRow funds = allianceRow(r, alliance);
    require(funds["nAllyFunds"] >= price, kNoFunds);
    funds.add("nAllyFunds", -price);
    row.set("startime", now).set("endtime", now + seconds);
    // This has to follow the payment and precede the reply, which shows the funds from the
    // officer's own `myUnion`.
    refreshMembers(r.server, alliance);
    tell(r, row);
    r.ok(tecFields(row).fields(), r.player.myUnion["nAllyFunds"]);
}

void resetCoolDown(Request& r) {
    requireAlliance(r);
    Player& p = r.player;
    Long& coolDown = p.number(kCoolDown);
    const Seconds now = r.server.now();
    // The price depends on the seconds left, and the difference is zero or negative when the
    // cool-down is already over. It must be taken before `coolDown` is changed below.
    p.charge({.gold = coolDownResetGold(coolDown - now)});
    // The minimum ends a running cool-down now but leaves one that has passed where it was: at
    // time 10,000, an end at 11,200 becomes 10,000 and an end at 9,000 stays. The count of
    // donations is kept, so the offers do not turn.
    coolDown = std::min(coolDown, now);
    r.ok(TecCoolDownReset{coolDown, p.held(Resource::Gold)});
}

void seedResearch(Server& server) {
    const Seconds now = server.now();
    struct Seed {
        Id tec;
        Long level;
        Count exp;
        Seconds buffLeft = 0;
    };
    constexpr Seed kSeeds[]{{101, 3, 5'200}, {102, 2, 1'800}, {103, 3, 900, 2 * 3'600},
                            {104, 1, 300},   {105, 3, 400},   {108, 1, 100}};
    for (const Seed& seed : kSeeds) {
        const TableRow row = tecRow(server, kFriendlyAlliance, seed.tec).set("level", seed.level).set("exp", seed.exp);
        // The buff of technology 103 began an hour ago and has two hours left, three in all. The
        // other seeds have no `buffLeft`, so their times are not set.
        if (seed.buffLeft > 0) row.set("startime", now - 3'600).set("endtime", now + seed.buffLeft);
    }
}

// A grown city has donated lately: one more donation puts it past the limit.
void seedPlayer(Player& p) {
    // 3 hours and 45 minutes are left, and one donation of 20 minutes brings that to 4 hours and 5
    // minutes.
    p.number(kCoolDown) = p.server.now() + 3 * 3'600 + 45 * 60;
    p.number(kDonations) = 3;
}

// server alliance donate TEC EXP: a neighbour of the alliance gives so much experience to a technology.
void donateCommand(Command& c) {
    Player& p = c.player();
    const Id tec = c.number();
    const Count exp = c.number();
    const Id alliance = p.myUnion["unionid"];
    if (alliance <= 0) throw std::invalid_argument("alliance donate: the player has no alliance");
    // The experience is added without the checks of a player's donation: neither the level cap nor
    // the need of the next level limits it, and no points, funds or cool-down change.
    const TableRow row = tecRow(c.server, alliance, tec).add("exp", exp);
    for (Player* member : membersOf(c.server, alliance)) {
        copyTecs(*member);
        // The player is pushed the change as well, unlike in `tell`, because a command has no
        // reply that would carry it to them.
        member->push(kAllianceTecPush, tecFields(row).fields());
    }
}

// server alliance level TEC LEVEL: the alliance's technology stands at that level, as if officers had raised it.
void levelCommand(Command& c) {
    Player& p = c.player();
    const Id tec = c.number();
    const Long level = c.number();
    const Id alliance = p.myUnion["unionid"];
    if (alliance <= 0) throw std::invalid_argument("alliance level: the player has no alliance");
    // Only the level is set, without regard to levelCap; the experience gathered so far stays.
    const TableRow row = tecRow(c.server, alliance, tec).set("level", level);
    for (Player* member : membersOf(c.server, alliance)) {
        copyTecs(*member);
        member->push(kAllianceTecPush, tecFields(row).fields());
    }
}

}  // namespace

// The records are copies made at the time of the call. `exp` goes out as `tecpoint` and `endtime`
// as `plusexpired`.
std::vector<UnionTecRecord> allianceTechnologies(Server& server, Id alliance) {
    std::vector<UnionTecRecord> records;
    for (const ConstTableRow tec : allianceRows(server, kAllianceTecs, alliance)) {
        records.push_back({.utid = tec["id"],
                           .level = tec["level"],
                           .tecpoint = tec["exp"],
                           .startime = tec["startime"],
                           .plusexpired = tec["endtime"]});
    }
    return records;
}

void alliance_tech(Server& server) {
    server.on(kUnionDonate, donate);
    server.on(kUpgradeUnionTec, upgrade);
    server.on(kActivateUnionTec, activate);
    server.on(kResetTecCoolDown, resetCoolDown);
    server.onNewWorld(seedResearch);
    server.onSeed(City::Grown, seedPlayer);
    // A player's copy is first filled when they load; after that, `tell` and the two commands
    // rebuild it with each change.
    server.onLoad(copyTecs);
    server.command("alliance donate", donateCommand);
    server.command("alliance level", levelCommand);
}

}  // namespace qelt::server
