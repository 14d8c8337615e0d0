// One ranked activity's figures for the player, the week's medal ranking and three past ones. The player's points
// follow their power, and the medal holders are lords of other kingdoms, in a fixed order.
#include "protocol/activities.h"
#include "standin/server/features/activity_runs.h"
#include "standin/server/server.h"
#include "state/time_units.h"

namespace qelt::server {
namespace {

// Answers three requests about competitions: the state of one activity, a page of this week's
// medal ranking and one of three past rankings. The other lords come from a fixed table and only
// the player's own entry uses live data. Nothing is stored: each request builds its ranking anew,
// so pages fit together because the same input gives the same order. All weeks come from weekOf,
// which keeps the dates of the three answers in step.
constexpr Long kAllServers = 2;
constexpr Count kPageRows = 10;
constexpr Long kPlayerPlace = 17;  // in the medal ranking
constexpr Count kPlayerMedals = 12;
constexpr Long kPastRankings = 3;
constexpr Long kPastRows = 6;
constexpr Id kFirstHolder = 910'001;

struct Holder {
    const char* name;
    const char* tag;
    Long server;
};

constexpr Holder kHolders[]{
    {"Ingrid", "SBL", 12},  {"Bastian", "EMB", 26}, {"Mireille", "", 3},    {"Tobiah", "FRP", 12},
    {"Saskia", "GLF", 40},  {"Leopold", "", 7},     {"Dimitra", "NOW", 26}, {"Caspian", "STO", 1},
    {"Evangeline", "", 18}, {"Hakon", "RDB", 3},    {"Isolde", "TDR", 12},  {"Maximo", "", 26},
    {"Perpetua", "LLT", 7}, {"Ragnar", "OAK", 1},   {"Solveig", "", 40},    {"Cyrus", "SBL", 18},
    {"Octavia", "EMB", 3},  {"Emrys", "", 12},      {"Fenna", "FRP", 26},   {"Gideon", "GLF", 7},
    {"Henrike", "", 1},     {"Ivo", "NOW", 40},     {"Juniper", "STO", 18}, {"Kasimir", "", 3},
};

// The medal ranking of the week: the holders in order, the player at their place.
struct Place {
    Id uid;
    Long server;
    Id face;
    std::string name, tag;
    Count medals;
};

// The 24 holders get 60 medals and then two fewer each, down to 14. With the player there are 25
// places.
std::vector<Place> medalRanking(Player& p) {
    std::vector<Place> places;
    for (std::size_t n = 0; n < std::size(kHolders); ++n) {
        const Holder& h = kHolders[n];
        places.push_back({kFirstHolder + Id(n), h.server, Id(1001 + n % 24), h.name, h.tag, Count(60 - 2 * n)});
    }
    const Place own{p.uid(), 1, p.myinfo["face"], p.name(), p.myUnion.text("unionflag"), kPlayerMedals};
    // Place 17 is index 16, so the holder who stood there moves to 18. The table must keep at
    // least 16 holders for this position to exist.
    places.insert(places.begin() + (kPlayerPlace - 1), own);
    return places;
}

MedalPlace placeAt(Long rank, const Place& place) {
    return {rank, place.uid, place.server, place.face, place.name, place.tag, {place.medals}};
}

struct Week {
    Seconds start, end;
};

// Cuts time into blocks of seven days counted from 0. If today is day 10, the week runs from day 7
// to day 14, and with back at 1 from day 0 to day 7. The end is the start of the next week.
Week weekOf(Server& server, int back = 0) {
    const Seconds today = server.dayStart(), week = 7 * kDay;
    const Seconds start = today - today % week - back * week;
    return {start, start + week};
}

void rankedActivity(Request& r, const RankedActivityOrder& a) {
    const Id realId = a.realId;
    const NetTable runs = activityRuns(r.player);
    const ConstTableRow run = runs.findRow("realId", realId);
    // An id that is not among the player's runs is refused before any figure is worked out.
    require(run);
    Player& p = r.player;
    const Long iskua = run["iskua"];
    // A power of 40,000 in the run with id 3 gives 1000 + 30 = 1030 points.
    const Count points = p.power() / 40 + run["id"] * 10;
    const Week medals = weekOf(r.server);
    RankedActivityState told{.type = run["type"],
                             .id = run["id"],
                             .startTime = run["startTime"],
                             .endTime = run["endTime"],
                             .realId = realId,
                             .iskua = iskua,
                             .bastStartTime = medals.start,
                             .bastEndTime = medals.end,
                             .bastPoint = {kPlayerMedals},
                             .bastRank = kPlayerPlace,
                             .joinLevel = p.level(),
                             .activePoint = {points},
                             .activeRank = 14,
                             .kuaRank = iskua != 0 ? 37 : 0,
                             .kuaRewardId = iskua == kAllServers ? 1 : 2};
    if (iskua != 0) {  // the player's server and the two of its group
        // Pairs of rank and server. The score falls with the rank: 7,700,000 for the first,
        // 6,400,000 for the second and 5,100,000 for the third.
        const Long servers[][2]{{2, 26}, {1, 1}, {3, 12}};
        for (const auto& [rank, server] : servers)
            told.ServerInfo.push_back({rank, server, {9'000'000 - rank * 1'300'000}});
    }
    r.ok(told);
}

void medalPage(Request& r, const MedalRankingOrder& a) {
    const Count held = a.rowsHeld;
    const std::vector<Place> places = medalRanking(r.player);
    // The client says how many rows it has, and the page goes on from there. The clamp keeps a
    // negative or too large number within the list.
    const Count from = std::clamp<Count>(held, 0, Count(places.size()));
    const Count to = std::min<Count>(from + kPageRows, Count(places.size()));
    const Week week = weekOf(r.server);
    // The third value tells that the list ends here. Holding 20 rows brings the last 5 and sets
    // it; holding 25 or more brings an empty page that sets it too.
    MedalPage page{week.start, week.end, to == Count(places.size()), kPlayerPlace, {kPlayerMedals}};
    for (Count n = from; n < to; ++n) page.places.push_back(placeAt(n + 1, places[std::size_t(n)]));
    r.ok(page);
}

// Past rankings count back from the last; past the third the third comes again.
void pastMedalRanking(Request& r, const PastMedalRankingOrder& a) {
    // The cursor is the last ranking seen, so 0 asks for the first and 2 for the third. A negative
    // cursor also leads to the first.
    const Long pos = std::clamp<Long>(a.cursor + 1, 1, kPastRankings);
    const Week week = weekOf(r.server, int(pos));
    PastMedalPage page{pos, week.start, week.end};
    for (Long n = 0; n < kPastRows; ++n) {
        // Steps of 5 through the 24 holders never meet the same one within six rows. For the first
        // past week the indexes are 3, 8, 13, 18, 23 and 4.
        const Holder& h = kHolders[std::size_t((n * 5 + pos * 3) % Long(std::size(kHolders)))];
        page.places.push_back(
            placeAt(n + 1, {kFirstHolder + n, h.server, 1001 + (n + pos) % 24, h.name, h.tag, 70 - 7 * n - pos}));
    }
    r.ok(page);
}

}  // namespace

void ranked(Server& server) {
    server.on(kRankedActivity, rankedActivity);
    server.on(kMedalRanking, medalPage);
    server.on(kPastMedalRanking, pastMedalRanking);
}

}  // namespace qelt::server
