// Finding and founding an alliance: a world of alliances to choose from, the recommended list, the player's
// invitations and applications, and founding one's own. The rankings page through the same alliances.
#include <algorithm>

#include "protocol/alliance_membership.h"
#include "standin/server/alliances.h"
#include "standin/server/joining.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

// A tag must have exactly kTag bytes for found to accept it; both widths also shape the
// fixed-length texts in its reply.
constexpr int kTag = 3, kName = 15;
constexpr Code kTaken = 3, kNoAlliance = 26, kInAlliance = 42, kNoSuchRequest = 41;  // as in cfg_recode
// These numbers are stored in the type column and cast straight to JoinRequestKind in invites, so
// they must agree with that enumeration.
constexpr Long kInvitation = 1, kApplication = 2;
constexpr Long kAccept = 1, kRefuse = 2;
constexpr Long kJoinedEvent = 3;
constexpr std::size_t kRecommended = 8;
constexpr Long kFriends = 3, kEnemies = 4;

// An invitation to a player, or a player's application that waits for an officer.
constexpr SavedTable kJoinRequests{"allianceJoinRequests", [] {
                                       // A request is known by uid, unionid and type together; it
                                       // has no id of its own. applicationWaits therefore looks
                                       // for an existing row before it appends one.
                                       return NetTable::plain({"uid", "unionid", "type", "time"});
                                   }};

// The table below fills this by position, so a new or moved field shifts the entries. The power is
// that of the whole alliance, which enrol divides by members, so members must be at least 1.
struct Founded {
    const char* name;
    const char* tag;
    Long power, members, lan, rule, time;
};

