// The technologies of a district core: the holding alliance's members donate silver to them, up to level 20.
#include <algorithm>

#include "protocol/activities.h"
#include "standin/server/world/campaign.h"

namespace qelt::server {
namespace {

constexpr Long kMostLevel = 20;
constexpr Count kDonation = 10'000;  // silver, for this much experience and contribution
constexpr Count kExperience = 100;
constexpr Count kContribution = 10;
constexpr Id kTroopCapTech = 3;

// The world's: each core's technologies, by core * 100 + technology.
constexpr SavedTable kTechs{"districtTechs", [] { return NetTable::plain({"key", "level", "exp"}); }};

// What it takes to leave this level, not a running total: level 0 asks 200, two donations, and
// level 19 asks 4000, forty of them.
Count nextExperience(Long level) {
    return 200 * (level + 1);
}

Long effectAt(Id tech, Long level) {
    return tech == kTroopCapTech ? 1000 * level : 5 * level;
}

// Action 1 donates and then lists; any other action only lists. Both need the player's alliance to
// hold the core, and the answer covers all its technologies, so the client sees the new level at
// once.
void techAction(Request& r, const DistrictTech& a) {
    const Long kind = Long(a.action);
    const Id core = a.core;
    const Id tech = a.technology;
    const Realm realm(r.player);
    const Sites cores = districtCores();
    const auto site = std::ranges::find(cores, core, &Site::id);
    require(site != cores.end(), code::kNoTarget);
    const SiteHold hold = realm.holdAt(site->gid1()).value();
    // The test above zero keeps two zeros from counting as the same alliance.
    require(hold.alliance > 0 && hold.alliance == allianceOf(&r.player), code::kNoTarget);

    const auto techs = r.server.db.fetchLong("select count(*) from cfg_tec_stronghold").value_or(0);
    NetTable& table = r.server.world.table(kTechs);
    Count gained = 0;
    if (kind == 1) {
        require(tech >= 1 && tech <= techs, code::kNoTarget);
        // Core 7 with technology 3 has key 703; keys stay distinct only while technology numbers
        // are below 100.
        const TableRow row = table.upsert("key", core * 100 + tech);
        // Checked before the charge, so a donation to a finished technology costs no silver.
        require(row["level"] < kMostLevel);
        r.player.charge({.silver = kDonation});
        Long level = row["level"];
        Count exp = row["exp"] + kExperience;
        // One step is enough: a donation adds 100 and the smallest threshold is 200. At level 0
        // with 100, the sum of 200 gives level 1 and leaves 0.
        if (exp >= nextExperience(level)) {
            exp -= nextExperience(level);
            ++level;
        }
        row.set("level", level).set("exp", level >= kMostLevel ? 0 : exp);
        gained = kContribution;
        r.player.myUnion.set("unionpoint", r.player.myUnion["unionpoint"] + gained);
    }
    DistrictTechShown shown{a.action, core, tech, gained, r.player.myUnion["unionpoint"], {}};
    for (Id id = 1; id <= techs; ++id) {
        const auto row = table.findRow("key", core * 100 + id);
        const Long level = row["level"];
        // At level 20 the experience asked is 0 and both effects are equal.
        shown.tec.push_back({id, level, row["exp"], level >= kMostLevel ? 0 : nextExperience(level),
                             effectAt(id, level), effectAt(id, std::min(level + 1, kMostLevel))});
    }
    r.ok(shown);
}

}  // namespace

void district_tech(Server& server) {
    server.on(kDistrictTech, techAction);
}

}  // namespace qelt::server
