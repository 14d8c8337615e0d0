// The help that members ask of each other: a few requests of the neighbours in a grown city's alliance, more on
// command, and helping them all for contribution.
#include "protocol/alliance.h"
#include "protocol/pushes.h"
#include "standin/server/alliances.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

constexpr Code kNoAlliance = 26;  // as in cfg_recode
constexpr Long kPointsPerHelp = 10;
constexpr Long kMostHelps = 5;
constexpr Long kBuild = 1, kResearch = 2, kSecondBuild = 13;

Player* neighbourNamed(Server& server, std::string_view name) {
    for (Player* each : server.players()) {
        if (each->isNeighbour() && each->name() == name) return each;
    }
    return nullptr;
}

// Adds, or renews, a member's request to the player's list, and tells the player.
void addRequest(Player& p, Player& member, Long type, Id subject, Long level, Long helps) {
    TableRow help;
    for (const auto row : p.helpRequests) {
        if (row["uid"] == member.uid() && row["hType"] == type) help = row;
    }
    if (!help) help = p.helpRequests.append();
    help.set("uid", member.uid()).set("name", member.name()).set("official", member.myUnion["unionofficial"]);
    help.set("hType", type).set("hid", subject).set("lv", level).set("curHelp", helps).set("maxHelp", kMostHelps);
    help.set("endTime", p.server.now() + 3600).set("face", member.myinfo["face"]);
    p.push(kAllianceHelpPush, HelpAsked{0, helpRecordOf(help)});
}

void seedRequests(Player& p) {
    struct Asked {
        const char* who;
        Long type;
        Id subject;
        Long level, helps;
    };
    constexpr Asked kAsked[]{
        {"Marisol", kBuild, 1, 25, 2}, {"Old Tobin", kResearch, 101, 4, 0}, {"Kestrel", kSecondBuild, 12, 6, 1}};
    for (const Asked& asked : kAsked) {
        if (Player* member = neighbourNamed(p.server, asked.who)) {
            addRequest(p, *member, asked.type, asked.subject, asked.level, asked.helps);
        }
    }
}

// Every other member's request is helped once, and leaves the list.
void helpAll(Request& r) {
    Player& p = r.player;
    const Id alliance = p.myUnion["unionid"];
    require(alliance > 0, kNoAlliance);
    Long helped = 0;
    for (const auto row : p.helpRequests) helped += row["uid"] != p.uid();
    p.helpRequests.removeRowsIf([&](ConstTableRow row) { return row["uid"] != p.uid(); });
    p.myUnion.add("unionpoint", helped * kPointsPerHelp);
    const TableRow u = r.server.world.table(kAlliances).findRow("unionid", alliance);
    if (u) u.add("nAllyFunds", helped * kPointsPerHelp);
    // Every member's copy of the alliance takes the funds, which later answers read from it.
    for (Player* member : membersOf(r.server, alliance)) refreshAlliance(*member);
    r.ok(HelpedAll{p.myUnion["unionpoint"], u ? u["nAllyFunds"] : 0});
}

// server alliance-help NAME TYPE: that neighbour asks for help with a job of that queue.
void askHelp(Command& c) {
    Player& p = c.player();
    Player* member = neighbourNamed(c.server, c.word());
    const Long type = c.number();
    require(member != nullptr);
    addRequest(p, *member, type, type == kResearch ? 102 : 4, member->level(), 0);
}

}  // namespace

void alliance_help(Server& server) {
    server.on(kHelpAll, helpAll);
    server.onSeed(City::Grown, seedRequests);
    server.command("alliance-help", askHelp);
}

}  // namespace qelt::server
