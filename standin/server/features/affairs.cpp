// The city's name and protection, the daily sign-in, a player's details, and a field for the tutorial to point at.
#include "protocol/city.h"
#include "standin/server/rankings.h"
#include "standin/server/server.h"
#include "standin/server/world/realm.h"
#include "state/action_codes.h"
#include "state/config/world_rows.h"

namespace qelt::server {
namespace {

constexpr Id kNameplate = 1006;  // the city's; the lord's is 1005
constexpr Code kNoSuchPlayer = 2;
constexpr Code kSignedAlready = 27;
constexpr Long kSignInDays = 30;
constexpr int kFieldSearchRange = 16;

void renameCity(Request& r, const CityName& a) {
    Player& p = r.player;
    const std::string& name = a.name;
    require(name.find_first_not_of(' ') != std::string::npos);
    useOrBuy(p, kNameplate);
    p.mycity.set("name", name);
    r.ok(Renamed{name, p.mycity["avatar"], {int(kNameplate), p.itemCount(kNameplate)}, p.held(Resource::Gold)});
}

Player* findByName(Server& server, std::string_view name) {
    for (Player* each : server.players()) {
        if (each->name() == name) return each;
    }
    return nullptr;
}

// The record of war, column by column: whatever `myinfo` holds, since no fight adds to it.
constexpr std::pair<const char*, Count LordCard::*> kRecord[]{
    {"atkwon", &LordCard::_atkwon},          {"atklost", &LordCard::_atklost},
    {"defwon", &LordCard::_defwon},          {"deflost", &LordCard::_deflost},
    {"scouted", &LordCard::scouted},         {"soldierkill", &LordCard::_soldierkill},
    {"citykill", &LordCard::_citykill},      {"soldierlost", &LordCard::_soldierlost},
    {"citylost", &LordCard::_citylost},      {"wounded", &LordCard::wounded},
    {"prisoners", &LordCard::prisoners},     {"herocaught", &LordCard::herocaught},
    {"herorescued", &LordCard::herorescued}, {"helps", &LordCard::helps}};

void describePlayer(Request& r, const UserInfo& a) {
    const Id uid = a.player;
    const std::string& name = a.name;
    Player* p = uid > 0 ? r.server.findPlayer(uid) : findByName(r.server, name);
    if (!p) {
        require(describeOtherLord(r, uid, name), kNoSuchPlayer);
        return;
    }

    const NetTable &info = p->myinfo, &alliance = p->myUnion;
    const PowerParts power = p->powerParts();
    LordCard card{p->uid(),
                  p->name(),
                  info["face"],
                  p->mycity.text("name"),
                  p->level(),
                  alliance["unionid"],
                  alliance["unionofficial"],
                  alliance.text("unionflag"),
                  alliance.text("unionname"),
                  power.total(),
                  info["kills"],
                  info["vip"],
                  alliance["unionpoint"],
                  power.heroes,
                  power.soldiers,
                  power.defences,
                  power.buildings,
                  power.research};
    for (const auto& [column, figure] : kRecord) card.*figure = info[column];
    card._relicpower = alliance["rank"];
    card._totem = alliance["totem"];
    r.ok(card);
}

void dropProtection(Request& r, const RemoveProtection& a) {
    if (a.protection == Protection::Newcomer) {
        r.player.myinfo.set("state", 0);
    } else {
        r.player.myplus.removeRow("id", kShieldEffect);
    }
    r.ok();
}

void signIn(Request& r) {
    Player& p = r.player;
    const Long day = p.mygifts["checkDay"];
    const auto gifts = r.server.db.sql_fetch_one_cell("select content from cfg_sign where day = ?", {day});
    require(gifts);
    const Long mark = Long(1) << (day - 1);
    require((p.mygifts["checkDayInfo"] & mark) == 0, kSignedAlready);

    p.mygifts.add("checkDayInfo", mark);
    p.number("signedOn") = r.server.dayStart();
    for (const Gift& gift : giftPack(*gifts)) p.give(gift);
    r.ok(SignedIn{day, p.mygifts["checkDayInfo"]});
}

// A day's gifts wait until they are taken; the next ones come on the morning after.
void turnSignInDay(Player& p) {
    Long& signedOn = p.number("signedOn");
    if (signedOn == 0 || signedOn >= p.server.dayStart()) return;
    signedOn = 0;
    p.mygifts.set("checkDay", p.mygifts["checkDay"] % kSignInDays + 1);
    if (p.mygifts["checkDay"] == 1) p.mygifts.set("checkDayInfo", 0);
}

// The tutorial sends the player's first soldiers there to gather, so it is wood or food, which they can carry home:
// of gold or rare earth, a single unit outweighs a small army's load.
bool isFirstField(const Config& config, const Spot& spot) {
    if (spot.type != CellType::Resource) return false;
    // A field's kinds are numbered as the resources are, but from 1.
    const int kind = config.cfgWorldRes[spot.id].type + 1;
    return kind == int(Resource::Wood) || kind == int(Resource::Food);
}

// Whether a city stands beside the cell: the tutorial frames its field, and the frame would cut through that city's
// name.
bool isBesideACity(const Realm& realm, int cid) {
    const CellXY at = cellXY(cid, realm.width);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int next = cellId(at + CellXY{dx, dy}, realm.width);
            if (next != 0 && next != cid && realm.cityAt(next)) return true;
        }
    }
    return false;
}

// Of the fields that nobody is gathering, the nearest with no city beside it, or else the nearest.
void findFreeField(Request& r) {
    const Realm realm(r.player);
    const int home = homeOf(r.player);
    const auto rank = [&](int cid) {
        return std::pair{isBesideACity(realm, cid), cellDistance(home, cid, realm.width)};
    };
    int nearest = 0;
    for (int dy = -kFieldSearchRange; dy <= kFieldSearchRange; ++dy) {
        for (int dx = -kFieldSearchRange; dx <= kFieldSearchRange; ++dx) {
            const int cid = cellId(cellXY(home, realm.width) + CellXY{dx, dy}, realm.width);
            if (cid == 0 || (nearest != 0 && rank(cid) >= rank(nearest))) continue;
            if (isFirstField(r.server.config, realm.spotAt(cid)) && !realm.cityAt(cid) && !realm.occupantOf(cid)) {
                nearest = cid;
            }
        }
    }
    require(nearest != 0);
    r.ok(NearestField{nearest});
}

}  // namespace

void affairs(Server& server) {
    server.on(kCityName, renameCity);
    server.on(kUserInfo, describePlayer);
    server.on(kRemoveProtection, dropProtection);
    server.on(kAttendance, signIn);
    server.on(kGuidePosition, findFreeField);
    server.onLoad(turnSignInDay);
    server.onTick(turnSignInDay);
}

}  // namespace qelt::server