// Named like the alliances of a busy server; the first stands near the top, the last far down.
constexpr Founded kWorldAlliances[]{
    {"Northern Crown", "NCR", 4'820'000, 48, 1, 1, 9}, {"Ember Guard", "EMB", 4'310'000, 46, 1, 2, 1},
    {"Silver Tide", "SLV", 3'950'000, 44, 2, 1, 2},    {"Stormbreakers", "STB", 3'600'000, 41, 1, 3, 6},
    {"Ashen Vale", "ASH", 3'240'000, 39, 3, 1, 9},     {"Golden Harvest", "GLD", 2'910'000, 37, 1, 4, 1},
    {"Frost Giants", "FRG", 2'650'000, 35, 4, 2, 14},  {"Red Lanterns", "RLN", 2'380'000, 33, 5, 1, 9},
    {"Obsidian Pact", "OBP", 2'120'000, 30, 1, 5, 17}, {"Riverwatch", "RVW", 1'890'000, 28, 1, 1, 2},
    {"Thornwall", "THN", 1'700'000, 26, 2, 3, 3},      {"Sunspire", "SUN", 1'520'000, 25, 1, 2, 8},
    {"Black Marsh", "BKM", 1'360'000, 23, 6, 1, 9},    {"Iron Oath", "IOT", 1'210'000, 21, 1, 4, 1},
    {"Windriders", "WND", 1'080'000, 20, 1, 1, 20},    {"Copper Road", "CPR", 960'000, 18, 7, 2, 9},
    {"Last Light", "LSL", 850'000, 16, 1, 3, 1},       {"Stonehearth", "STH", 740'000, 15, 8, 1, 4},
    {"Wild Hunt", "WLD", 650'000, 13, 1, 5, 9},        {"Pale Riders", "PLR", 560'000, 12, 1, 1, 15},
    {"Green Banner", "GRB", 470'000, 10, 9, 2, 1},     {"Dusk Company", "DSK", 390'000, 8, 1, 1, 9},
    {"Salt & Steel", "SNS", 310'000, 7, 1, 4, 2},      {"Hollow Hill", "HLH", 240'000, 5, 10, 1, 9},
    {"New Dawn", "NDW", 160'000, 3, 1, 1, 1},
};
// These are places in kWorldAlliances counted from 0, not alliance ids. Inserting or reordering
// entries there changes which alliances invite, wait or stand as friend and enemy.
constexpr std::size_t kInviting[]{4, 5};  // Ashen Vale and Golden Harvest invite every new player
constexpr std::size_t kWaiting = 2;       // Silver Tide takes applications only from an officer's hand
constexpr std::size_t kAppliedTo = 2;     // and a new player has applied to it already
// Stormbreakers at 3 and Northern Crown at 0; settle records them as the friend and an enemy of
// kFriendlyAlliance.
constexpr std::size_t kFriendOfDawn = 3, kEnemyOfDawn = 0;

// Gives a reference, so the same call reads and assigns. Alliance 12 with "auto" uses the key
// "alliance12.auto".
Long& stored(Server& server, Id alliance, std::string_view what) {
    return server.world.number(fmt::format("alliance{}.{}", alliance, what));
}

// By power, the strongest first; the rank is written into each row.
std::vector<TableRow> ranked(Server& server) {
    // The rows are handles on the world's table, so setting the rank here changes what later
    // lookups read. Handlers that need just a fresh rank call this and drop the result.
    std::vector<TableRow> rows;
    for (const auto row : server.world.table(kAlliances)) rows.push_back(row);
    // The stable sort keeps alliances of equal power in table order, and they still get different
    // ranks, for instance 4 and 5.
    std::ranges::stable_sort(rows, std::greater(), [](const TableRow& row) { return row["power"]; });
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].set("rank", Long(i + 1));
    return rows;
}

// Without a match the row returned is empty and tests as false, which flag, answerInvitation and
// applicationWaits rely on.
TableRow findRequest(Server& server, Id uid, Id alliance, Long type) {
    for (const auto row : server.world.table(kJoinRequests)) {
        if (row["uid"] == uid && row["unionid"] == alliance && row["type"] == type) return row;
    }
    return {};
}

// Adds 1 for a row where both comparisons hold and 0 otherwise, so a player without requests gets
// 0.
Long countRequests(Server& server, Id uid, Long type) {
    Long count = 0;
    for (const auto row : server.world.table(kJoinRequests)) count += row["uid"] == uid && row["type"] == type;
    return count;
}

Long flag(Server& server, Id uid, Id alliance, Long type) {
    return findRequest(server, uid, alliance, type) ? 1 : 0;
}

// Drops invitations and applications alike, to whatever alliance, because a player who belongs to
// one has no use for the rest.
void forgetRequests(Server& server, Id uid) {
    server.world.table(kJoinRequests).removeRowsIf([&](ConstTableRow row) { return row["uid"] == uid; });
}

// The checks come before foundAlliance, so a refused request leaves no half-made alliance behind.
// The new row is then completed with the player's choices, and the settings that have no column go
// into the world's numbers through stored.
void found(Request& r, const AllyCreate& a) {
    const std::string &name = a.name, &tag = a.tag;
    const Long badge = a.badge, lan = a.lan, rule = a.rule, zone = a.time, ifAuto = a.ifAuto;
    const Long lv = a.lv, fight = a.fight;
    Player& p = r.player;
    require(p.myUnion["unionid"] <= 0, kInAlliance);
    // The size counts bytes, so a tag of three letters that take two bytes each in UTF-8 is
    // refused.
    require(!name.empty() && tag.size() == std::size_t(kTag) && badge >= 1 && badge <= 60);
    // One match is enough to refuse: a new name with a used tag fails just as a used name with a
    // new tag does. The comparison is exact, so case matters.
    for (const auto row : r.server.world.table(kAlliances)) {
        require(row.text("unionname") != name && row.text("unionflag") != tag, kTaken);
    }
    const TableRow alliance = foundAlliance(p, name, tag);
    alliance.set("totem", badge).set("lan", lan).set("rule", rule).set("time", zone);
    const Id id = alliance["unionid"];
    // Whatever nonzero value was sent becomes 1.
    stored(r.server, id, "auto") = ifAuto != 0;
    stored(r.server, id, "lv") = lv;
    stored(r.server, id, "fight") = fight;
    forgetRequests(r.server, p.uid());
    refreshAlliance(p);
    // The office and points are read from myUnion at this point because foundAlliance has to run
    // before they describe the founder.
    r.ok(id, FixedText{name, kName}, FixedText{tag, kTag}, badge, lan, p.myUnion["unionofficial"],
         p.myUnion["unionpoint"], rule, zone);
}

// The ranks are written before the full alliances are dropped, so they still show the place among
// all of them. If the third were full, the eight rows would carry ranks 1, 2, 4 and so on up to 9.
void recommended(Request& r) {
    std::vector<TableRow> rows = ranked(r.server);
    std::erase_if(rows, [&](const TableRow& row) { return row["member"] >= row["memberMax"]; });
    // The test matters, because resize on a shorter list would pad it with empty rows.
    if (rows.size() > kRecommended) rows.resize(kRecommended);
    const Id uid = r.player.uid();
    Rows<RecommendedRecord> list;
    for (const TableRow& u : rows) {
        // The two flags at the end tell whether this player has applied to the alliance and
        // whether it has invited them, in that order; both are 0 or 1.
        list.rows.push_back({u["unionid"], u["level"], u["totem"], u.text("unionflag"), u.text("unionname"),
                             SuperLong{u["power"]}, u["rank"], u["member"], u["memberMax"], u["lan"], u["time"],
                             u["rule"], flag(r.server, uid, u["unionid"], kApplication),
                             flag(r.server, uid, u["unionid"], kInvitation)});
    }
    r.ok(list);
}

// Sends invitations and applications in one list, where the first field of a record tells them
// apart.
void invites(Request& r) {
    std::vector<ConstTableRow> mine;
    for (const auto row : r.server.world.table(kJoinRequests)) {
        if (row["uid"] == r.player.uid()) mine.push_back(row);
    }
    // Called for its effect alone: it brings the rank column up to date before the rows are read
    // below.
    ranked(r.server);
    Rows<InviteRecord> list;
    for (const ConstTableRow& request : mine) {
        const TableRow u = r.server.world.table(kAlliances).findRow("unionid", request["unionid"]);
        // A request whose alliance is no longer in the table is passed over, so that it does not
        // spoil the rest of the list.
        if (!u) continue;
        list.rows.push_back({JoinRequestKind(request["type"]), request["time"], u["unionid"], u["totem"],
                             u.text("unionflag"), u.text("unionname"), u["rank"]});
    }
    r.ok(list);
}

// Accepting clears all the player's requests and joins; refusing removes just the one invitation.
// Both ways end with fresh counts for the reply.
void answerInvitation(Request& r, const Invitation& a) {
    const Long action = Long(a.answer);
    const Id alliance = a.alliance;
    Player& p = r.player;
    // The counts are taken before anything changes, so a refusal carries the numbers that still
    // hold.
    r.onRefusalAdd(action, alliance, countRequests(r.server, p.uid(), kInvitation),
                   countRequests(r.server, p.uid(), kApplication));
    require(action == kAccept || action == kRefuse);
    const TableRow invitation = findRequest(r.server, p.uid(), alliance, kInvitation);
    require(invitation, kNoSuchRequest);
    if (action == kAccept) {
        // Asked on accepting alone: a player who is already in an alliance may still refuse an
        // invitation.
        require(p.myUnion["unionid"] <= 0, kInAlliance);
        forgetRequests(r.server, p.uid());
        joinAlliance(p, alliance, AllianceRank::Recruit);
    } else {
        // The type is part of the test so that the player's own application to the same alliance
        // survives. A new player who refuses one of two invitations is left with one invitation
        // and one application.
        r.server.world.table(kJoinRequests).removeRowsIf([&](ConstTableRow row) {
            return row["uid"] == p.uid() && row["unionid"] == alliance && row["type"] == kInvitation;
        });
    }
    const Long invitations = countRequests(r.server, p.uid(), kInvitation);
    // inviteNum is a stored copy of the count, so it is written again after the rows have gone.
    p.mygifts.set("inviteNum", invitations);
    r.ok(InvitationAnswered{a.answer, alliance, invitations, countRequests(r.server, p.uid(), kApplication)});
    if (action == kAccept) {
        p.send(p.userEvent(UserEvent::Alliance, {kJoinedEvent, alliance, Long(AllianceRank::Recruit)}));
    }
}

// Members who never log in, so that the alliance keeps its size and power as others join and leave.
void enrol(Server& server, Id alliance, const Founded& f) {
    constexpr const char* kNames[]{"Guard", "Scout", "Warden", "Smith", "Rider", "Archer", "Miner", "Herald"};
    for (Long n = 0; n < f.members; ++n) {
        // The counter is shared by all alliances, so no uid repeats among them. The range starts
        // above the 900'001 onwards that seedRoster gives out.
        const Id uid = 910'000 + server.nextId("rosterMember");
        // From the eighth member on the rank cycles: n = 7 gives 2, n = 8 gives 1, n = 9 gives 3.
        // An alliance of three has a leader and two deputies.
        const Long rank = n == 0 ? 6 : n <= 2 ? 5 : n <= 6 ? 4 : 3 - n % 3;  // a leader, two deputies, four captains
        // The leader's name must match the master text that settle writes. The number n keeps the
        // others apart when the eight names repeat.
        const std::string name =
            n == 0 ? fmt::format("{} Lord", f.tag) : fmt::format("{} {} {}", f.tag, kNames[n % 8], n);
        // ulevel holds the rank and level the member's own level, here 5 to 19. The power is an
        // even share rounded down: 4'820'000 over 48 members gives 100'416 each. The other figures
        // are derived from the uid, so they vary between members without a random source.
        server.world.table(kRoster)
            .append()
            .set("uid", uid)
            .set("unionid", alliance)
            .set("name", name)
            .set("ulevel", rank)
            .set("power", f.power / f.members)
            .set("kills", (f.power / f.members) / 30 + (uid * 7'919) % 4'000)
            .set("level", 5 + (uid % 15))
            .set("face", 1000 + uid % 20)
            .set("lastupdate", server.now() - 3600 * (uid % 30));
    }
}

// The first match will do, since found refuses a tag that is already in use.
TableRow tagged(Server& server, std::string_view tag) {
    for (const auto row : server.world.table(kAlliances)) {
        if (row.text("unionflag") == tag) return row;
    }
    return {};
}

// A leader may be a player or a name of the roll, so both are searched, players first. The result
// is 0 when neither holds the office.
Id leaderOf(Server& server, Id alliance) {
    for (Player* member : membersOf(server, alliance)) {
        if (member->myUnion["unionofficial"] == Long(AllianceRank::Leader)) return member->uid();
    }
    for (const auto listed : server.world.table(kRoster)) {
        if (listed["unionid"] == alliance && listed["ulevel"] == Long(AllianceRank::Leader)) return listed["uid"];
    }
    return 0;
}

void overview(Request& r, const UnionByTag& a) {
    const std::string& tag = a.tag;
    // The rank must be rewritten before the row is read, as power may have changed since the last
    // ranking.
    ranked(r.server);
    const TableRow u = tagged(r.server, tag);
    require(u, kNoAlliance);
    r.ok(OverviewRecord{u["rank"], u.text("unionflag"), u.text("unionname"), u.text("master"), u["totem"], u["lan"],
                        u["member"], u["memberMax"], u.text("nAllyBBS"), leaderOf(r.server, u["unionid"]), u["unionid"],
                        u["rule"], u["time"]});
}

// Of the technologies only the count travels: none are told of another alliance.
void detail(Request& r, const UnionDetailOrder& a) {
    const Id id = a.alliance;
    // Refreshes the rank column that the reply reads below.
    ranked(r.server);
    const TableRow u = r.server.world.table(kAlliances).findRow("unionid", id);
    require(u, kNoAlliance);
    r.ok(DetailRecord{.unionid = id,
                      .flag = u.text("unionflag"),
                      .name = u.text("unionname"),
                      .totem = u["totem"],
                      .leader = u.text("master"),
                      .members = u["member"],
                      .memberMax = u["memberMax"],
                      .rank = u["rank"],
                      .power = {u["power"]},
                      .notice = u.text("nAllyBBS"),
                      .baselv = u["level"],
                      .giftlv = u["boxlevel"],
                      .giftpt = u["boxexp"],
                      .giftptsum = u["boxtotal"],
                      .leaderUid = leaderOf(r.server, id),
                      .technologies = allianceTechnologies(r.server, id)});
}

// Fills a new world once. The ids are gathered in the order of kWorldAlliances, which is what lets
// the index constants above pick out particular alliances after the loop.
void settle(Server& server) {
    std::vector<Id> ids;
    Long badge = 7;
    for (const Founded& f : kWorldAlliances) {
        const Id id = server.nextId("alliances");
        ids.push_back(id);
        // With 50 places even the largest alliance, at 48, has room at the start. The level
        // follows size: 48 members give 9, three members give 1.
        server.world.table(kAlliances)
            .upsert("unionid", id)
            .set("unionname", f.name)
            .set("unionflag", f.tag)
            .set("master", fmt::format("{} Lord", f.tag))
            .set("totem", badge)
            .set("member", f.members)
            .set("memberMax", 50)
            .set("power", f.power)
            .set("level", 1 + f.members / 6)
            .set("boxlevel", 1)
            .set("lan", f.lan)
            .set("rule", f.rule)
            .set("time", f.time);
        badge = badge % 60 + 7;
        stored(server, id, "auto") = 1;
        enrol(server, id, f);
    }
    // Overrides the 1 that the loop has just stored, so this has to follow it. The "waits" number
    // is the one applicationWaits tests.
    stored(server, ids[kWaiting], "auto") = 0;
    stored(server, ids[kWaiting], "waits") = 1;
    // Relations have a direction: these lines record how kFriendlyAlliance regards the others, not
    // the reverse.
    allianceRelation(server, kFriendlyAlliance, ids[kFriendOfDawn]) = kFriends;
    allianceRelation(server, kFriendlyAlliance, kRivalAlliance) = kEnemies;
    allianceRelation(server, kFriendlyAlliance, ids[kEnemyOfDawn]) = kEnemies;
    for (std::size_t n = 0; n < std::size(kInviting); ++n) {
        // The ids are kept in the world because newcomer runs later, once for a new city, when the
        // local list is gone.
        server.world.number(fmt::format("joiningInvites{}", n)) = ids[kInviting[n]];
    }
    server.world.number("joiningApplied") = ids[kAppliedTo];
    // Gives the rows a rank from the start, before a request asks for one.
    ranked(server);
}

// Relies on the numbers settle has stored; the alliances must exist before a player is seeded.
void newcomer(Player& p) {
    Server& server = p.server;
    auto& requests = server.world.table(kJoinRequests);
    for (std::size_t n = 0; n < std::size(kInviting); ++n) {
        const Id invited = server.world.number(fmt::format("joiningInvites{}", n));
        // The invitations are dated one and two hours back, so they differ in age.
        requests.append()
            .set("uid", p.uid())
            .set("unionid", invited)
            .set("type", kInvitation)
            .set("time", server.now() - 3600 * Long(n + 1));
    }
    // Must equal the number of invitations appended above, since the client's count is taken from
    // here and not from the table.
    p.mygifts.set("inviteNum", Long(std::size(kInviting)));
    const Id applied = server.world.number("joiningApplied");
    requests.append()
        .set("uid", p.uid())
        .set("unionid", applied)
        .set("type", kApplication)
        .set("time", server.now() - 600);
}

}  // namespace

// An application to an alliance that takes no one at once: it waits until it is withdrawn.
bool applicationWaits(Player& player, Id alliance) {
    Server& server = player.server;
    // False tells the caller that the alliance does not hold applications; nothing has been
    // recorded then.
    if (stored(server, alliance, "waits") == 0) return false;
    // Applying again adds no second row and keeps the time of the first application, yet still
    // returns true.
    if (!findRequest(server, player.uid(), alliance, kApplication)) {
        server.world.table(kJoinRequests)
            .append()
            .set("uid", player.uid())
            .set("unionid", alliance)
            .set("type", kApplication)
            .set("time", server.now());
    }
    return true;
}

// Returns false when there was nothing to withdraw. An invitation from the same alliance is left
// alone.
bool withdrawApplication(Player& player, Id alliance) {
    Server& server = player.server;
    if (!findRequest(server, player.uid(), alliance, kApplication)) return false;
    server.world.table(kJoinRequests).removeRowsIf([&](ConstTableRow row) {
        return row["uid"] == player.uid() && row["unionid"] == alliance && row["type"] == kApplication;
    });
    return true;
}

// Clears the table and the stored count together, so the two do not drift apart.
void joinedAlliance(Player& player) {
    forgetRequests(player.server, player.uid());
    player.mygifts.set("inviteNum", 0);
}

Long joinRequests(Player& player, bool invitations) {
    return countRequests(player.server, player.uid(), invitations ? kInvitation : kApplication);
}

bool hasJoinRequest(Player& player, Id alliance, bool invitation) {
    return flag(player.server, player.uid(), alliance, invitation ? kInvitation : kApplication) != 0;
}

// The order of the ids is part of the key: "relation1.2" and "relation2.1" are separate numbers.
// The reference lets settle assign through it.
Long& allianceRelation(Server& server, Id from, Id to) {
    return server.world.number(fmt::format("relation{}.{}", from, to));
}

// An id of 0 or less means no alliance; the answer is then 0 and the world's numbers are not
// consulted.
Long relationOf(Server& server, Id from, Id to) {
    return from > 0 ? allianceRelation(server, from, to) : 0;
}

void alliance_joining(Server& server) {
    server.on(kAllyCreate, found);
    server.on(kRecommendedAllies, recommended);
    server.on(kAllyInvites, invites);
    server.on(kAnswerInvitation, answerInvitation);
    server.on(kUnionOverview, overview);
    server.on(kUnionDetail, detail);
    server.onNewWorld(settle);
    server.onSeed(City::New, newcomer);
}

}  // namespace qelt::server
