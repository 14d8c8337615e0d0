// The running activities: a contest that changes each day, one for alliances that lasts the week, the Plague King
// across servers, the alliance hunt, a defence without medals, tomorrow's contest, and one that is ending; the event
// seasons that a script opens; and the two level targets.
#include "protocol/activities.h"
#include "standin/server/alliances.h"
#include "standin/server/features/activity_runs.h"
#include "standin/server/server.h"
#include "state/tables/tables.h"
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

constexpr Long kArenaRoom = 1;  // the battlefield's room, announced at login
constexpr Code kNotInAlliance = 26, kLeaderOnly = 28, kAlreadySignedUp = 31;
constexpr SavedTable kSignedUp{"arenaSignUps", [] { return NetTable::plain({"unionid", "roomid"}); }};
constexpr Long kSeason = 3;
constexpr Id kHoldTheLine = 92;  // one of those that have no medals and no history

// The event windows of `myinfo`, which a season row of the list writes.
struct EventSeason {
    const char* name;
    Id id;
    const char *begin, *end;
};
constexpr EventSeason kSeasons[]{{"christmas", 1, "pataBegin", "pataEnd"},
                                 {"tree", 2, "treeBegin", "treeEnd"},
                                 {"climb", 3, "towerBegin", "towerEnd"}};

}  // namespace

NetTable activityRuns(Player& p) {
    Server& server = p.server;
    NetTable running = tables::ActiveInfo();
    const auto run = [&](Id id, Seconds start, Seconds length, Long iskua = 0) {
        const TableRow row = running.append().set("type", kRanked).set("id", id).set("iskua", iskua);
        row.set("startTime", start).set("endTime", start + length).set("realId", start / kDay * 1000 + id);
    };
    const Seconds today = server.dayStart(), week = 7 * kDay;
    const auto dailyOf = [](Seconds day) { return kDailyContests[day / kDay % std::size(kDailyContests)]; };
    run(dailyOf(today), today, kDay);
    run(kAllianceContest, today - today % week, week);
    run(kPlagueKing, today, kDay, kAllServers);
    run(kAllianceHunt, today - today % week, week, kServerGroup);
    run(kHoldTheLine, today, kDay);
    run(dailyOf(today + kDay), today + kDay, kDay);
    Long& ending = p.number("activityEnding");
    if (ending <= server.now() - kDay) ending = server.now() + kEndingIn;
    run(dailyOf(today + 2 * kDay), ending - kDay, kDay);
    return running;
}

namespace {

void listActivities(Request& r) {
    NetTable running = activityRuns(r.player);
    for (const EventSeason& season : kSeasons) {  // opened by `server season`
        if (const Seconds end = r.player.myinfo[season.end]; end > 0) {
            running.append()
                .set("type", kSeason)
                .set("id", season.id)
                .set("startTime", r.player.myinfo[season.begin])
                .set("endTime", end);
        }
    }
    r.ok(Message().addRows(running).fields());
}

// server season christmas|tree|climb SECONDS: that event's window opens now for so long, from the next list.
void openSeason(Command& c) {
    const std::string name = c.word();
    Player& p = c.player();
    for (const EventSeason& season : kSeasons) {
        if (name != season.name) continue;
        p.myinfo.set(season.begin, c.server.now() - 1).set(season.end, c.server.now() + c.number());
        return;
    }
    throw std::invalid_argument("season: christmas, tree or climb");
}

// How far the player has come in each level target, and how many have reached its goals.
void levelActivities(Request& r) {
    const Seconds today = r.server.dayStart(), week = 7 * kDay, start = today - today % week;
    LevelActivityRows told;
    for (const LevelTarget& target : kLevelTargets) {
        LevelActivityRow& row = told.rows.emplace_back(LevelActivityRow{
            .id = target.id, .startTime = start, .endTime = start + week, .point = target.point(r.player)});
        for (std::size_t k = 0; k < std::size(kWinners); ++k)
            row.goals.at(k) = {kWinners[k] / Count(k + 2), kWinners[k]};
    }
    r.ok(told);
}

// Only the leader may start the alliance's monster rush.
void declareMonsterRush(Request& r) {
    require(r.player.myUnion["unionid"] > 0, kNotInAlliance);
    require(r.player.myUnion["unionofficial"] == Long(AllianceRank::Leader), kLeaderOnly);
    r.ok();
}

// Dawn Watch signed up for the battlefield from the start; any other alliance may once, before it begins.
void signUpForArena(Request& r, const BattleRoom& a) {
    const Long room = a.room;
    const Id alliance = r.player.myUnion["unionid"];
    require(alliance > 0, kNotInAlliance);
    require(r.player.myUnion["unionofficial"] >= Long(AllianceRank::Deputy), kLeaderOnly);  // R5 and above
    require(room == kArenaRoom && r.server.world.number("battlefieldStart") > r.server.now());
    NetTable& signedUp = r.server.world.table(kSignedUp);
    require(alliance != kFriendlyAlliance && !signedUp.findRow("unionid", alliance), kAlreadySignedUp);
    signedUp.append().set("unionid", alliance).set("roomid", room);
    r.ok();
}

// The festival's event of the day: nothing held of it yet, and it runs to midnight.
void todayEvent(Request& r, const TodayEventOrder& a) {
    r.ok(TodayEventState{a.event, 0, r.server.dayStart() + kDay});
}

}  // namespace

void activities(Server& server) {
    server.on(kActivityLists, listActivities);
    server.on(kLevelActivities, levelActivities);
    server.on(kMonsterRush, declareMonsterRush);
    server.on(kTodayEvent, todayEvent);
    server.on(kRoomSignUp, signUpForArena);
    server.command("season", openSeason);
}

}  // namespace qelt::server
