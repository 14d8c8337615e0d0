// The rankings of lords and alliances, by power and by kills, and of a cross-server room. Besides the players, a few
// dozen lords of other kingdoms stand in the lists, members of the world's alliances, so that they run to several
// pages. The alliances' ranking serves the rankings screen and the join page alike.
#include <algorithm>
#include <utility>

#include "protocol/activities.h"
#include "protocol/alliance_membership.h"
#include "protocol/city.h"
#include "protocol/personal.h"
#include "standin/server/alliances.h"
#include "standin/server/joining.h"
#include "standin/server/rankings.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

constexpr int kNameWidth = 15, kTagWidth = 3;
constexpr int kPage = 10;
constexpr Long kByKills = 1;
constexpr Long kRoomPlayers = 35;
constexpr Id kFirstLordUid = 900'001;
constexpr std::size_t kLordsAlliances = 10;  // the strongest of the world's alliances hold its lords
constexpr Long kAnyRelation = 9;
constexpr Long kOwnAlliance = 2;       // the relation that the map gives a player's own alliance; no filter picks it
constexpr Long kPointsPerPower = 100;  // a room's points, from power

constexpr SavedTable kOtherLords{"otherLords", [] {
                                     return NetTable::plain({"uid", textCol("name", kNameWidth), "face", "level",
                                                             "power", "kills", "unionid", "office"});
                                 }};

constexpr const char* kLordNames[]{
    "Aldric", "Brenna", "Corvin", "Dagny",  "Edmure", "Faye", "Gorm",   "Hollis", "Ilsa",
    "Jorund", "Kaia",   "Lucan",  "Morwen", "Nils",   "Orla", "Pell",   "Quill",  "Rowan",
    "Sigrid", "Thane",  "Ulla",   "Voss",   "Wren",   "Yara", "Zoltan",
};

