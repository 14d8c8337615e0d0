// Script commands that put the player into the state that a journey needs.
#include "standin/server/queues.h"
#include "standin/server/server.h"
#include "state/config/city_rows.h"

namespace qelt::server {
namespace {

// As a construction that ends at once, since nothing else tells the client of a level.
void setBuilding(Command& c) {
    Player& p = c.player();
    const Long plot = c.number(), level = c.number();
    const Long before = p.mybuilds.findRow("pos", plot)["level"];
    // The kind may be left out, and is then the one already standing on the plot, so a plot and a
    // level are enough to change an existing building.
    const Long bid = c.number(p.mybuilds.findRow("pos", plot)["bid"]);
    // Both lookups come before the first change, so a mistyped number leaves the city as it was.
    if (!c.server.config.cfgBuildingUp.find(int(bid), int(level)) || !c.server.config.cfgPos.contains(int(plot))) {
        throw Error("there is no level {} of building {} on plot {}", level, bid, plot);
    }
    // The four values have the order that raise in construction.cpp uses: plot, kind of job, old
    // level, new level.
    const TableRow job = startQueue(p, queue::Build, 0, {plot, 1, before, level});
    // The row must stand before the job ends, because finishConstruction finds it by plot and only
    // then writes the new level. Until then it keeps the old one.
    p.setBuilding(plot, bid, int(before));
    pushQueue(p, job);
    finishQueue(p, queue::Build, Announce::ByPush);
}

void setResearch(Command& c) {
    Player& p = c.player();
    const Long tec = c.number(), level = c.number();
    if (!c.server.config.cfgTecLv.contains(tecLevelId(int(tec), int(level)))) {
        throw Error("there is no level {} of research {}", level, tec);
    }
    // As with buildings, the old level goes third and the new one fourth.
    pushQueue(p, startQueue(p, queue::Research, 0, {tec, 0, p.myTec.findRow("tec_id", tec)["lv"], level}));
    finishQueue(p, queue::Research, Announce::ByPush);
}

// A command of an id and an amount.
template <class Apply>
void addCommand(Server& server, const char* name, Apply apply) {
    server.command(name, [apply](Command& c) {
        // Read into a local first: C++ leaves the order of evaluating a call's arguments open, so
        // two reads inside one call could swap the id and the amount.
        const Id id = c.number();
        apply(c.player(), id, c.number());
    });
}

void addResourceCommands(Server& server, Resource resource) {
    server.command(fmt::format("give {}", columnOf(resource)),
                   [=](Command& c) { c.player().add(resource, c.number()); });
    // Goes through add with the difference: with 300 held, setting 1000 adds 700, and setting 100
    // adds -200.
    server.command(fmt::format("set {}", columnOf(resource)),
                   [=](Command& c) { c.player().add(resource, c.number() - c.player().held(resource)); });
}

}  // namespace

void cheats(Server& server) {
    for (const Resource resource : kCityResources) addResourceCommands(server, resource);
    addResourceCommands(server, Resource::Gold);
    addCommand(server, "give item", [](Player& p, Id id, Count n) { p.addItem(id, n); });
    addCommand(server, "set item", [](Player& p, Id id, Count n) { p.addItem(id, n - p.itemCount(id)); });
    addCommand(server, "give soldiers", [](Player& p, Id id, Count n) { p.addSoldiers(id, n); });
    // Overwrites the number of wounded where the soldier commands add to theirs.
    addCommand(server, "set wounded",
               [](Player& p, Id id, Count n) { p.soliders.upsert("soldierid", id).set("hurtcount", n); });
    addCommand(server, "give hero", [](Player& p, Id id, Long level) { p.addHero(id, int(level)); });
    server.command("give boost", [](Command& c) {
        const Long id = c.number(), amount = c.number();
        c.player().addBoost(id, amount, c.number());
    });
    server.command("grant", [](Command& c) {
        const auto gifts = giftPack(c.word());
        c.player().grant(gifts, c.number(0));
    });
    server.command("set info", [](Command& c) {
        const std::string column = c.word();
        c.player().myinfo.set(column, c.number());
    });
    server.command("set building", setBuilding);
    server.command("set research", setResearch);
}

}  // namespace qelt::server
