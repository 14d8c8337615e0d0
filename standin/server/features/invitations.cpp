// Invitation codes: three of the player's own, a neighbour's that a player below level 7 may use once, the events of
// the players invited, paged by a cursor, and the reward tiers of `cfg_invitation` that the points reach.
#include "protocol/events.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

constexpr int kNameWidth = 15;
constexpr int kEventPage = 10;
constexpr Long kAccepted = 1000;
constexpr Long kHighestLevelToUse = 6;
constexpr Code kUnknownCode = 460, kCodeUsed = 461, kTooHigh = 462, kOwnCode = 463, kNothingDue = 464;
constexpr const char* kNeighboursCode = "MRS777";  // Marisol's, handed round the neighbourhood

constexpr SavedTable kInvitees{
    "invitees", [] {
        return NetTable::plain({"id", "time", "playerid", textCol("playername", kNameWidth), "event", "jifen"});
    }};

// The player's own codes, made from the uid so that they stay the same.
std::vector<std::string> ownCodes(Player& p) {
    std::vector<std::string> codes;
    for (int n = 1; n <= 3; ++n) codes.push_back(fmt::format("Q{:04}{}", p.uid() % 10'000, char('A' + n - 1)));
    return codes;
}

Count points(Player& p) {
    Count sum = 0;
    for (const auto event : p.table(kInvitees)) sum += event["jifen"];
    return sum;
}

// A few friends who took the player's codes, as the neighbourhood remembers them.
void inviteFriends(Player& p) {
    constexpr const char* kFriends[]{"Tamsin", "Oskar", "Juno", "Bram", "Lio", "Vesna"};
    NetTable& events = p.table(kInvitees);
    const Seconds day = p.server.dayStart();
    Id id = 0;
    for (int n = 0; n < int(std::size(kFriends)); ++n) {
        const Id friendUid = 950'001 + n;
        for (const Long level : {Long(0), Long(7), Long(10)}) {
            const Seconds at = day - (6 - n) * 86'400 + level * 600;
            const TableRow row = events.upsert("id", ++id);
            row.set("time", at).set("playerid", friendUid).set("playername", kFriends[n]);
            row.set("event", kAccepted + level).set("jifen", level == 0 ? 5 : level);
        }
    }
}

void codeInfo(Request& r) {
    Player& p = r.player;
    Invitations told{.nowji = points(p), .haveji = p.number("invitePointsTaken")};
    const std::vector<std::string> mine = ownCodes(p);
    for (std::size_t n = 0; n < mine.size(); ++n) {
        // The first went to a friend long ago.
        told.info.push_back({mine[n], n == 0 ? 1 : 0});
    }
    r.ok(told);
}

void codeInfoAfterClaim(Request& r) {
    Player& p = r.player;
    const Count now = points(p);
    Long& taken = p.number("invitePointsTaken");
    std::vector<Gift> due;
    Long reached = taken;
    for (const auto tier : r.server.db.sql_fetch_rows("select integral, content from cfg_invitation order by id")) {
        if (tier["integral"] > taken && tier["integral"] <= now) {
            for (const Gift& gift : giftPack(tier.text("content"))) due.push_back(gift);
            reached = tier["integral"];
        }
    }
    require(!due.empty(), kNothingDue);
    taken = reached;
    codeInfo(r);
    for (const Gift& gift : due) p.give(gift);
}

void inviteeEvents(Request& r, const InviteeEventsPage& a) {
    const Id cursor = a.cursor;
    Player& p = r.player;
    const NetTable& events = p.table(kInvitees);
    // Newest first: the cursor is the id below which the next page starts.
    std::vector<ConstTableRow> page;
    for (int n = events.rowCount(); n >= 1 && int(page.size()) < kEventPage + 1; --n) {
        const ConstTableRow row = std::as_const(events).row(n);
        if (cursor == 0 || row["id"] < cursor) page.push_back(row);
    }
    const bool more = int(page.size()) > kEventPage;
    if (more) page.pop_back();
    InviteeEventRows told{.cursor = more ? page.back()["id"] : 0};
    for (const ConstTableRow& row : page) {
        told.rows.push_back(
            {row["id"], row["time"], row["playerid"], row.text("playername"), row["event"], row["jifen"]});
    }
    r.ok(told);
}

void useCode(Request& r, const UseInvitation& a) {
    const std::string& code = a.code;
    Player& p = r.player;
    const std::vector<std::string> mine = ownCodes(p);
    require(std::find(mine.begin(), mine.end(), code) == mine.end(), kOwnCode);
    require(code == kNeighboursCode, kUnknownCode);
    require(p.level() <= kHighestLevelToUse, kTooHigh);
    require(r.server.world.number("neighbour code used") == 0, kCodeUsed);
    r.server.world.number("neighbour code used") = p.uid();
    r.ok(OwnInvitation{code, 1});
}

}  // namespace

void invitations(Server& server) {
    server.onSeed(City::Grown, inviteFriends);
    server.on(kInvitationInfo, codeInfo);
    server.on(kInviteeEvents, inviteeEvents);
    server.on(kUseInvitation, useCode);
    server.on(kInvitationBonus, codeInfoAfterClaim);
}

}  // namespace qelt::server