// The same every time: the nth lord and alliance of the list.
Count lordPower(int n) {
    return Count(2'400'000 - n * 83'000);
}

// After the world's alliances are founded: the lords join the strongest of those that no player leads at the start.
void settleOthers(Server& server) {
    std::vector<TableRow> strongest;
    for (const auto row : server.world.table(kAlliances)) {
        if (row["unionid"] != kFriendlyAlliance && row["unionid"] != kRivalAlliance) strongest.push_back(row);
    }
    std::ranges::stable_sort(strongest, std::greater(), [](const TableRow& row) { return row["power"]; });
    if (strongest.size() > kLordsAlliances) strongest.resize(kLordsAlliances);
    NetTable& lords = server.world.table(kOtherLords);
    for (int n = 0; n < int(std::size(kLordNames)); ++n) {
        const Id alliance =
            n % 3 == 2 || strongest.empty() ? 0 : strongest[std::size_t(n) % strongest.size()]["unionid"];
        lords.upsert("uid", kFirstLordUid + n)
            .set("name", kLordNames[n])
            .set("face", 1001 + n % 24)
            .set("level", 25 - n % 12)
            .set("power", lordPower(n))
            .set("kills", 5'000 + (n * 4'111) % 60'000)
            .set("unionid", alliance)
            .set("office", alliance != 0 ? 1 + n % 5 : 0);
    }
}

struct Ranked {
    Id id = 0;
    Long face = 0;
    std::string name;
    Long office = 0;  // of an alliance, its members
    Id alliance = 0;  // of an alliance, its limit of members
    std::string tag, allianceName;
    Count value = 0;
};

std::vector<Ranked> rankLords(Server& server, Long by) {
    std::vector<Ranked> all;
    for (Player* p : server.players()) {
        const NetTable& alliance = p->myUnion;
        all.push_back({p->uid(), p->myinfo["face"], p->name(), alliance["unionofficial"], alliance["unionid"],
                       alliance.text("unionflag"), alliance.text("unionname"),
                       by == kByKills ? p->myinfo["kills"] : p->myinfo["power"]});
    }
    const NetTable& others = server.world.table(kAlliances);
    for (const auto lord : server.world.table(kOtherLords)) {
        const auto alliance = others.findRow("unionid", lord["unionid"]);
        all.push_back({lord["uid"], lord["face"], lord.text("name"), lord["office"], lord["unionid"],
                       alliance ? alliance.text("unionflag") : "", alliance ? alliance.text("unionname") : "",
                       by == kByKills ? lord["kills"] : lord["power"]});
    }
    std::stable_sort(all.begin(), all.end(), [](const Ranked& a, const Ranked& b) { return a.value > b.value; });
    return all;
}

// An alliance's kills are its members', players and names on its roll alike.
std::vector<Ranked> rankAlliances(Server& server, Long by) {
    std::vector<Ranked> all;
    for (const auto row : server.world.table(kAlliances)) {
        Count kills = 0;
        for (Player* member : membersOf(server, row["unionid"])) kills += member->myinfo["kills"];
        for (const auto listed : server.world.table(kRoster)) {
            if (listed["unionid"] == row["unionid"]) kills += listed["kills"];
        }
        all.push_back({row["unionid"], row["totem"], row.text("unionname"), row["member"], row["memberMax"],
                       row.text("unionflag"), "", by == kByKills ? kills : row["power"]});
    }
    std::stable_sort(all.begin(), all.end(), [](const Ranked& a, const Ranked& b) { return a.value > b.value; });
    return all;
}

Long rankOf(const std::vector<Ranked>& all, Id id) {
    if (id == 0) return 0;
    const auto found = std::find_if(all.begin(), all.end(), [id](const Ranked& each) { return each.id == id; });
    return found == all.end() ? 0 : Long(found - all.begin()) + 1;
}

bool nameHas(std::string_view name, std::string_view part) {
    const auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(name.begin(), name.end(), part.begin(), part.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != name.end();
}

// A page of ten after the last rank shown; a search or a filter lists only the rows it keeps, at their own ranks.
struct Page {
    std::vector<std::pair<Long, const Ranked*>> rows;
    bool last = true;
};

template <class Keep>
Page pageOf(const std::vector<Ranked>& all, Long after, Keep keep) {
    Page page;
    for (std::size_t n = 0; n < all.size(); ++n) {
        const Long rank = Long(n) + 1;
        if (rank <= after || !keep(all[n])) continue;
        if (int(page.rows.size()) == kPage) {
            page.last = false;
            break;
        }
        page.rows.emplace_back(rank, &all[n]);
    }
    return page;
}

void myRanks(Request& r, const MyRanksOrder&) {
    const Id uid = r.player.uid(), alliance = r.player.myUnion["unionid"];
    r.ok(MyRankings{0, rankOf(rankLords(r.server, 0), uid), rankOf(rankLords(r.server, kByKills), uid),
                    rankOf(rankAlliances(r.server, 0), alliance), rankOf(rankAlliances(r.server, kByKills), alliance)});
}

void lordRanking(Request& r, const RankPageOrder& a) {
    const Long search = a.search, by = Long(a.ranking);
    const std::string& name = a.name;
    const Long after = a.lastRankShown;
    require(search == 0 || name.find_first_not_of(' ') != std::string::npos);
    const std::vector<Ranked> all = rankLords(r.server, by);
    const Page page = pageOf(all, after, [&](const Ranked& lord) { return search == 0 || nameHas(lord.name, name); });
    LordRankPage told{r.server.now(), a.ranking, page.last, rankOf(all, r.player.uid())};
    for (const auto& [rank, lord] : page.rows) {
        told.rows.push_back({rank,
                             lord->id,
                             lord->face,
                             lord->name,
                             lord->office,
                             lord->alliance,
                             lord->tag,
                             lord->allianceName,
                             {lord->value}});
    }
    r.ok(told);
}

// The alliances by power or by kills, for the rankings and the join page, which ask for all of them (filter 9),
// and for the diplomacy, which asks for those that the player's alliance holds in one relation; the player's own
// alliance is in none of them. The trailing field is not read.
void allianceRanking(Request& r, const AllyRank& a) {
    const Long by = Long(a.ranking);
    const Long after = a.lastRankShown, filter = Long(a.filter);
    Player& p = r.player;
    const Id mine = p.myUnion["unionid"];
    const std::vector<Ranked> all = rankAlliances(r.server, by);
    const auto relation = [&](const Ranked& alliance) {
        return mine > 0 && alliance.id == mine ? kOwnAlliance : relationOf(r.server, mine, alliance.id);
    };
    const Page page = pageOf(all, after, [&](const Ranked& alliance) {
        // The diplomacy's filters: neutral (0), friends (3) and enemies (4).
        return filter == kAnyRelation || relation(alliance) == filter;
    });
    Message rows;
    rows.add(Long(page.rows.size()));
    for (const auto& [rank, alliance] : page.rows) {
        rows.add(rank, alliance->id).addString(alliance->tag, kTagWidth).addString(alliance->name, kNameWidth);
        rows.add(alliance->face).addSuperLong(alliance->value).add(relation(*alliance), alliance->office);
        rows.add(alliance->alliance, Long(hasJoinRequest(p, alliance->id, false)),
                 Long(hasJoinRequest(p, alliance->id, true)));
    }
    r.ok(r.server.now(), by, Long(page.last), rankOf(all, mine), filter, mine, rows.fields());
}

// A room holds everyone, and its points follow power.
void roomRanking(Request& r, const RoomRankingOrder& a) {
    const Long room = a.room, kind = Long(a.kind), after = a.lastShown;
    require(room > 0);
    const bool players = kind == kRoomPlayers;
    const std::vector<Ranked> all = players ? rankLords(r.server, 0) : rankAlliances(r.server, 0);
    const Id mine = players ? r.player.uid() : r.player.myUnion["unionid"];
    const Page page = pageOf(all, after, [](const Ranked&) { return true; });
    const Seconds start = r.server.dayStart();
    const Long myRank = rankOf(all, mine);
    const Count myPoints = myRank > 0 ? all[std::size_t(myRank - 1)].value / kPointsPerPower : 0;
    RoomRankRows told{room, a.kind, start, start + 7 * 86'400, page.last, myRank, {myPoints}};
    for (const auto& [rank, each] : page.rows) {
        told.rows.push_back({rank,
                             1 + each->id % 7,
                             each->id,
                             each->face,
                             players ? each->name : "",
                             each->tag,
                             players ? each->allianceName : each->name,
                             {each->value / kPointsPerPower}});
    }
    r.ok(told);
}

}  // namespace

std::optional<Id> otherLordsAlliance(Server& server, std::string_view name) {
    for (const auto each : std::as_const(server.world.table(kOtherLords))) {
        if (each.text("name") == name) return each["unionid"];
    }
    return std::nullopt;
}

bool describeOtherLord(Request& r, Id uid, std::string_view name) {
    ConstTableRow found;
    for (const auto each : std::as_const(r.server.world.table(kOtherLords))) {
        if (uid > 0 ? each["uid"] == uid : each.text("name") == name) found = each;
    }
    if (!found) return false;
    const ConstTableRow* lord = &found;
    const std::vector<Ranked> alliances = rankAlliances(r.server, 0);
    const auto alliance = std::as_const(r.server.world.table(kAlliances)).findRow("unionid", (*lord)["unionid"]);
    const Long seed = (*lord)["uid"];
    LordCard card{seed,
                  lord->text("name"),
                  (*lord)["face"],
                  "",
                  (*lord)["level"],
                  (*lord)["unionid"],
                  (*lord)["office"],
                  alliance ? alliance.text("unionflag") : "",
                  alliance ? alliance.text("unionname") : "",
                  (*lord)["power"],
                  (*lord)["kills"]};
    // The record of war is made up from the uid; of the rest the rankings tell only the kills.
    card._atkwon = seed % 40;
    card._atklost = seed % 9;
    card._defwon = seed % 25;
    card._deflost = seed % 11;
    card._soldierkill = (*lord)["kills"];
    card._relicpower = rankOf(alliances, (*lord)["unionid"]);
    card._totem = alliance ? alliance["totem"] : 0;
    r.ok(card);
    return true;
}

void rankings(Server& server) {
    server.onNewWorld(settleOthers);
    server.on(kMyRanks, myRanks);
    server.on(kRankPage, lordRanking);
    server.on(kAllyRank, allianceRanking);
    server.on(kRoomRanking, roomRanking);
}

}  // namespace qelt::server
