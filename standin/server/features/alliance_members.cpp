// An alliance's members by rank, and what its officers do to them: promote, demote, expel, hand the leadership over.
#include "protocol/alliance_membership.h"
#include "standin/server/alliances.h"
#include "standin/server/server.h"
#include "standin/server/world/realm.h"

namespace qelt::server {
namespace {

constexpr Code kNoAlliance = 26, kNoRight = 28, kNoSeat = 30;  // as in cfg_recode
// The numbers share one series with kJoinedEvent, 3, in alliance_joining.cpp: all travel as the
// first value of UserEvent::Alliance.
constexpr Long kPromotedEvent = 1, kDemotedEvent = 2, kRemovedEvent = 4;
// enrol fills exactly these seats in a large alliance, two deputies and four captains, so a
// promotion there needs a seat to fall free first.
constexpr Long kDeputySeats = 2, kCaptainSeats = 4;

// One member as the member list reads them, a player or a name of the roll.
struct Member {
    // A null player means that listed holds a row of kRoster; otherwise listed stays empty and
    // must not be read. The methods below choose the source, so callers need not ask which kind
    // they have.
    Player* player = nullptr;
    TableRow listed;

    Id uid() const { return player ? player->uid() : listed["uid"]; }
    // On the roll the rank is in ulevel; the column named level is the member's own level.
    Long rank() const { return player ? player->myUnion["unionofficial"] : listed["ulevel"]; }
    std::string name() const { return player ? player->name() : listed.text("name"); }
};

TableRow allianceTagged(Server& server, std::string_view tag) {
    NetTable& alliances = server.world.table(kAlliances);
    // Rows are numbered from 1, so the loop includes rowCount itself.
    for (int row = 1; row <= int(alliances.rowCount()); ++row) {
        if (alliances.row(row).text("unionflag") == tag) return TableRow(alliances, row);
    }
    return {};
}

// Players come before the names of the roll, and the stable sort in innerRanking keeps that order
// between equal scores.
std::vector<Member> membersOfAlliance(Server& server, Id alliance) {
    std::vector<Member> members;
    for (Player* player : membersOf(server, alliance)) members.push_back({player, {}});
    NetTable& roster = server.world.table(kRoster);
    for (int row = 1; row <= int(roster.rowCount()); ++row) {
        if (roster.row(row)["unionid"] == alliance) members.push_back({nullptr, TableRow(roster, row)});
    }
    return members;
}

// A neighbour of level 12 was last seen 12 hours ago, whenever one asks. For other players the
// stored lastSeen counts once they are offline, as the tick registered below writes it while they
// are online.
Seconds lastSeenOf(const Member& member, Server& server) {
    if (!member.player) return member.listed["lastupdate"];
    Player& p = *member.player;
    if (p.isNeighbour()) return server.now() - 3600 * p.level();  // they keep their own hours
    return p.isOnline() ? server.now() : p.number("lastSeen");
}

// Both branches fill the record by position, so a change to its fields must be made in both.
MemberRecord describe(const Member& member, Server& server) {
    if (member.player) {
        Player& p = *member.player;
        return {p.uid(),
                0,
                lastSeenOf(member, server),
                p.name(),
                p.myinfo["power"],
                p.myinfo["kills"],
                Long(p.level()),
                p.myinfo["face"],
                Long(homeOf(p)),
                member.rank()};
    }
    const TableRow& m = member.listed;
    return {m["uid"],   0,          m["lastupdate"], m.text("name"), m["power"],
            m["kills"], m["level"], m["face"],       m["cid"],       m["ulevel"]};
}

// An unknown tag is refused, while a rank that nobody holds gives an empty list.
void membersOfRank(Request& r, const MembersOfRank& a) {
    const std::string& tag = a.tag;
    const Long rank = a.rank;
    const TableRow alliance = allianceTagged(r.server, tag);
    require(alliance, kNoAlliance);
    MembersListed listed{tag, rank};
    for (const Member& member : membersOfAlliance(r.server, alliance["unionid"])) {
        if (member.rank() == rank) listed.rows.push_back(describe(member, r.server));
    }
    r.ok(listed);
}

void memberCounts(Request& r, const UnionByTag& a) {
    const std::string& tag = a.tag;
    const TableRow alliance = allianceTagged(r.server, tag);
    require(alliance, kNoAlliance);
    // Seven places let the rank serve as the index; place 0 stays unused. The range test below
    // keeps any other rank from writing outside the array.
    std::array<Long, 7> counts{};
    for (const Member& member : membersOfAlliance(r.server, alliance["unionid"])) {
        if (member.rank() >= 1 && member.rank() <= 6) ++counts[std::size_t(member.rank())];
    }
    // The ranks go out from 5 down to 1, with the leader's count apart. One leader and two
    // deputies give 2, 0, 0, 0, 0 and then 1.
    r.ok(MemberCounts{tag, {counts[5], counts[4], counts[3], counts[2], counts[1]}, counts[6]});
}

// Ranks without a limit get 1000, far more than the 50 places settle gives an alliance.
Long seatsOf(Long rank) {
    if (rank == 5) return kDeputySeats;
    if (rank == 4) return kCaptainSeats;
    return 1000;
}

// Changes the rank alone. The alliance's master name, the events and the refresh are left to the
// caller.
void setRank(Member& member, Long rank) {
    if (member.player) {
        member.player->myUnion.set("unionofficial", rank);
    } else {
        member.listed.set("ulevel", rank);
    }
}

// Checks the right to act, then either removes the target or moves it one step, and ends by
// recording the event for the alliance.
void memberAction(Request& r, const AllyMember& a) {
    const auto action = a.action;
    const Id uid = a.member;
    // Set before the first check, so that every refusal below names the action and the member.
    r.onRefusalAdd(Long(action), uid);
    Player& p = r.player;
    const Id alliance = p.myUnion["unionid"];
    require(alliance > 0, kNoAlliance);
    std::vector<Member> members = membersOfAlliance(r.server, alliance);
    const auto found = std::ranges::find_if(members, [uid](const Member& m) { return m.uid() == uid; });
    require(found != members.end());
    Member& target = *found;
    const Long mine = p.myUnion["unionofficial"], theirs = target.rank();
    // The target must stand strictly lower, which also keeps officers from acting on themselves or
    // on their equals.
    require(mine >= 4 && mine > theirs, kNoRight);
    if (action == MemberAction::Remove) {
        // Captains may promote and demote but not expel; that takes a deputy or the leader.
        require(mine >= 5, kNoRight);
        if (target.player) {
            // A player stays in the world and just loses the membership, whereas a name of the
            // roll is deleted with its row.
            target.player->myUnion.set("unionid", 0).set("unionofficial", 0);
            target.player->send(target.player->userEvent(UserEvent::Alliance, {kRemovedEvent, alliance, 0}));
        } else {
            r.server.world.table(kRoster).removeRow("uid", uid);
        }
        recordAllianceEvent(r.server, alliance, 63, p.name() + "," + target.name());
    } else {
        const bool up = action == MemberAction::Promote;
        // A demoted deputy goes from 5 to 3, past captain, so the demotion never needs a captain's
        // seat.
        const Long to = up ? theirs + 1 : (theirs == 5 ? 3 : theirs - 1);
        // An officer can raise someone to their own rank but not above it: a captain can make a 3
        // a captain. Rank 6 is out of reach here and passes through handOver, and demoting a 1
        // would give 0, which is refused.
        require(to >= 1 && to <= mine && to < 6, kNoRight);
        // Counted before the rank changes, so the target is not among the holders. With two
        // deputies in place the test 2 < 2 fails and the answer is kNoSeat.
        const auto holding = std::ranges::count_if(members, [to](const Member& m) { return m.rank() == to; });
        require(!up || holding < seatsOf(to), kNoSeat);
        setRank(target, to);
        if (target.player) {
            target.player->send(
                target.player->userEvent(UserEvent::Alliance, {up ? kPromotedEvent : kDemotedEvent, alliance, to}));
        }
        recordAllianceEvent(r.server, alliance, up ? 64 : 65, fmt::format("{},{},{}", p.name(), target.name(), to));
    }
    // The acting player gets the refresh; a target who is a player has been told by the event.
    refreshAlliance(p);
    r.ok(a);
}

// The successor must already be a deputy, and can be a name of the roll as well as a player.
void handOver(Request& r, const LeaderChange& a) {
    const std::string& name = a.successor;
    Player& p = r.player;
    const Id alliance = p.myUnion["unionid"];
    require(alliance > 0, kNoAlliance);
    require(p.myUnion["unionofficial"] == 6, kNoRight);
    std::vector<Member> members = membersOfAlliance(r.server, alliance);
    const auto found = std::ranges::find_if(members, [&](const Member& m) { return m.name() == name; });
    require(found != members.end() && found->uid() != p.uid() && found->rank() == 5, kNoRight);
    setRank(*found, 6);
    // The old leader drops to 3, a rank without a seat limit, so neither deputies nor captains can
    // exceed their number.
    p.myUnion.set("unionofficial", 3);
    // The master's name is a copy on the alliance's row, which the overview and detail replies
    // read, so it has to change with the ranks.
    r.server.world.table(kAlliances).findRow("unionid", alliance).set("master", name);
    recordAllianceEvent(r.server, alliance, 66, p.name() + "," + name);
    // The leader is shown to everyone, so all players of the alliance are refreshed, not just the
    // two concerned.
    for (Player* member : membersOf(r.server, alliance)) refreshAlliance(*member);
    r.ok();
}

// A member's brief, for the card of the ranking inside the alliance.
void memberBrief(Request& r, const MemberCardOrder& a) {
    const Id uid = a.member;
    const Id alliance = r.player.myUnion["unionid"];
    require(alliance > 0, kNoAlliance);
    // The search stays within the asker's own alliance; a uid from elsewhere ends in the refusal
    // below.
    for (const Member& member : membersOfAlliance(r.server, alliance)) {
        if (member.uid() == uid) return r.ok(describe(member, r.server));
    }
    require(false);
}

// What a member gave or gained over a period: made up from the uid, the same on every asking, and for power
// sometimes a loss.
Long periodValue(const Member& member, Long kind, Long period) {
    const Long uid = member.uid();
    // Indexed by the period, 1 to 3; the first entry is a filler. The array has no other guard, so
    // callers must check the period first, as innerRanking does.
    const Long spread[]{0, 1, 6, 40};
    if (kind == 1) {
        // The one real figure: a player's total contribution is the points they hold.
        if (member.player && period == 3) return member.player->myUnion["unionpoint"];
        // For uid 900'001 the base is 37 + 50 = 87, which gives 87, 522 and 3480 for the three
        // periods.
        return (uid * 37 % 900 + 50) * spread[period];
    }
    // The base runs from -6'000 to 13'999. Uid 900'001 gets 53 - 6'000 = -5'947, a loss that grows
    // with the period.
    return (uid * 53 % 20'000 - 6'000) * spread[period];
}

Long powerOf(const Member& member) {
    return member.player ? member.player->myinfo["power"] : member.listed["power"];
}

void innerRanking(Request& r, const InnerRank& a) {
    const Long kind = Long(a.ranking), period = Long(a.period);
    const Seconds day = 24 * 3600, today = r.server.dayStart();
    // The daily ranking turns at the next day's start, the weekly one when the day number is next
    // divisible by 7. Day number 20 leaves 7 - 6 = 1 day, and day 21 a full 7, so the reset is
    // never today. The third period has no end and gives 0.
    const Seconds reset = period == 1 ? today + day : period == 2 ? today + (7 - today / day % 7) * day : 0;
    r.onRefusalAdd(kind, period, reset);
    const Id alliance = r.player.myUnion["unionid"];
    require(alliance > 0, kNoAlliance);
    require((kind == 1 || kind == 2) && period >= 1 && period <= 3);
    std::vector<Member> members = membersOfAlliance(r.server, alliance);
    // For power over the third period the members are ordered by the power they have now, not by
    // the made-up value.
    const auto score = [&](const Member& m) {
        return kind == 2 && period == 3 ? powerOf(m) : periodValue(m, kind, period);
    };
    std::ranges::stable_sort(members, std::greater(), score);
    InnerRanked page{kind, period, reset};
    // Raised before use, so the places start at 1, and equal scores get successive places.
    Long place = 0;
    for (const Member& member : members) {
        const Long face = member.player ? member.player->myinfo["face"] : member.listed["face"];
        page.rows.push_back({++place, member.uid(), member.name(), face, powerOf(member),
                             periodValue(member, kind, period), member.rank()});
    }
    r.ok(page);
}

void seedRoster(Server& server) {
    struct Listed {
        const char* name;
        Long rank, level, hoursAgo;
    };
    constexpr Listed kListed[]{
        {"Brannoc", 3, 14, 2},  {"Yselde", 4, 16, 30},  {"Wren", 2, 8, 1},     {"Hollis", 2, 10, 5},
        {"Tamsin", 2, 7, 26},   {"Odo", 2, 6, 50},      {"Perrin", 2, 9, 80},  {"Liesl", 2, 5, 100},
        {"Corwin", 2, 11, 170}, {"Maud", 2, 4, 200},    {"Fenwick", 2, 12, 3}, {"Aster", 1, 3, 12},
        {"Gideon", 1, 2, 400},  {"Rosalind", 2, 9, 20},
    };
    // The fourteen names take the uids up to 900'014, well short of the range enrol uses.
    constexpr Id kFirstUid = 900'001;
    Id uid = kFirstUid;
    for (const Listed& who : kListed) {
        // Power grows with the square of the level: level 2 has 80'000, level 14 has 3'920'000.
        // The list has no rank 5 or 6, so the deputies' seats and the leadership stay open to
        // players.
        server.world.table(kRoster)
            .append()
            .set("uid", uid++)
            .set("unionid", kFriendlyAlliance)
            .set("name", who.name)
            .set("ulevel", who.rank)
            .set("level", who.level)
            .set("power", 20'000 * who.level * who.level)
            .set("kills", 150 * who.level)
            .set("face", 1000 + who.level)
            .set("cid", 1000 + 640 * who.level)
            .set("lastupdate", server.now() - who.hoursAgo * 3600);
    }
}

// server alliance rank N: the player's rank in their alliance; 6 makes the leader a deputy.
void rankCommand(Player& p, Long rank) {
    if (rank == 6) {
        // Must run before the player's own rank is set, or it would turn the new leader into a
        // deputy as well.
        for (Player* member : membersOf(p.server, p.myUnion["unionid"])) {
            if (member->myUnion["unionofficial"] == 6) member->myUnion.set("unionofficial", 5);
        }
        p.server.world.table(kAlliances).findRow("unionid", p.myUnion["unionid"]).set("master", p.name());
    }
    // Read before the change, since the event is chosen by comparing the old and new ranks. A
    // player who already leads has just been set to 5 by the loop, so they get a promotion.
    const Long was = p.myUnion["unionofficial"];
    p.myUnion.set("unionofficial", rank);
    p.send(p.userEvent(UserEvent::Alliance, {rank > was ? kPromotedEvent : kDemotedEvent, p.myUnion["unionid"], rank}));
    for (Player* member : membersOf(p.server, p.myUnion["unionid"])) refreshAlliance(*member);
}

}  // namespace

void alliance_members(Server& server) {
    server.on(kUnionMembers, membersOfRank);
    server.on(kUnionMemberCounts, memberCounts);
    server.on(kAllyMember, memberAction);
    server.on(kLeaderChange, handOver);
    server.on(kMemberCard, memberBrief);
    server.on(kInnerRank, innerRanking);
    server.onNewWorld(seedRoster);
    // The time stops moving when the player goes offline, so it then holds the last tick at which
    // they were online.
    server.onTick([](Player& p) {
        if (p.isOnline()) p.number("lastSeen") = p.server.now();
    });
    server.command("alliance-rank", [](Command& c) { rankCommand(c.player(), c.number()); });
}

}  // namespace qelt::server
