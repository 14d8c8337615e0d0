// The allies' troops in the player's city: marches of the world map that have arrived to reinforce it.
#include "protocol/economy.h"
#include "standin/server/world/campaign.h"
#include "state/tables/visitors.h"

namespace qelt::server {
namespace {

constexpr std::size_t kTiers = 6;
constexpr std::array kLineColumns{"bu", "qi", "gong", "tou"};  // in the order of `kSoldierSlots`

// Nothing is stored for guests: each call picks them from the realm's marches, those in the
// reinforcing state whose target is the host's city. Marches still on their way are left out.
std::vector<March> guestsOf(Player& host) {
    std::vector<March> guests = Realm(host).marches();
    std::erase_if(guests, [home = homeOf(host)](March march) {
        return march.state() != MarchState::Reinforcing || march.to() != home;
    });
    return guests;
}

// Fills one row of the reply from the march, its owner and the hero leading it.
void describe(TableRow row, March guest) {
    const Player& owner = *guest.owner;
    const auto hero = owner.heros.findRow("hid", guest.row["hid"]);
    row.set("troopID", guest.id()).set("user_id", owner.uid()).set("user_name", owner.name());
    row.set("user_pic", owner.myinfo["face"]).set("start", guest.row["start"]).set("end", guest.row["arrival"]);
    row.set("hero_name", hero.text("name")).set("hero_gid", hero["id"]).set("hero_lv", hero["level"]);
    for (std::size_t slot = 0; slot < kSoldierSlots.size(); ++slot) {
        // Slots run through six tiers of one line before the next: slot 7 has 7 / 6 = 1 and 7 % 6
        // + 1 = 2, so it fills "qi_2". Four lines of six cover 24 slots at most.
        row.set(fmt::format("{}_{}", kLineColumns[slot / kTiers], slot % kTiers + 1), guest.row[kSoldierSlots[slot]]);
    }
}

void listGuests(Request& r) {
    NetTable rows = reinforcementTable();
    for (const March guest : guestsOf(r.player)) describe(rows.append(), guest);
    r.player.send(Message(replyTo(r.getCmd()), code::kOk).addRows(rows));
}

// The troop is looked up among the player's own guests alone, so an id of a march elsewhere, or of
// one not yet arrived, is refused.
void sendBack(Request& r, const TroopById& a) {
    const Id troop = a.troop;
    const std::vector<March> guests = guestsOf(r.player);
    const auto guest = std::find_if(guests.begin(), guests.end(), [troop](March march) { return march.id() == troop; });
    require(guest != guests.end());
    sendHome(*guest, r.server.now());
    r.ok(TroopById{troop});
}

}  // namespace

void embassy(Server& server) {
    server.on(kReinforcements, listGuests);
    server.on(kReinforceSendBack, sendBack);
}

}  // namespace qelt::server
