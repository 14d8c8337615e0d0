// The alliance Christmas tree: while its season runs, members donate candy canes, and each level that the tree
// reaches gives every member that level's gift. A grown city finds the season under way and canes in its bag.
#include "protocol/events.h"
#include "standin/server/alliances.h"
#include "standin/server/server.h"
#include "state/gift_list.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

constexpr Code kNoAlliance = 26, kOutOfSeason = 43;  // as in cfg_recode
constexpr Id kCandyCane = 1296;
constexpr Long kState = 0, kDonate = 1;
constexpr Count kPointsPerCane = 10;
constexpr Count kCanesHeld = 25;  // by a grown city
constexpr Long kTopLevel = 16;
constexpr Long kTreeGift = 28;  // what the gift's drop says it is for

Long& treeLevel(Server& server, Id alliance) {
    return server.world.number(fmt::format("tree{}.level", alliance));
}

Long& treePoints(Server& server, Id alliance) {
    return server.world.number(fmt::format("tree{}.points", alliance));
}

struct TreeLevel {
    Count needed = 0;
    std::vector<Gift> gifts;
};

std::optional<TreeLevel> levelOf(Server& server, Long level) {
    const NetTable row =
        server.db.sql_fetch_rows("select needstar, reward from cfg_christmas_tree where level = ?", {level});
    if (row.rowCount() != 1) return std::nullopt;
    return TreeLevel{row.row(1)["needstar"], giftPack(row.row(1).text("reward"))};
}

// Every member who is a player gets the gift; the names on the roll have no bags here.
void growTree(Server& server, Id alliance) {
    while (treeLevel(server, alliance) < kTopLevel) {
        const auto next = levelOf(server, treeLevel(server, alliance) + 1);
        if (!next || treePoints(server, alliance) < next->needed) return;
        treePoints(server, alliance) -= next->needed;
        ++treeLevel(server, alliance);
        for (Player* member : membersOf(server, alliance)) {
            member->grant(next->gifts, kTreeGift, treeLevel(server, alliance));
        }
    }
}

void treeAction(Request& r, const XmasTreeOrder& a) {
    const Long action = Long(a.action);
    Player& p = r.player;
    const Id alliance = p.myUnion["unionid"];
    const Seconds begin = p.myinfo["treeBegin"], end = p.myinfo["treeEnd"], now = r.server.now();
    require(action == kState || action == kDonate);
    require(alliance > 0, kNoAlliance);
    require(begin < now && now < end, kOutOfSeason);
    if (action == kDonate) {
        p.charge({.item = kCandyCane, .itemCount = 1});
        treePoints(r.server, alliance) += kPointsPerCane;
        growTree(r.server, alliance);
    }
    r.ok(XmasTreeState{a.action,
                       0,
                       begin,
                       end,
                       {kCandyCane, p.itemCount(kCandyCane)},
                       treeLevel(r.server, alliance),
                       treePoints(r.server, alliance)});
}

void seedSeason(Player& p) {
    const Seconds now = p.server.now();
    p.myinfo.set("treeBegin", now - kDay).set("treeEnd", now + 6 * kDay);
    p.addItem(kCandyCane, kCanesHeld - p.itemCount(kCandyCane));
    const Id alliance = p.myUnion["unionid"];
    if (alliance <= 0 || treeLevel(p.server, alliance) > 0) return;
    treeLevel(p.server, alliance) = 2;  // the other members have been at it for a day
    treePoints(p.server, alliance) = 280;
}

}  // namespace

void christmas_tree(Server& server) {
    server.on(kXmasTree, treeAction);
    server.onSeed(City::Grown, seedSeason);
}

}  // namespace qelt::server
