// The rankings of lords and alliances, by power and by kills, and of a cross-server room. Besides the players, a few
// dozen lords of other kingdoms and ten more alliances stand in the lists, so that they run to several pages.
#include <algorithm>
#include <utility>

#include "standin/server/alliances.h"
#include "standin/server/rankings.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

constexpr int kNameWidth = 15, kTagWidth = 3;
constexpr int kPage = 10;
constexpr Long kByKills = 1;
constexpr Long kRoomPlayers = 35;
constexpr Id kFirstLordUid = 900'001, kFirstOtherAlliance = 1'001;
constexpr Long kMemberLimit = 50;
constexpr Long kPointsPerPower = 100;  // a room's points, from power

constexpr SavedTable kOtherLords{"otherLords", [] {
                                     return NetTable::plain({"uid", textCol("name", kNameWidth), "face", "level",
                                                             "power", "kills", "unionid", "office"});
                                 }};

constexpr SavedTable kOtherAlliances{
    "otherAlliances", [] {
        return NetTable::plain(
            {"unionid", textCol("name", kNameWidth), textCol("tag", kTagWidth), "totem", "power", "kills", "members"});
    }};

struct OtherAlliance {
    const char* name;
    const char* tag;
};

constexpr OtherAlliance kAllianceNames[]{
    {"Sable Crown", "SBL"}, {"Ember Guard", "EMB"}, {"Frost Pact", "FRP"}, {"Golden Fleet", "GLF"},
    {"Night Owls", "NOW"},  {"Stone Oath", "STO"},  {"Red Banner", "RDB"}, {"Tide Riders", "TDR"},
    {"Last Light", "LLT"},  {"Oak Circle", "OAK"},
};

constexpr const char* kLordNames[]{
    "Aldric", "Brenna", "Corvin", "Dagny",  "Edmure", "Faye", "Gorm",   "Hollis", "Ilsa",
    "Jorund", "Kaia",   "Lucan",  "Morwen", "Nils",   "Orla", "Pell",   "Quill",  "Rowan",
    "Sigrid", "Thane",  "Ulla",   "Voss",   "Wren",   "Yara", "Zoltan",
};

