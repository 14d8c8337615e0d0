// Keeps the client's copy of the player's tables current, whichever feature changes them.
#include "protocol/pushes.h"
#include "standin/server/server.h"

namespace qelt::server {
namespace {

// Registers watches and mirrors that send the client a push when the player's data changes, so the
// features that change it need not do so. Watches cover single values of the player and describe
// them as a message; mirrors cover whole tables and handle one changed row at a time, found by its
// key column. Most go out with the load, heroes after it.
constexpr Long kSet = 0, kGone = 1;  // the reasons that pushes give

using Change = const RowChange&;

// One user event that carries these columns of `myinfo`. An empty name stands for a 0.
void watchInfo(Server& server, UserEvent kind, std::vector<std::string> columns) {
    // The columns are moved into the callback because it outlives this call.
    server.watch(Sent::WithLoad, [kind, columns = std::move(columns)](Player& p) {
        // A user event has room for eight values here, and the index is not checked, so a list
        // must not be longer than that. Unused places stay 0.
        std::array<Long, 8> params{};
        for (std::size_t i = 0; i < columns.size(); ++i) params[i] = columns[i].empty() ? 0 : p.myinfo[columns[i]];
        return p.userEvent(kind, params);
    });
}

void watchPlayer(Server& server) {
    // The position in the list is the position in the event. The empty name keeps the first place
    // at 0 and puts the gold second.
    watchInfo(server, UserEvent::Gold, {"", "gold"});
    watchInfo(server, UserEvent::Vip, {"", "vippoint", "vip"});
    watchInfo(server, UserEvent::State, {"state"});
    watchInfo(server, UserEvent::Power, {"power"});
    watchInfo(server, UserEvent::NpcLevel, {"npclevel"});
    watchInfo(server, UserEvent::ActionPoints, {"MaxActive", "NowActive", "ActiveTime"});
    watchInfo(server, UserEvent::Firmness, {"LastCityFirmnessTime", "CityFirmnessByTime", "MaxCityFirmness"});
    watchInfo(server, UserEvent::Prisoners, {"GeneralPrisonerCnt"});
    server.watch(Sent::WithLoad, [](Player& p) { return p.userEvent(UserEvent::CityMoved, {p.mycity["cid"]}); });
    // The task table is sent whole, not row by row.
    server.watch(Sent::WithLoad, [](Player& p) { return Message(kTasksPush, p.uid()).addData(p.myTasks); });
}

void mirrorCity(Server& server) {
    server.mirror(Sent::WithLoad, {"mytools", tables::mytools}, "tid", [](Player& p, Change c) {
        // Carries both the difference and the new total: going from 5 items to 3 sends -2 and 3.
        p.push(kItemsPush, ItemsChanged{kSet, {{c.key, c.now["count"] - c.before["count"], c.now["count"]}}});
    });
    server.mirror(Sent::WithLoad, {"myeffect", tables::myeffect}, "id",
                  [](Player& p, Change c) { p.push(kEffectsPush, 1, c.key, c.now["param"]); });
    server.mirror(Sent::WithLoad, {"myplus", tables::myplus}, "id", [](Player& p, Change c) {
        p.send(
            p.userEvent(UserEvent::Boost, {c.now ? kSet : kGone, c.key, c.now["param"], c.now["start"], c.now["end"]}));
    });
}

void mirrorArmy(Server& server) {
    server.mirror(Sent::WithLoad, {"soliders", tables::soliders}, "soldierid",
                  [](Player& p, Change c) { p.push(kSoldiersPush, 1, c.key, c.now["count"], c.now["hurtcount"]); });
    // Wall defences share the soldiers' push, with the wall's id as the key and 0 for the wounded,
    // which they do not have.
    server.mirror(Sent::WithLoad, {"myWall", tables::myWall}, "wallid",
                  [](Player& p, Change c) { p.push(kSoldiersPush, 1, c.key, c.now["count"], 0); });
    server.mirror(Sent::AfterLoad, {"heros", tables::heros}, "hid", [](Player& p, Change c) {
        // Removed heroes have no row to send and are passed over, as crystals are below.
        if (c.now) p.send(Message(kHeroPush, p.uid()).addRow(c.now));
    });
    server.mirror(Sent::WithLoad, {"myArms", tables::myArms}, "tid", [](Player& p, Change c) {
        // Equipment does report its removal, with the key alone because the row is gone.
        if (!c.now) return p.push(kEquipmentPush, kGone, c.key);
        p.send(Message(kEquipmentPush, p.uid(), kSet).addRow(c.now));
    });
    server.mirror(Sent::WithLoad, {"myCrystals", tables::myCrystals}, "cid", [](Player& p, Change c) {
        if (c.now) p.send(Message(kCrystalPush, p.uid(), kSet).addRow(c.now));
    });
}

}  // namespace

void pushes(Server& server) {
    watchPlayer(server);
    mirrorCity(server);
    mirrorArmy(server);
}

}  // namespace qelt::server
