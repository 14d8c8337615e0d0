// The proficiency of the four soldier lines. Nobody dies in this server's fights, so only scripts raise it.
#include "state/rules/proficiency.h"

#include "protocol/events.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

// Keeps a level and points for each soldier line and answers requests to list the lines or promote
// one. The table is created with all its rows, numbered from 0, so the other functions look lines
// up and do not add them. Points come only from the seed and the script command, and a promotion
// spends them.
constexpr SavedTable kLines{"proficiency", [] {
                                NetTable lines = NetTable::plain({"line", "level", "point"});
                                for (int line = 0; line < kProficiencyLines; ++line) lines.upsert("line", line);
                                return lines;
                            }};

// In tenths of a percent.
constexpr Long kAttackPerLevel = 2;
constexpr Long kLifePerLevel = 3;

// The price rises by 100 a level: 100 points at level 0, 1100 at level 10.
Count needAt(Long level) {
    return 100 * (level + 1);
}

// Gives the present bonuses and those of the next level. Level 10 yields 20 attack and 30 life
// now, 22 and 33 after 1100 points.
SoldierTech describe(ConstTableRow line) {
    const Long level = line["level"];
    return {level,
            line["point"],
            level * kAttackPerLevel,
            level * kLifePerLevel,
            needAt(level),
            (level + 1) * kAttackPerLevel,
            (level + 1) * kLifePerLevel};
}

void setLine(Player& p, Long line, Long level, Count point) {
    p.table(kLines).findRow("line", line).set("level", level).set("point", point);
}

void list(Request& r) {
    SoldierTechRows lines;
    for (const auto line : r.player.table(kLines)) lines.rows.push_back(describe(line));
    r.ok(lines);
}

void promote(Request& r, const PromoteSoldierTech& a) {
    const TableRow line = r.player.table(kLines).findRow("line", a.line);
    const Count need = needAt(line["level"]);
    require(line && canPromote(line["level"], line["point"], need));
    // The price was fixed from the old level above, so raising the level first does not change it.
    // Points beyond the price are kept.
    line.add("level", 1).add("point", -need);
    r.ok(SoldierTechPromoted{int(line["line"]), describe(line)});
}

// The infantry are ready for their first promotion.
void grow(Player& p) {
    setLine(p, 0, kPromotionLevels[0], needAt(kPromotionLevels[0]));
    setLine(p, 1, 96, 4200);
    setLine(p, 2, 71, 5900);
    setLine(p, 3, 24, 600);
}

}  // namespace

void proficiency(Server& server) {
    server.on(kSoldierTech, list);
    server.on(kPromoteSoldierTech, promote);
    server.onSeed(City::Grown, grow);
    // set proficiency LINE LEVEL POINTS
    server.command("set proficiency", [](Command& c) {
        // The arguments are taken in the order they are typed, so these two must be read before
        // the points.
        const Long line = c.number(), level = c.number();
        setLine(c.player(), line, level, c.number());
    });
}

}  // namespace qelt::server
