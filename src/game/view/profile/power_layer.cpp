/*
 * Shows the player's own profile on two tabs: an overview with name, alliance, action points and
 * battle statistics, and a list of boosts. Most of it is read from the shared tables in `dd` and
 * redrawn when a message reports a change; only the statistics come from a request sent on
 * opening, and their block stays hidden until the reply is there. Action points and boosts also
 * change with time alone, so both are worked out again each second. `_tab` holds the tab on
 * display and `_boosts` the ids of the boost rows.
 */
#include "game/view/profile/power_layer.h"

#include "engine/scene/actions.h"
#include "engine/ui/progress.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/screens/heroes.h"
#include "framework/sounds.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "game/hud/shortcuts.h"
#include "game/kit/countdown.h"
#include "game/kit/kit.h"
#include "game/kit/row_table.h"
#include "message/personal/profile.h"
#include "message/union/lists.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/battle_record.h"
#include "state/rules/stamina.h"

namespace qelt {
namespace {
constexpr float kTipSeconds = 1.5F;
constexpr float kJoinAgain = 1;  // seconds before the recommended alliances are asked for again
// Ids of rows in `dd.cfgBuffShow`. From `kFirstTimedBoost` on, a boost is listed only while
// `dd.myplus` has a row for its effect.
constexpr int kOilBoost = 10, kSteelBoost = 11, kFirstTimedBoost = 13;

// The oil and steel boosts show from the levels at which the resource bar shows oil and steel.
bool boostShown(const BuffShowRow& buff, Long level) {
    // Both limits are exclusive: oil shows from level 11, steel from level 15.
    if (buff.id == kOilBoost) return level > 10;
    if (buff.id == kSteelBoost) return level > 14;
    if (buff.id >= kFirstTimedBoost) return bool(dd.myplus.findRow("id", buff.effect));
    return true;
}

// The points at this moment, worked out from the stored amount, its cap, the time it was stored at
// and the recovery boost, if there is one. The stored amount alone would stand still between
// messages.
Count actionPoints() {
    const auto boost = dd.myeffect.findRow("id", kStaminaRecoveryEffect);
    return staminaAt(
        {.points = dd.myinfo["NowActive"], .most = dd.myinfo["MaxActive"], .since = dd.myinfo["ActiveTime"]},
        boost ? boost["param"] : 0, getServerTime());
}

}  // namespace

bool powerLayer::onShowPowerLayer(ProfileTab tab) {
    _tab = tab;
    defaultShow(tab);
    return true;
}

void powerLayer::onCreate() {
    child<Widget>("topNavi/navi2").setText(langString("Boosts"));
    child<RowTable>("boosts/main")
        .setRows({.count = [this] { return int(_boosts.size()); },
                  .fill = [this](Widget& row, int index) { fillBoostRow(row, _boosts[std::size_t(index)]); },
                  .fitted = true});
    // `_tab` is set before `defaultShow`, which selects the tab itself; should that selection
    // report back here, it ends at the comparison.
    child<Tabs>("topNavi").onSelect([this](int index) {
        const ProfileTab tab = index == 1 ? ProfileTab::Boosts : ProfileTab::Overview;
        if (tab == _tab) return;
        _tab = tab;
        defaultShow(tab);
        // `defaultShow` hides the statistics on the overview, so they are brought back here if the
        // details have already arrived.
        show("view/statsList", bool(_userInfo));
        if (tab == ProfileTab::Boosts) fillBoosts();
    });
    onTap("view/top/face", [] {
        playSound(sound::Click);
        onChangeFace();
    });
    onTap("view/top/touch", [this] { showActiveTip(); });
    // Each of the two blocks, with and without an alliance, has its own name to tap; only one
    // block shows at a time.
    onTap("view/top/yesunion/name", [this] { onName(); });
    onTap("view/top/nounion/name", [this] { onName(); });
    onTap("view/top/nounion/join", [this] { onJoin(); });
    onTap("view/top/yesunion/unionbtn", [] { pop.onShowPopDialog(screen::unionInfo, dd.myUnion.text("unionflag")); });
}

// Fills what is known without asking, so the screen opens complete except for the statistics.
bool powerLayer::onBefore() {
    showActive();
    every(1, [this] { showActive(); });
    updateName();
    onInitUnion();
    return true;
}

void powerLayer::onStart() {
    // The handlers are registered before the request below, so that its reply finds them.
    whileOpen(qz.net->registerEvent(Qmb_City_UserInfo, [this](const UserInfoResult& r) { onDetails(r); }));
    whileOpen(qz.net->registerEvent(Qmb_union_GetMyAllyInfo, [this](Code) { onInitUnion(); }));
    whileOpen(qz.net->registerEvent(Qmb_User_ChangeName, [this](const ChangeNameResult& r) {
        if (r.code.ok()) updateName();
    }));
    qz.net->rpc(userInfoRequest(dd.uid, dd.myinfo.text("name")), Mask::Clear);
    fillBoosts();
    // Rebuilds the list each second, since a timed boost may start or end with no message to this
    // screen.
    eachSecond([this] { updateBoosts(); });
}

void powerLayer::onEnd() {
    closeMasking();
    show("tip", false);
    // Lets go of the player's and the alliance's pictures while the screen is closed; `onBefore`
    // sets them again through `updateName` and `onInitUnion`.
    for (const char* image :
         {"view/top/face/icon", "view/top/yesunion/unionbtn/badge", "view/top/yesunion/unionbtn/office_frame"}) {
        setPicture(image, kNoPicture);
    }
}

// An open name dialog is closed first, and the answer true keeps that step from also counting for
// this screen.
bool powerLayer::onReturn() {
    if (pop.isShowing(screen::changeName)) {
        pop.onClosePopDialog(screen::changeName);
        return true;
    }
    return false;
}

// Takes away the cover that `onName` lays over the screen.
void powerLayer::closeMasking() {
    show("masking", false);
}

void powerLayer::updateName() {
    Widget& top = child<Widget>("view/top");
    top.setText("face/level", levelText(dd.myinfo["level"]));
    // Written into both blocks, the hidden one too, so the name is right whichever `onInitUnion`
    // shows next.
    for (const char* block : {"yesunion", "nounion"})
        top.child<Widget>(block).setText("name/text", dd.myinfo.text("name"));
    top.setPicture("face/icon", getPlayerIcon(dd.myinfo.as<int>("face")));
}

// Sets the panels for a tab. On the overview the statistics start hidden, and `onDetails` or the
// tab handler shows them once there are figures to show.
void powerLayer::defaultShow(ProfileTab tab) {
    const bool boosts = tab == ProfileTab::Boosts;
    show("view", !boosts);
    show("boosts", boosts);
    show("tip", false);
    if (!boosts) show("view/statsList", false);
    child<Tabs>("topNavi").select(boosts ? 1 : 0);
}

// A cap of 0 leaves the bar empty.
void powerLayer::showActive() {
    const Count points = actionPoints(), most = dd.myinfo["MaxActive"];
    auto& bar = child<ProgressBar>("view/top/touch/active");
    // Only the bar is held to the cap; the text gives the points as they are. With 120 points and
    // a cap of 100 the bar is full and the text still says 120.
    bar.setRatio(most > 0 ? double(std::min(points, most)) : 0, most > 0 ? double(most) : 1);
    bar.setText("points", partOf(points, most));
    // The tip is written only while it is visible, which is why `showActiveTip` shows it before
    // calling this.
    if (child("tip").isVisible()) {
        setText("tip/text",
                labelValue(langString("行动力"), partOf(points, most)) + "\n" + langString("行动力每6分钟恢复1点"));
    }
}

void powerLayer::showActiveTip() {
    Node& tip = child("tip");
    // Drops the hiding still due from an earlier tap. Without this, a second tap one second after
    // the first would see the tip vanish after another 0.5 seconds and not 1.5.
    tip.stopAllActions();
    tip.setVisible(true);
    showActive();
    tip.run(act::sequence(act::delay(kTipSeconds), act::hide()));
}

// Run on opening and again when the alliance's data is reported, so joining or leaving swaps the
// two blocks while the screen is open.
void powerLayer::onInitUnion() {
    Widget& top = child<Widget>("view/top");
    updateName();
    const bool joined = dd.myUnion["unionid"] > 0;
    top.show("yesunion", joined);
    top.show("nounion", !joined);
    if (!joined) return;
    Widget& yes = top.child<Widget>("yesunion");
    const Long office = dd.myUnion["unionofficial"];
    yes.setText("unionbtn/office", std::to_string(office));
    yes.setPicture("unionbtn/badge", getUnionIcon(dd.myUnion.as<int>("totem")));
    // The office picks the frame by its number: office 4 uses power_r4.png.
    yes.setPicture("unionbtn/office_frame", fmt::format("images/ui/power_r{}.png", office));
    yes.setText("unionbtn/union", "[" + dd.myUnion.text("unionflag") + "] " + dd.myUnion.text("unionname"));
    yes.setText("power", getFormatMoney(dd.myUnion["power"]));
    yes.setText("rank", std::to_string(dd.myUnion["rank"]));
    yes.setText("uid", labelValue("UID", std::to_string(dd.uid), Colon::Narrow));
}

// The player card asks for other players' records with the same reply; this screen wants only the player's own.
void powerLayer::onDetails(const UserInfoResult& result) {
    if (refuse(result.code)) return;
    if (result.player._uid != dd.uid) return;
    // Kept so that the tab handler knows the statistics are filled and may be shown again.
    _userInfo = result.player;
    const PlayerDetails& p = result.player;
    Widget& list = child<Widget>("view/statsList");
    const auto value = [&list](const char* row, Count amount) {
        list.child<Widget>(row).setText("value", getFormatMoney(amount));
    };
    value("total", p._totalpower);
    value("soldier", p._soldierpower);
    value("hero", p._heropower);
    value("city", p._citypower);
    value("tec", p._tecpower);
    value("build", p._buildpower);
    // Battles count whether attacked or defended: 30 attacks and 12 defences won make 42. The rate
    // below uses the same sums.
    value("won", p._atkwon + p._defwon);
    value("lost", p._atklost + p._deflost);
    list.child<Widget>("rate").setText("value", winRate(p._atkwon + p._defwon, p._atklost + p._deflost) + "%");
    value("kill", p._soldierkill);
    value("dead", p._soldierlost);
    value("ruin", p._citykill);
    value("ruined", p._citylost);
    list.setVisible(true);
}

void powerLayer::onName() {
    playSound(sound::Click);
    // The cover comes only if the dialog did open; otherwise it would lie over the screen with
    // nothing in front of it.
    if (pop.onShowPopDialog(screen::changeName, NameKind::Lord)) show("masking", true);
}

// The join page, whose recommended alliances are asked for once more a second later, by the no-alliance screen.
void powerLayer::onJoin() {
    if (pop.isShowing(screen::unionInfo)) pop.onClosePopDialog(screen::unionInfo);
    if (pop.isShowing(screen::changeName)) {
        pop.onClosePopDialog(screen::changeName);
    } else {
        close();
    }
    if (!pop.isShowing(screen::noUnion)) pop.onShowPopDialog(screen::noUnion, NoUnionPage::Start);
    // The same dialog is fetched twice: as a screen, to hang the delay on, and as the view that
    // offers the join page.
    Screen* noUnion = pop.getDialog(screen::noUnion);
    auto* join = pop.getDialog<NoUnionView>(screen::noUnion);
    if (!noUnion || !join) return;
    join->showJoinView();
    // The delay hangs on the no-alliance screen because this one may have been closed above. The
    // callback captures nothing and looks the view up again, as it may be gone by then.
    performWithDelay(
        *noUnion,
        [] {
            if (auto* shown = pop.getShowing<NoUnionView>(screen::noUnion)) shown->showUnionJoin();
        },
        kJoinAgain);
}

void powerLayer::fillBoosts() {
    updateBoosts();
    child<RowTable>("boosts/main").scrollToTop();
}

// A row's boost, while it is shown and running: its time left, and how much of it has passed on the bar.
void powerLayer::countBoost(Widget& row, int id) {
    // Looks the boost up afresh on each call by its id, because its row in `dd.myplus` can change
    // or vanish while the countdown runs. It gives nothing if the boost is not to be shown or not
    // running.
    const auto boostOf = [id]() -> std::optional<ConstTableRow> {
        const BuffShowRow* buff = dd.cfgBuffShow.find(id);
        if (!buff || !boostShown(*buff, dd.myinfo["level"])) return std::nullopt;
        const auto boost = std::as_const(dd.myplus).findRow("id", buff->effect);
        if (!boost) return std::nullopt;
        return boost;
    };
    auto& bar = row.child<ProgressBar>("progress");
    auto& time = bar.child<Countdown>("time");
    time.setFormat(zeroWhenDone);
    time.onShow([&bar, boostOf](Seconds left) {
        const auto boost = boostOf();
        if (!boost) return;
        // The present moment is taken back from the time left. With start 100, end 400 and 60
        // left, now is 340, so 240 of 300 has passed. A boost without length gives 0 of 1, which
        // avoids a division by zero.
        const Seconds end = (*boost)["end"], now = end - left, length = end - (*boost)["start"];
        bar.setRatio(length > 0 ? double(now - (*boost)["start"]) : 0, length > 0 ? double(length) : 1);
    });
    time.countWhileOpen(
        *this,
        [boostOf]() -> std::optional<Seconds> {
            const auto boost = boostOf();
            if (!boost) return std::nullopt;
            return (*boost)["end"];
        },
        true);
}

void powerLayer::fillBoost(Widget& row, const BuffShowRow& buff) {
    row.setPicture("goex/ico", getEffectIcon(buff.id));
    row.setText("name", langString(buff.name));
    row.setText("info", langString(buff.disc));
    // Both buttons share this. A showtype of 0 has no items to offer and only gives a notice; it
    // is copied into the lambda, so the tap does not depend on `buff`.
    const auto use = [showtype = buff.showtype] {
        if (showtype == 0) return tip("暂未开放");
        dialogs().onShowMulTools(dialogs().node(), {.showtype = showtype, .closeAfterUse = true});
    };
    row.onTap("go", use);
    row.onTap("goex", use);
}

// Rows keep the order of their ids; a timed boost comes when it starts and goes when it has ended.
void powerLayer::updateBoosts() {
    const Long level = dd.myinfo["level"];
    _boosts.clear();
    // Ids are counted up from 1 until the first one missing, so the table must have no gaps: if id
    // 7 were absent, 8 and later would never be listed.
    for (int id = 1; const BuffShowRow* buff = dd.cfgBuffShow.find(id); ++id) {
        if (boostShown(*buff, level)) _boosts.push_back(id);
    }
    // Comes after `_boosts` is complete, since the table takes its row count and ids from there.
    child<RowTable>("boosts/main").refresh();
}

void powerLayer::fillBoostRow(Widget& row, int id) {
    // Dereferenced without a check because `_boosts` holds only ids that `updateBoosts` has just
    // found in the same table.
    const BuffShowRow& buff = *dd.cfgBuffShow.find(id);
    fillBoost(row, buff);
    // A bar makes sense only for a boost that is running; a permanently listed one without a row
    // in `dd.myplus` shows none.
    row.child<ProgressBar>("progress").setVisible(bool(dd.myplus.findRow("id", buff.effect)));
    countBoost(row, id);
}

}  // namespace qelt
