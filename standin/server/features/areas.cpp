// Subscriptions to the map. A subscriber gets each new area whole, and from then on whatever differs from what they
// were told, so no other feature has to announce what it does to the map.
#include "protocol/pushes.h"
#include "protocol/world.h"
#include "standin/server/world/sights.h"

namespace qelt::server {
namespace {

constexpr Seconds kSubscriptionLasts = 120;

struct View {
    Seconds until = 0;
    std::set<int> areas;
    std::map<int, Message> cells, sites;  // the last push for each, or what it would have been
    std::map<Id, std::vector<Message>> marches;
    std::set<int> lively;  // the cells that could change when we last looked
};
using Views = std::map<Id, View>;  // by uid; they end with the session, so they are not saved

std::set<int> areasAround(int cid, int width) {
    std::set<int> areas;
    for (const int dy : {-kAreaSize, 0, kAreaSize}) {
        for (const int dx : {-kAreaSize, 0, kAreaSize}) {
            const CellXY corner = areaOrigin(areaOf(cid, width)) + CellXY{dx, dy};
            if (isOnMap(corner, width)) areas.insert(areaOf(corner));
        }
    }
    return areas;
}

void sendArea(Player& player, View& view, int area) {
    const std::vector<Sight> sights = sightsIn(player, area);
    player.send(areaPush(player, area, sights));
    for (const Sight& sight : sights) view.cells[sight.cid] = cellPush(player, sight);
    for (const int cid : towersIn(Realm(player), area)) view.sites[cid] = towerPush(player, cid);
}

void subscribe(Request& r, const CellQuery& query, View& view) {
    const Realm realm(r.player);
    const Long centre = query.cid;
    const std::set<int> wanted = centre == 0 ? std::set<int>() : areasAround(realm.checkedCell(centre), realm.width);

    // One that had run out has missed changes, so it starts afresh.
    const bool ranOut = view.until < r.server.now();
    std::vector<int> lapsed;
    std::ranges::copy_if(view.areas, std::back_inserter(lapsed),
                         [&](int area) { return ranOut || !wanted.contains(area); });
    for (const int area : lapsed) view.areas.erase(area);
    const auto isLapsed = [&](const auto& told) { return !view.areas.contains(areaOf(told.first, realm.width)); };
    std::erase_if(view.cells, isLapsed);
    std::erase_if(view.sites, isLapsed);
    if (view.areas.empty()) view.marches.clear();

    view.until = r.server.now() + kSubscriptionLasts;
    r.ok(AreasWatched{view.until, {lapsed.begin(), lapsed.end()}});
    for (const int area : wanted) {
        if (view.areas.insert(area).second) sendArea(r.player, view, area);
    }
}

std::set<int> livelyCells(const Realm& realm) {
    const std::vector<int> changed = realm.changedCells();
    std::set<int> cells(changed.begin(), changed.end());
    for (Player* player : realm.players()) cells.insert(homeOf(*player));
    for (const March& march : realm.marches()) cells.insert(march.to());
    return cells;
}

void tellCells(Player& player, View& view) {
    const Realm realm(player);
    std::set<int> cells = std::exchange(view.lively, livelyCells(realm));
    cells.insert(view.lively.begin(), view.lively.end());
    for (const int cid : cells) {
        if (!view.areas.contains(areaOf(cid, realm.width))) continue;
        const Message now = cellPush(player, sightOf(player, cid));
        const Message told = std::exchange(view.cells[cid], now);
        if (told.getCmd() != 0 && told.getCmd() != now.getCmd()) player.send(asRemoval(told));
        if (now.getCmd() != 0 && now != told) player.send(now);
    }
}

void tellMarches(Player& player, View& view) {
    const auto told = std::exchange(view.marches, {});
    for (const March& march : Realm(player).marches()) {
        for (const int area : march.isMoving() ? areasCrossed(march) : std::set<int>()) {
            if (view.areas.contains(area)) view.marches[march.id()].push_back(marchPush(player, march, area));
        }
    }
    for (const auto& [id, pushes] : told) {
        if (!view.marches.contains(id)) player.send(asRemoval(pushes.front()));
    }
    // Each area's push by itself: a step of the view across the map changes the areas of hundreds of marches, and
    // what each of the areas that stay was told still holds.
    for (const auto& [id, pushes] : view.marches) {
        const auto before = told.find(id);
        for (const Message& push : pushes) {
            if (before == told.end() || std::ranges::find(before->second, push) == before->second.end())
                player.send(push);
        }
    }
}

void tellSites(Player& player, View& view) {
    const Realm realm(player);
    const auto tell = [&](int cid, const Message& push) {
        if (std::exchange(view.sites[cid], push) != push) player.send(push);
    };
    for (const Site& site : realm.strongholdsAndCores()) {
        if (view.areas.contains(areaOf(site.anchor))) tell(site.gid1(), strongholdPush(player, site));
    }
    for (const int area : view.areas) {
        for (const int cid : towersIn(realm, area)) tell(cid, towerPush(player, cid));
    }
}

// A fight is the one thing that leaves no trace to compare.
void tellFights(Player& player, View& view) {
    NetTable& fights = player.table(kFightsToShow);
    for (const auto fight : fights) {
        if (view.areas.contains(areaOf(fight.as<int>("cid"), Realm(player).width)))
            player.push(kFightPush, FightSeen{fight.as<int>("cid")});
    }
    fights.delRows();
}

void keepCurrent(Player& player, View& view) {
    if (view.areas.empty() || view.until < player.server.now()) return player.table(kFightsToShow).delRows();
    tellCells(player, view);
    tellMarches(player, view);
    tellSites(player, view);
    tellFights(player, view);
}

}  // namespace

void areas(Server& server) {
    const auto views = std::make_shared<Views>();
    server.on(kMapQuery, [views](Request& r, const CellQuery& q) { subscribe(r, q, (*views)[r.player.uid()]); });
    server.onLoad([views](Player& p) { views->erase(p.uid()); });
    server.onSync([views](Player& p) { keepCurrent(p, (*views)[p.uid()]); });
}

}  // namespace qelt::server
