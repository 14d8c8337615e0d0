// A crowd of wandering lords whose marches fill the map around the player, to see how the client bears a busy world.
// `crowd N` keeps N of their marches on the move within the areas around the last player to log in; 0 ends it.
// `clear areas` empties those areas of fields, NPCs and forts, so that two worlds can show the same crowd alone.
#include <numbers>

#include "standin/server/world/campaign.h"

namespace qelt::server {
namespace {

constexpr const char* kCrowdSize = "crowd";
constexpr SavedTable kLords{"crowdLords", [] { return NetTable::plain({"uid"}); }};
constexpr const char* kLordsRoom = "room";
constexpr const char* kMarchesSent = "crowdMarches";
constexpr int kMarchesPerLord = 50;
constexpr int kTries = 40;
constexpr Count kSoldiers = 1'000'000;
constexpr Count kPerMarch = 20;
constexpr Id kSoldierKinds[]{1, 11, 21};

constexpr const char* kLordNames[]{"Aldric", "Brannoc", "Cerys", "Dagny", "Eamon",
                                   "Fenna",  "Gorm",    "Halla", "Ivo",   "Jorunn"};

bool isLord(Player& player) {
    return bool(player.server.world.table(kLords).findRow("uid", player.uid()));
}

std::vector<Player*> lordsBeside(Player& player) {
    const Realm realm(player);
    std::vector<Player*> lords = realm.players();
    std::erase_if(lords, [](Player* p) { return !isLord(*p); });
    return lords;
}

// Of the three by three areas that a client subscribes to while its view is on the player's city.
CellXY cornerNear(const Realm& realm, Player& player) {
    return areaOrigin(areaOf(homeOf(player), realm.width)) + CellXY{-kAreaSize, -kAreaSize};
}

int randomCellNear(const Realm& realm, Random& dice, Player& player) {
    const CellXY corner = cornerNear(realm, player);
    for (int i = 0; i < kTries; ++i) {
        const CellXY at = corner + CellXY{dice.between(0, 3 * kAreaSize - 1), dice.between(0, 3 * kAreaSize - 1)};
        if (!isOnMap(at, realm.width)) continue;
        const int cid = cellId(at, realm.width);
        if (realm.isOpenLand(cid) && realm.isVacant(cid) && realm.spotAt(cid).type == CellType::Empty) return cid;
    }
    return 0;
}

// A lord's city stands on a ring around the player's, in the player's world, out of the player's first view: so
// whatever the world, the view holds as many of them, and only marches come into it.
constexpr float kRingRadius = 20;

void settleLord(Player& lord, Player& player, int number) {
    const Realm realm(player);
    const float angle = 2 * std::numbers::pi_v<float> * float(number) / float(std::size(kLordNames));
    const CellXY offset{int(std::lround(kRingRadius * std::cos(angle))),
                        int(std::lround(kRingRadius * std::sin(angle)))};
    lord.mycity.set("cid", 0);
    lord.mycity.set("cid", realm.nearestFreeCell(cellXY(homeOf(player), realm.width) + offset));
}

Player& raiseLord(Server& server, Player& player, int number) {
    Player& lord = server.createPlayer(0, kServerId, City::New);
    server.world.table(kLords).append().set("uid", lord.uid());
    lord.myinfo.set("name", kLordNames[number % std::size(kLordNames)]).set("face", 1000 + number);
    lord.mycity.set("name", fmt::format("{}'s Hold", lord.name()));
    for (const Id soldier : kSoldierKinds) lord.addSoldiers(soldier, kSoldiers);
    lord.number(kLordsRoom) = player.number(kLordsRoom);
    settleLord(lord, player, number);
    lord.refresh();
    return lord;
}

// Under way to an empty cell, from which it comes home. It may have set out a while ago. The lord's how-manieth
// march it is decides where it goes, not the time or the world: so a crowd moves the same in any world.
void sendOut(Player& lord, int number, Player& player) {
    constexpr std::uint64_t kMarchesApart = 1'000'003;
    const Realm realm(lord);
    Random dice(Random(std::uint64_t(number) * kMarchesApart + std::uint64_t(lord.number(kMarchesSent)++)).next());
    const int target = randomCellNear(realm, dice, player);
    if (target == 0) return;
    const Id soldier = kSoldierKinds[dice.between(0, int(std::size(kSoldierKinds)) - 1)];
    const March march = launch(lord, {.type = MarchType::Attack, .target = target, .army = {{soldier, kPerMarch}}});
    const Seconds start = march.row["start"], arrival = march.row["arrival"];
    const Seconds gone = dice.between(0, int(arrival - start) - 1);
    setLeg(march, MarchState::Going, march.from(), target, start - gone, arrival - gone);
}

void keepCrowd(Server& server) {
    const Long size = server.world.number(kCrowdSize);
    Player* player = server.lastLogin();
    if (size <= 0 || !player || !player->isOnline()) return;
    std::vector<Player*> lords = lordsBeside(*player);
    const auto wanted = std::size_t((size + kMarchesPerLord - 1) / kMarchesPerLord);
    // The player may have moved since: a lord who is at home follows.
    const Realm realm(*player);
    for (std::size_t i = 0; i < lords.size(); ++i) {
        Player& lord = *lords[i];
        const bool isFar = cellDistance(homeOf(lord), homeOf(*player), realm.width) > 2 * kRingRadius;
        if (isFar && lord.myTroops.empty()) settleLord(lord, *player, int(i));
    }
    while (lords.size() < wanted) lords.push_back(&raiseLord(server, *player, int(lords.size())));

    Long marching = 0;
    for (Player* lord : lords) marching += Long(lord->myTroops.rowCount());
    for (std::size_t i = 0; marching < size; i = (i + 1) % lords.size(), ++marching) {
        sendOut(*lords[i], int(i), *player);
    }
}

void setCrowd(Command& c) {
    const Long size = c.number();
    if (size < 0) throw Error("a crowd of {} marches", size);
    c.server.world.number(kCrowdSize) = size;
    if (size == 0) {
        for (Player* lord : c.server.players()) {
            if (!isLord(*lord)) continue;
            lord->myTroops.delRows();
            lord->number(kMarchesSent) = 0;
        }
    }
    keepCrowd(c.server);
}

void clearAreas(Command& c) {
    Player& player = c.player();
    const Realm realm(player);
    const CellXY corner = cornerNear(realm, player);
    for (int y = 0; y < 3 * kAreaSize; ++y) {
        for (int x = 0; x < 3 * kAreaSize; ++x) {
            const int cid = cellId(corner + CellXY{x, y}, realm.width);
            if (cid != 0 && realm.spotAt(cid).type != CellType::Empty) realm.setSpot(cid, {}, 0);
        }
    }
}

}  // namespace

void crowd(Server& server) {
    server.command("crowd", setCrowd);
    server.command("clear areas", clearAreas);
    server.onWorldTick(keepCrowd);
}

}  // namespace qelt::server
