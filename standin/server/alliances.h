// The world's alliances. A member is a player whose `myUnion` names one.
#pragma once

#include "protocol/alliance_membership.h"
#include "protocol/pushes.h"
#include "standin/server/player.h"

namespace qelt::server {

// In `Server::world`, with the columns of `myUnion`; those that describe a member stay 0.
inline constexpr SavedTable kAlliances{"alliances", tables::myUnion};

inline constexpr Id kFriendlyAlliance = 1, kRivalAlliance = 2;  // there from the start

// Members who are no players of this server, only names on an alliance's roll: they never log in or march.
inline constexpr SavedTable kRoster{
    "allianceRoster", [] {
        return NetTable::plain(
            {"uid", "unionid", textCol("name", 15), "ulevel", "power", "kills", "level", "face", "cid", "lastupdate"});
    }};

inline constexpr int kAllianceEventWidth = 64;
// The alliance's log: `index` names a text of `notify`, which `content` fills, its parts parted by commas.
inline constexpr SavedTable kAllianceEvents{
    "allianceEvents", [] {
        return NetTable::plain({"id", "unionid", "time", "index", textCol("content", kAllianceEventWidth)});
    }};

enum class AllianceRank { Recruit = 1, Member, Elite, Captain, Deputy, Leader };

// A world table with one row for each alliance and id of a thing it has: the shop's stock of an item, the level of a
// technology. Its columns start with `key`, `unionid` and `id`; the key is `alliance * scale + id`, as the saved file
// keeps it.
struct AllianceTable {
    SavedTable table;
    Long scale;
};
// The row, added with its key, alliance and id when there is none.
TableRow allianceRow(Server& server, const AllianceTable& table, Id alliance, Id id);
// The alliance's rows, in the table's order.
std::vector<ConstTableRow> allianceRows(Server& server, const AllianceTable& table, Id alliance);

TableRow foundAlliance(Player& leader, std::string_view name, std::string_view tag);
// Nothing is pushed.
void joinAlliance(Player& player, Id alliance, AllianceRank rank);
std::vector<Player*> membersOf(Server& server, Id alliance);
// Counts the alliance's members and power anew, and copies its row into the player's `myUnion`.
void refreshAlliance(Player& member);
// The player's three help slots, then the other members' requests.
void addHelpRequests(Message& message, Player& player);
// A row of `helpRequests` as it travels.
HelpRecord helpRecordOf(ConstTableRow help);
void recordAllianceEvent(Server& server, Id alliance, Long index, std::string_view content);
// The alliance's technologies as its profile tells them to anyone, the charter's seats with them.
std::vector<UnionTecRecord> allianceTechnologies(Server& server, Id alliance);

}  // namespace qelt::server
