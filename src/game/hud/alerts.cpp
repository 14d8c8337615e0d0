/*
 * The counts and the alarm are worked out from the tables in `dd` at each call, and
 * `refreshAlerts` hands them to the bottom bar, the chat strip and the alarm's display. The battle
 * icons and the candy work by comparison instead: each check sets the tables against a handle to
 * the clone it has put up, then adds or drops that clone. A check repeated on unchanged tables
 * therefore adds nothing twice.
 */
#include "game/hud/alerts.h"

#include "engine/anim/skeleton.h"
#include "framework/net_layer.h"
#include "framework/screens/troops.h"
#include "framework/sounds.h"
#include "framework/upward/tutorial.h"
#include "game/hud/bottom_bar.h"
#include "game/hud/chat_strip.h"
#include "game/hud/shortcuts.h"
#include "game/hud/top_bar.h"
#include "message/events/rewards.h"
#include "message/pvp_report.h"
#include "state/dd.h"
#include "state/qz.h"

namespace qelt {
namespace {

constexpr int kRankThatAdmits = 4;
constexpr int kOwnRally = 1;
constexpr int kEnemyRally = 2;

constexpr float kIconWidth = 80;
constexpr Seconds kPvpIconLife = 120;

// Takes the widget off the HUD at once: a handle would still find it until the end of the frame.
void drop(Handle<Widget>& shown) {
    if (Widget* widget = shown.get()) widget->removeFromParent();
    shown.reset();
}

Count unopenedGifts() {
    Count count = 0;
    for (const auto gift : dd.myUnionGifts) count += gift["start"] == 0 && gift["endtime"] > getServerTime();
    return count;
}

}  // namespace

// Rallies of the player's own side count with or without an alliance. Outside one, only
// invitations are added; inside, applications from rank 4 up, then the gifts. With 2 such rallies,
// 3 applications and 1 gift, rank 4 sees 6 and rank 3 sees 3.
Count allianceBadge() {
    Count count = 0;
    for (const auto rally : dd.myUnionBattle) count += rally["type"] == kOwnRally;
    if (dd.myUnion["unionid"] <= 0) return count + dd.mygifts["inviteNum"];
    if (dd.myUnion["unionofficial"] >= kRankThatAdmits) count += dd.myUnion["apply"];
    return count + unopenedGifts();
}

// Counts groups whose state is exactly 1, not single tasks, so the result runs from 0 to 4. The
// fields are read off the table itself, hence the demand for exactly one row.
Count questsBadge() {
    if (dd.myTasks.rowCount() != 1) return 0;
    Count count = 0;
    for (const char* state : {"buildsState", "tecState", "herosState", "othersState"}) count += dd.myTasks[state] == 1;
    return count;
}

Count mailBadge() {
    return dd.myinfo["urumail"] + dd.myinfo["ursys"] + dd.myinfo["urreport"];
}

Count friendsBadge() {
    return dd.myFriendsInvite.rowCount() + dd.myChatHistroy.sum("unread");
}

// Battle outranks Help: a transport alone gives Help, a transport beside an attacking march gives
// Battle. An enemy rally counts here only when its target is the player's current city.
std::optional<Alarm> currentAlarm() {
    for (const auto rally : dd.myUnionBattle) {
        if (rally["type"] == kEnemyRally && rally["attackedSite"] == dd.mycity["cid"]) return Alarm::Battle;
    }
    for (const auto march : dd.myTower) {
        const auto kind = march.as<MarchKind>("type");
        if (kind != MarchKind::Reinforce && kind != MarchKind::Transport) return Alarm::Battle;
    }
    return dd.myTower.empty() ? std::nullopt : std::optional(Alarm::Help);
}

void refreshAlerts() {
    hudElement<BottomBar>().showBadges();
    hudElement<ChatStrip>().showBadge();
    if (const auto alarm = currentAlarm()) {
        hudAlerts().showDangrous(*alarm);
    } else {
        hudAlerts().clearDangrous();
    }
    hudElement<TopBar>().checkResBuffIcon();
    // While a tutorial step shows, the candy is neither put up nor taken down from here.
    if (tutorial().isOver() || !tutorial().isStepShowing()) hudElement<CandyButton>().check();
}

void BattleIcons::onShow(SceneKind scene, bool) {
    setVisible(scene != SceneKind::Battle);
}

// The row is 80 wide an icon and keeps 10 from the screen's right edge.
void BattleIcons::checkBattles() {
    checkPvp();
    checkRallies();
    // Must follow both checks, as it reads the handles they set: two icons give 160, none gives 0.
    setWidth(kIconWidth * float(bool(_pvp) + bool(_rally)));
}

// The age counts only once the icon is there, so that every report is seen.
void BattleIcons::checkPvp() {
    if (!_pvp) {
        if (dd.myPvp) {
            Widget& icon = addIcon("report");
            icon.onTap(onPvp);
            _pvp = icon;
        }
        return;
    }
    // With a life of 120, a report of tick 1000 goes once the server's time reaches 1120.
    if (dd.myPvp && dd.myPvp->tick <= getServerTime() - kPvpIconLife) dd.myPvp.reset();
    if (!dd.myPvp) drop(_pvp);
}

void BattleIcons::checkRallies() {
    if (dd.myUnionBattle.empty()) return drop(_rally);
    if (_rally || !dd.myUnionBattle.findRow("type", kEnemyRally)) return;
    Widget& icon = addIcon("rally");
    icon.setPicture("war2.png");
    icon.onTap(showUnion);
    _rally = icon;
}

Widget& BattleIcons::addIcon(std::string_view name) {
    Widget& icon = addClone(child<Widget>("war"));
    icon.setName(std::string(name));
    icon.run(act::forever(act::sequence(act::scaleTo(0.3F, 0.95F), act::scaleTo(0.2F, 1.05F))));
    return icon;
}

void CandyButton::onCreate() {
    child<Widget>("candy").onTap(onBonus);
}

void CandyButton::check() {
    if (dd.BonusCount <= 0) return drop(_shown);
    if (_shown) return;
    Widget& button = addClone(child<Widget>("candy"));
    button.setName("Bonus");
    _shown = button;
    auto& candy = button.add<Skeleton>("images/city/candy");
    candy.setPosition(button.size().centre());
    candy.loop("shouyetangguo_play");
    playSound(sound::CandyCame);
}

// The button is locked for half a second, so that a quick second tap sends no second request.
void CandyButton::onBonus(Widget& button) {
    constexpr float kLockSeconds = 0.5F;
    button.setTouchable(false);
    qz.net->rpc(luckyGoldGrabRequest(), Mask::Clear);
    performWithDelay(
        button, [&button] { button.setTouchable(true); }, kLockSeconds);
}

}  // namespace qelt