// The same every time: the nth lord and alliance of the list.
Count lordPower(int n) {
    return Count(2'400'000 - n * 83'000);
}

void settleOthers(Server& server) {
    NetTable& alliances = server.world.table(kOtherAlliances);
    for (int n = 0; n < int(std::size(kAllianceNames)); ++n) {
        const Id id = kFirstOtherAlliance + n;
        alliances.upsert("unionid", id)
            .set("name", kAllianceNames[n].name)
            .set("tag", kAllianceNames[n].tag)
            .set("totem", 1 + n % 8)
            .set("power", 9'000'000 - n * 610'000)
            .set("kills", 40'000 + (n * 7'919) % 90'000)
            .set("members", 12 + n * 3);
    }
    NetTable& lords = server.world.table(kOtherLords);
    for (int n = 0; n < int(std::size(kLordNames)); ++n) {
        const Id alliance = n % 3 == 2 ? 0 : kFirstOtherAlliance + n % int(std::size(kAllianceNames));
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
    Long office = 0;
    Id alliance = 0;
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
    const NetTable& others = server.world.table(kOtherAlliances);
    for (const auto lord : server.world.table(kOtherLords)) {
        const auto alliance = others.findRow("unionid", lord["unionid"]);
        all.push_back({lord["uid"], lord["face"], lord.text("name"), lord["office"], lord["unionid"],
                       alliance ? alliance.text("tag") : "", alliance ? alliance.text("name") : "",
                       by == kByKills ? lord["kills"] : lord["power"]});
    }
    std::stable_sort(all.begin(), all.end(), [](const Ranked& a, const Ranked& b) { return a.value > b.value; });
    return all;
}

std::vector<Ranked> rankAlliances(Server& server, Long by) {
    std::vector<Ranked> all;
    for (const auto row : server.world.table(kAlliances)) {
        Count kills = 0, members = 0;
        for (Player* member : membersOf(server, row["unionid"])) {
            kills += member->myinfo["kills"];
            ++members;
        }
        all.push_back({row["unionid"], row["totem"], row.text("unionname"), members, 0, row.text("unionflag"), "",
                       by == kByKills ? kills : row["power"]});
    }
    for (const auto row : server.world.table(kOtherAlliances)) {
        all.push_back({row["unionid"], row["totem"], row.text("name"), row["members"], 0, row.text("tag"), "",
                       by == kByKills ? row["kills"] : row["power"]});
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

// A page of ten after the last rank shown; a search lists only the names that hold its text, at their own ranks.
struct Page {
    std::vector<std::pair<Long, const Ranked*>> rows;
    bool last = true;
};

Page pageOf(const std::vector<Ranked>& all, Long after, std::string_view search = {}) {
    Page page;
    for (std::size_t n = 0; n < all.size(); ++n) {
        const Long rank = Long(n) + 1;
        if (rank <= after || (!search.empty() && !nameHas(all[n].name, search))) continue;
        if (int(page.rows.size()) == kPage) {
            page.last = false;
            break;
        }
        page.rows.emplace_back(rank, &all[n]);
    }
    return page;
}

void myRanks(Request& r) {
    r.getLong();
    const Id uid = r.player.uid(), alliance = r.player.myUnion["unionid"];
    r.ok(0, rankOf(rankLords(r.server, 0), uid), rankOf(rankLords(r.server, kByKills), uid),
         rankOf(rankAlliances(r.server, 0), alliance), rankOf(rankAlliances(r.server, kByKills), alliance));
}

void lordRanking(Request& r) {
    const Long search = r.getLong(), by = r.getLong();
    const std::string name = r.getString(kNameWidth);
    const Long after = r.getLong();
    require(search == 0 || name.find_first_not_of(' ') != std::string::npos);
    const std::vector<Ranked> all = rankLords(r.server, by);
    const Page page = pageOf(all, after, search != 0 ? std::string_view(name) : std::string_view());
    Message rows;
    rows.add(Long(page.rows.size()));
    for (const auto& [rank, lord] : page.rows) {
        rows.add(rank, lord->id, lord->face).addString(lord->name, kNameWidth).add(lord->office, lord->alliance);
        rows.addString(lord->tag, kTagWidth).addString(lord->allianceName, kNameWidth).addSuperLong(lord->value);
    }
    r.ok(r.server.now(), by, Long(page.last), rankOf(all, r.player.uid()), rows.fields());
}

void allianceRanking(Request& r) {
    r.getLong();
    const Long by = r.getLong();
    r.getString(kNameWidth);
    const Long after = r.getLong(), filter = r.getLong();
    const Id mine = r.player.myUnion["unionid"];
    const std::vector<Ranked> all = rankAlliances(r.server, by);
    const Page page = pageOf(all, after);
    Message rows;
    rows.add(Long(page.rows.size()));
    for (const auto& [rank, alliance] : page.rows) {
        rows.add(rank, alliance->id).addString(alliance->tag, kTagWidth).addString(alliance->name, kNameWidth);
        rows.add(alliance->face).addSuperLong(alliance->value);
        rows.add(Long(alliance->id == mine ? 1 : 0), alliance->office, kMemberLimit, 0, 0);
    }
    r.ok(r.server.now(), by, Long(page.last), rankOf(all, mine), filter, mine, rows.fields());
}

// A room holds everyone, and its points follow power.
void roomRanking(Request& r) {
    const Long room = r.getLong(), kind = r.getLong(), after = r.getLong();
    require(room > 0);
    const bool players = kind == kRoomPlayers;
    const std::vector<Ranked> all = players ? rankLords(r.server, 0) : rankAlliances(r.server, 0);
    const Id mine = players ? r.player.uid() : r.player.myUnion["unionid"];
    const Page page = pageOf(all, after);
    Message rows;
    rows.add(Long(page.rows.size()));
    for (const auto& [rank, each] : page.rows) {
        rows.add(rank, 1 + each->id % 7, each->id, each->face).addString(players ? each->name : "", kNameWidth);
        rows.addString(each->tag, kTagWidth).addString(players ? each->allianceName : each->name, kNameWidth);
        rows.addSuperLong(each->value / kPointsPerPower).addZeros(4);
    }
    const Seconds start = r.server.dayStart();
    const Long myRank = rankOf(all, mine);
    const Count myPoints = myRank > 0 ? all[std::size_t(myRank - 1)].value / kPointsPerPower : 0;
    r.ok(room, kind, start, start + 7 * 86'400, Long(page.last), myRank, SuperLong{myPoints}, rows.fields());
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
    const auto alliance = std::as_const(r.server.world.table(kOtherAlliances)).findRow("unionid", (*lord)["unionid"]);
    const Long seed = (*lord)["uid"];
    Message card;
    card.add(seed).addString(lord->text("name"), kNameWidth).add((*lord)["face"]).addString("", kNameWidth);
    card.add((*lord)["level"], (*lord)["unionid"], (*lord)["office"]);
    card.addString(alliance ? alliance.text("tag") : "", kTagWidth);
    card.addString(alliance ? alliance.text("name") : "", kNameWidth);
    card.add((*lord)["power"], (*lord)["kills"], 0, 0).addZeros(5);
    // attacks won and lost, defences won and lost, scouts; soldiers killed, defences destroyed, soldiers and
    // defences lost; then five more that the rankings don't tell
    card.add(seed % 40, seed % 9, seed % 25, seed % 11, 0, (*lord)["kills"], 0, 0, 0).addZeros(5);
    card.add(rankOf(alliances, (*lord)["unionid"]), alliance ? alliance["totem"] : 0);
    r.ok(card.fields());
    return true;
}

void rankings(Server& server) {
    server.onNewWorld(settleOthers);
    server.on(0x047, myRanks);
    server.on(0x01b, lordRanking);
    server.on(0x030, allianceRanking);
    server.on(0x303, roomRanking);
}

}  // namespace qelt::server
