// The scripted lords who share the map, and the two alliances that some of them belong to.
#include "standin/server/alliances.h"
#include "standin/server/server.h"
#include "state/config/city_rows.h"

namespace qelt::server {
namespace {

// Fills a new world with scripted lords and puts them, and grown players too, into two alliances.
// For a new world, each row of kNeighbours becomes a player whose buildings, resources and
// soldiers follow the row's level. A leader's row founds its alliance and later rows join it, so
// the order of that table matters. A grown player joins the friendly alliance as deputy.
struct Neighbour {
    const char* name;
    const char* city;
    int level;
    Id alliance;
    AllianceRank rank;
};

struct Alliance {
    const char* name;
    const char* tag;
};

constexpr int kFirstFace = 1000;
constexpr Alliance kAllianceNames[]{{"Dawn Watch", "DWN"}, {"Iron Wolves", "IRW"}};

// Leaders stand before their members, and in the order of their alliances.
constexpr Neighbour kNeighbours[]{
    {"Marisol", "Highgate", 24, kFriendlyAlliance, AllianceRank::Leader},
    {"Varga", "Wolf's Den", 20, kRivalAlliance, AllianceRank::Leader},
    {"Old Tobin", "Millbrook", 15, kFriendlyAlliance, AllianceRank::Captain},
    {"Kestrel", "Windy Ridge", 9, kFriendlyAlliance, AllianceRank::Member},
    {"Red Dunya", "Cinderfall", 11, kRivalAlliance, AllianceRank::Elite},
    {"Pip", "Little Hope", 3, 0, AllianceRank::Recruit},
};

void settleNeighbour(Server& server, const Neighbour& who) {
    Player& p = server.createPlayer(0, 1, City::New);
    p.myinfo.set("name", who.name).set("face", kFirstFace + who.level);
    p.mycity.set("name", who.city);
    for (const auto built : p.mybuilds) {
        // A building takes the lord's level only if cfgBuildingUp has a row for it at that level;
        // otherwise it stays as it was created.
        if (server.config.cfgBuildingUp.find(built.as<int>("bid"), who.level)) built.set("level", who.level);
    }
    for (const Resource resource : kCityResources) p.add(resource, 4000 * who.level);
    // Soldiers grow with the square of the level: Pip at 3 gets 36 of each kind, Marisol at 24
    // gets 2304.
    for (const Id soldier : {1, 11, 21}) p.addSoldiers(soldier, 4 * who.level * who.level);
    p.refresh();
    if (who.rank == AllianceRank::Leader) {
        // Alliance ids count from 1 and this array from 0. An id of 0 means no alliance, so a
        // leader must have a real one.
        const Alliance& alliance = kAllianceNames[who.alliance - 1];
        foundAlliance(p, alliance.name, alliance.tag);
    } else if (who.alliance != 0) {
        joinAlliance(p, who.alliance, who.rank);
    }
}

}  // namespace

void neighbours(Server& server) {
    server.onNewWorld([](Server& fresh) {
        for (const Neighbour& who : kNeighbours) settleNeighbour(fresh, who);
    });
    server.onSeed(City::Grown, [](Player& p) {
        joinAlliance(p, kFriendlyAlliance, AllianceRank::Deputy);
        p.myUnion.set("unionpoint", 12'000);
    });
    server.onLoad(refreshAlliance);
}

}  // namespace qelt::server
