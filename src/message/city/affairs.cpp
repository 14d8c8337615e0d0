/*
 * Handles the city's smaller affairs: renaming, player details, protection, land, the daily
 * sign-in and hero offices. Each request has a reader that checks the code and, where the answer
 * changes the player's own state, writes it to `dd`. Player details are only passed on.
 */
#include "message/city/affairs.h"

#include "framework/net_layer.h"
#include "message/item_count.h"
#include "message/request.h"
#include "protocol/city.h"
#include "protocol/construction.h"
#include "protocol/heroes.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

CityNameResult onCityChangeName(Message& m) {
    const auto renamed = readAnswer<Renamed>(m);
    if (!renamed.code.ok()) return renamed;
    // The name comes from the answer, not from what was asked for, so the table holds what the
    // server accepted.
    dd.mycity.set("name", renamed.name.value);
    ItemCount{renamed.item}.apply();
    dd.gold(renamed.gold);
    return renamed;
}

// On a refusal no card is decoded and `player` keeps its defaults, so check the code first.
UserInfoResult onCityUserInfo(Message& m) {
    UserInfoResult result{m.getCode()};
    if (result.code.ok()) result.player = decode<LordCard>(m);
    return result;
}

// The sender has gone on already, and the city's new state comes by push.
void onRemoveProtection(Message&) {}

UnlockLandResult onUnlockCityLand(Message& m) {
    const auto result = readWholeAnswer<LandUnlocked>(m);
    // The result carries the plot even after a refusal, so the code decides whether it is
    // recorded. The upsert keeps a plot that is reported twice to one row.
    if (result.code.ok()) dd.myLocks.upsert("pos", result.pos);
    return result;
}

Code onAttendance(Message& m) {
    const Code code = m.getCode();
    if (!code.ok()) return code;
    const auto signedIn = decode<SignedIn>(m);
    dd.mygifts.set("checkDay", signedIn.day).set("checkDayInfo", signedIn.signedDays);
    return code;
}

HeroOfficeResult onGeneralSetPosition(Message& m) {
    const auto set = readAnswer<HeroOfficeOrder>(m);
    // The hero's office is kept in the `type` column of its row, and the hero must already be in
    // the table.
    if (set.code.ok()) dd.heros.findRow("hid", set.hid).set("type", set.office);
    return set;
}

}  // namespace

Message changeCityNameRequest(std::string_view name) {
    return request(kCityName, {name, 0});
}

Message userInfoRequest(Id player, std::string_view name) {
    return request(kUserInfo, {player, name});
}

// The kind is chosen from the stored state: `kProtectedState` sends `Newcomer`, and any other
// value sends `Shield`, even if no shield is up.
Message removeProtectionRequest() {
    return request(kRemoveProtection,
                   {dd.myinfo["state"] == kProtectedState ? Protection::Newcomer : Protection::Shield});
}

Message unlockLandRequest(Long pos) {
    return request(kUnlockLand, {pos});
}

Message attendanceRequest() {
    return request(kAttendance);
}

Message heroOfficeRequest(Id hid, HeroOffice office) {
    return request(kHeroOffice, {hid, office});
}

void addAffairListeners() {
    NetLayer& net = *qz.net;
    net.addEventListener(Qmb_City_ChangeName, onCityChangeName);
    net.addEventListener(Qmb_City_UserInfo, onCityUserInfo);
    net.addEventListener(Qmb_City_RemoveProtection, onRemoveProtection);
    net.addEventListener(Qmb_UnlockCityLand, onUnlockCityLand);
    net.addEventListener(Qmb_Attendance, onAttendance);
    net.addEventListener(Qmb_hero_office, onGeneralSetPosition);
}

}  // namespace qelt
