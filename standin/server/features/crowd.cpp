// A crowd of wandering lords whose marches fill the map around the player, to see how the client bears a busy world.
// `crowd N` keeps N of their marches on the move within the areas around the last player to log in; 0 ends it.
#include "standin/server/world/campaign.h"

namespace qelt::server {
namespace {

constexpr const char* kCrowdSize = "crowd";
constexpr SavedTable kLords{"crowdLords", [] { return NetTable::plain({"uid"}); }};
constexpr const char* kLordsRoom = "room";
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

// In the three by three areas that a client subscribes to while its view is on the player's city.
int randomCellNear(const Realm& realm, Random& dice, Player& player) {
    const CellXY corner = areaOrigin(areaOf(homeOf(player), realm.width)) + CellXY{-kAreaSize, -kAreaSize};
    for (int i = 0; i < kTries; ++i) {
        const CellXY at = corner + CellXY{dice.between(0, 3 * kAreaSize - 1), dice.between(0, 3 * kAreaSize - 1)};
        if (!isOnMap(at, realm.width)) continue;
        const int cid = cellId(at, realm.width);
        if (realm.isOpenLand(cid) && realm.isVacant(cid) && realm.spotAt(cid).type == CellType::Empty) return cid;
    }
    return 0;
}

// A lord's city stands among the marches, in the player's world.
Player& raiseLord(Server& server, Player& player, int number, Random& dice) {
    Player& lord = server.createPlayer(0, kServerId, City::New);
    server.world.table(kLords).append().set("uid", lord.uid());
    lord.myinfo.set("name", kLordNames[number % std::size(kLordNames)]).set("face", 1000 + number);
    lord.mycity.set("name", fmt::format("{}'s Hold", lord.name()));
    for (const Id soldier : kSoldierKinds) lord.addSoldiers(soldier, kSoldiers);
    lord.number(kLordsRoom) = player.number(kLordsRoom);
    const Realm realm(player);
    const int cid = randomCellNear(realm, dice, player);
    lord.mycity.set("cid", 0);
    lord.mycity.set("cid", cid != 0 ? cid : realm.nearestFreeCell(cellXY(homeOf(player), realm.width)));
    lord.refresh();
    return lord;
}

// Under way to an empty cell, from which it comes home. It may have set out a while ago.
void sendOut(Player& lord, Player& player, Random& dice) {
    const Realm realm(lord);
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
    Random dice(std::uint64_t(server.now()));
    std::vector<Player*> lords = lordsBeside(*player);
    const auto wanted = std::size_t((size + kMarchesPerLord - 1) / kMarchesPerLord);
    while (lords.size() < wanted) lords.push_back(&raiseLord(server, *player, int(lords.size()), dice));

    Long marching = 0;
    for (Player* lord : lords) marching += Long(lord->myTroops.rowCount());
    for (std::size_t i = 0; marching < size; i = (i + 1) % lords.size(), ++marching) sendOut(*lords[i], *player, dice);
}

void setCrowd(Command& c) {
    const Long size = c.number();
    if (size < 0) throw Error("a crowd of {} marches", size);
    c.server.world.number(kCrowdSize) = size;
    if (size == 0) {
        for (Player* lord : c.server.players()) {
            if (isLord(*lord)) lord->myTroops.delRows();
        }
    }
    keepCrowd(c.server);
}

}  // namespace

void crowd(Server& server) {
    server.command("crowd", setCrowd);
    server.onWorldTick(keepCrowd);
}

}  // namespace qelt::server
