// The running activities: a contest that changes each day, one for alliances that lasts the week, the Plague King
// across servers and the alliance hunt, tomorrow's contest, and one that is ending; and the two level targets.
#include "standin/server/server.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

constexpr Long kRanked = 1;
constexpr Id kDailyContests[]{11, 12, 13, 14};
constexpr Id kAllianceContest = 101;
constexpr Id kPlagueKing = 35, kAllianceHunt = 126;
constexpr Long kAllServers = 2, kServerGroup = 1;
constexpr Seconds kEndingIn = 150;  // after the first list of a login

struct LevelTarget {
    Id id;
    Count (*point)(Player&);
};
const LevelTarget kLevelTargets[]{
    {1, [](Player& p) { return Count(p.level()); }},
    {2, [](Player& p) { return p.power(); }},
};
constexpr Count kWinners[4]{50, 20, 10, 3};  // may reach each goal

void listActivities(Request& r) {
    NetTable running = tables::ActiveInfo();
    const auto run = [&](Id id, Seconds start, Seconds length, Long iskua = 0) {
        const TableRow row = running.append().set("type", kRanked).set("id", id).set("iskua", iskua);
        row.set("startTime", start).set("endTime", start + length).set("realId", start / kDay * 1000 + id);
    };
    const Seconds today = r.server.dayStart(), week = 7 * kDay;
    const auto dailyOf = [](Seconds day) { return kDailyContests[day / kDay % std::size(kDailyContests)]; };
    run(dailyOf(today), today, kDay);
    run(kAllianceContest, today - today % week, week);
    run(kPlagueKing, today, kDay, kAllServers);
    run(kAllianceHunt, today - today % week, week, kServerGroup);
    run(dailyOf(today + kDay), today + kDay, kDay);
    Long& ending = r.player.number("activityEnding");
    if (ending <= r.server.now() - kDay) ending = r.server.now() + kEndingIn;
    run(dailyOf(today + 2 * kDay), ending - kDay, kDay);
    r.ok(Message().addRows(running).fields());
}

// How far the player has come in each level target, and how many have reached its goals.
void levelActivities(Request& r) {
    const Seconds today = r.server.dayStart(), week = 7 * kDay, start = today - today % week;
    Message rows;
    rows.add(Long(std::size(kLevelTargets)));
    for (const LevelTarget& target : kLevelTargets) {
        rows.add(target.id, start, start + week, target.point(r.player)).addZeros(4);
        for (std::size_t k = 0; k < std::size(kWinners); ++k) rows.add(kWinners[k] / Count(k + 2), kWinners[k]);
        rows.addZeros(8);
    }
    r.ok(rows.fields());
}

}  // namespace

void activities(Server& server) {
    server.on(0x56, listActivities);
    server.on(0x4c, levelActivities);
}

}  // namespace qelt::server
