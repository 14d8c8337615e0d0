/*
 * Works out from the player's tables which event buttons are due, and makes, updates or removes
 * them in the two lists of EventArea. checkUnionHelp is the whole refresh: for each button it gets
 * a deadline or a yes or no, and keep brings the list into line with it. No state is held here:
 * whether a button exists is read from the list itself, by its name. refreshEventButtonsOnReturn
 * runs the same refresh, but not before the chest has received its lid.
 */
#include "game/hud/event_buttons.h"

#include "engine/anim/skeleton.h"
#include "engine/gfx/sprite.h"
#include "framework/popups.h"
#include "framework/screens/tasks.h"
#include "game/hud/event_area.h"
#include "game/hud/shortcuts.h"
#include "game/kit/kit.h"
#include "state/config/item_rows.h"
#include "state/dd.h"
#include "state/formats.h"
#include "state/split.h"

namespace qelt {
namespace {

constexpr const char* kFirstList = "buttonlist";
constexpr const char* kSecondList = "buttonlist1";
constexpr std::string_view kChestIdle = "shouyebaoxiangSTOP_animation";
constexpr std::string_view kChestReady = "shouyebaoxiang_animation";

struct Decoration {
    std::string_view skeleton;  // under "images/"; none when empty
    std::string_view animation;
    float scale = 1;
};

// slot is the button's name in its list, by which later refreshes find it; model names the
// template in EventArea that it is cloned from. Several slots may share a model, as the two towers
// share "fuben".
struct EventButton {
    const char* slot;
    const char* model;
    Decoration decoration;
    const char* list = kFirstList;
};

// When a button's time is up; nothing while it is not due.
using Due = std::optional<Seconds>;

Due between(Seconds start, Seconds end) {
    // Both ends are outside: from 100 to 200, a button is due at 101 and at 199, but neither at
    // 100 nor at 200.
    return start < getServerTime() && getServerTime() < end ? Due(end) : std::nullopt;
}

template <class Event>
Due during(const std::optional<Event>& event) {
    return event ? between(event->startTime, event->endTime) : std::nullopt;
}

Due offer(const char* idColumn, const char* timeColumn) {
    // These offers have no start, so 0 stands in for it; an id of 0 means that there is no offer.
    return dd.mygifts[idColumn] != 0 ? between(0, dd.mygifts[timeColumn]) : std::nullopt;
}

Due surpriseOffer() {
    if (!offer("SurpriseRechargeId", "SurpriseRechargeTime") && !offer("LevelRechargeId", "LevelRechargeTime"))
        return std::nullopt;
    // Two offers share this button. The level offer's time is used when there is no surprise
    // offer's id.
    return dd.mygifts[dd.mygifts["SurpriseRechargeId"] != 0 ? "SurpriseRechargeTime" : "LevelRechargeTime"];
}

Due restrictedGift() {
    const NetTable& event = dd.RestrictedGiftInfo;
    if (!event || event["startTime"] >= getServerTime()) return std::nullopt;
    // There are two deadlines in turn. With chongExpired at 100 and lingExpired at 200, the time
    // 50 counts down to 100, and 150 to 200.
    return event[event["chongExpired"] > getServerTime() ? "chongExpired" : "lingExpired"];
}

// A fund's state is its deadline while it is on offer.
Due growthFund() {
    for (const auto fund : dd.myGrowthFund) {
        // A state of 99 or less is not taken for a time. The first fund that passes ends the
        // search, and below level 2 none does.
        if (fund["type"] >= 1 && fund["type"] <= 3 && fund["state"] > 99 && dd.myinfo["level"] >= 2)
            return fund["state"];
    }
    return std::nullopt;
}

bool holdsExpiringItems() {
    // At level 9 this looks for held items whose vanish is 10, so the reminder stands during the
    // last level before that. An item without a config row is skipped.
    const Long vanishing = dd.myinfo["level"] + 1;
    for (const Long held : dd.mytools.numbersOf("tid")) {
        const PropRow* item = dd.cfgProp.find(held);
        if (item && item->vanish == vanishing) return true;
    }
    return false;
}

Decoration spreeDecoration(Long icon) {
    constexpr Decoration kByIcon[]{{"city/kfevent", "kaifuzhanchang", 0.8F},
                                   {"city/Once", "Huodongchongzhi_animation", 0.8F},
                                   {"city/ActiveCharge", "Shouyetehui_animation", 0.8F},
                                   {"city/SurpriseRechargeEx", "zhongqiujie_animation", 0.6F},
                                   {"city/SurpriseRecharge", "Zhuyetehuichongzhi_animation"},
                                   {"city/SurpriseRechargeEx2", "shouyechongzhi_play", 0.8F}};
    // The icon counts from 1, so 1 gives the first row and 6 the last; 0 or 7 gives an empty
    // decoration, and the button is then made without an animation.
    return icon >= 1 && icon <= std::ssize(kByIcon) ? kByIcon[icon - 1] : Decoration{};
}

Skeleton& decorate(Widget& button, const Decoration& decoration) {
    auto& skeleton = button.add<Skeleton>(fmt::format("images/{}", decoration.skeleton));
    // updateChest and refreshEventButtonsOnReturn look for the chest's lid by this name.
    skeleton.setName("decoration");
    skeleton.setPosition(button.size().centre());
    skeleton.setScale(decoration.scale);
    skeleton.loop(decoration.animation);
    return skeleton;
}

// The button, made if need be; null when it is not due.
Widget* keep(const EventButton& button, bool due) {
    // A button that is due and already there is returned untouched, so its decoration is the one
    // that it got when it was made. One that is no longer due is removed, and the next time it is
    // made anew from the template.
    auto& area = hudElement<EventArea>();
    auto& list = area.child<Widget>(button.list);
    auto* shown = list.findChild<Widget>(button.slot);
    if (shown && !due) shown->removeFromParent();
    if (!due) return nullptr;
    if (shown) return shown;
    Widget& made = list.addClone(area.child<Widget>(button.model));
    // Without its own name the copy would not be found by the next refresh, which would then add
    // another.
    made.setName(button.slot);
    if (!button.decoration.skeleton.empty()) decorate(made, button.decoration);
    return &made;
}

void countDown(const EventButton& button, Due end) {
    // keep returns a button only when end holds a value, so reading it here is sound. An end of
    // 5000 at server time 4400 shows 600 seconds.
    if (Widget* shown = keep(button, end.has_value())) shown->setText("time", getLeftTime(*end - getServerTime()));
}

// As countDown, but the refresh that makes the button leaves its countdown hidden.
void countDownFromNextRefresh(const EventButton& button, Due end) {
    // Asked before keep, which makes the button and would turn the answer into true each time.
    const bool existed = hudElement<EventArea>().child<Widget>(button.list).findChild(button.slot) != nullptr;
    Widget* shown = keep(button, end.has_value());
    if (!shown) return;
    shown->show("time", existed);
    if (existed) shown->setText("time", getLeftTime(*end - getServerTime()));
}

// The chest is part of the layout and always stays, so it does not go through keep; just its lid
// is added, on the first call.
void updateChest() {
    auto& chest = hudElement<EventArea>().child<Widget>("buttonlist/login");
    auto* lid = chest.findChild<Skeleton>("decoration");
    if (!lid) lid = &decorate(chest, {"city/loginbtn", kChestIdle});
    const bool packPending = dd.mygifts["onlinepackid"] != 0;
    const Seconds left = dd.mygifts["onlinepack"] - getServerTime();
    // A pending pack due at 500 has 60 seconds left at 440, so the chest stays shut and counts
    // down; at 500 nothing is left and it opens. canReceive opens it whatever the pack's state.
    const bool ready = dd.myDayTask["canReceive"] != 0 || (packPending && left <= 0);
    // Changed only when the look differs, since starting the loop on every refresh would keep
    // throwing the animation back to its first frame.
    if (const auto look = ready ? kChestReady : kChestIdle; lid->animation() != look) lid->loop(look);
    chest.show("time", !ready && packPending);
    // A hidden count-down is not laid out again each second.
    if (!ready && packPending) chest.setText("time", getLeftTime(left));
}

// True while today's reward waits.
bool updateSignIn() {
    const Long day = dd.mygifts["checkDay"];
    // The day must have one or two digits, as there are two pictures for it, and its mark in
    // checkDayInfo must not be set yet.
    const bool due = day > 0 && day < 100 && !to2str(dd.mygifts["checkDayInfo"], int(day));
    Widget* button = keep({"signIn", "Attendance", {"city/Attendance", "meiridenglu_animation"}}, due);
    if (!button) return due;
    // Drawn again on each refresh, from the day that the table holds then.
    button->onTap([] { onAttendance(AttendanceKind::SignIn); });
    button->show("time", false);
    button->show("icon", false);
    // Day 7 is drawn as 0 and 7, day 23 as 2 and 3, each digit 11 to its side of the centre.
    for (const auto& [name, digit, x] : {std::tuple("tens", day / 10, -11.0F), std::tuple("units", day % 10, 11.0F)}) {
        auto* picture = button->findChild<Sprite>(name);
        // The digits are added on the first pass; later ones find them by name and change just
        // their pictures.
        if (!picture) {
            picture = &button->add<Sprite>();
            picture->setName(name);
            picture->setPosition(button->size().centre() + Vec2{x, -8});
        }
        picture->setPicture(fmt::format("images/city/num/{}.png", digit));
    }
    return due;
}

}  // namespace

void refreshEventButtonsOnReturn() {
    // The chest wears its lid from the first refresh on.
    if (hudElement<EventArea>().findChild<Skeleton>("buttonlist/login/decoration")) checkUnionHelp();
}

void checkUnionHelp() {
    updateChest();
    // The towers show no count-down, so only whether the time lies within the period matters here.
    keep({"xmasTower", "fuben", {"city/fuben", "shengdanqiuzhu_play"}, kSecondList},
         between(dd.myinfo["pataBegin"], dd.myinfo["pataEnd"]).has_value());
    // Its copy of the tower template leads to the climb itself, even while the Christmas tower has a button too.
    if (Widget* climb = keep({"tower", "fuben", {"active/towerfight", "shouyemiaozhunjing", 0.5F}, kSecondList},
                             between(dd.myinfo["towerBegin"], dd.myinfo["towerEnd"]).has_value()))
        climb->onTap([] { pop.onShowPopDialog(screen::towerfight); });
    countDown({"leiji", "leiji", {"city/sdchong", "leijichongzhi_play"}, kSecondList}, during(dd.leijiChong));
    countDown({"lianxu", "lianxu", {"city/SurpriseRechargeEx2", "shouyechongzhi_play"}, kSecondList},
              during(dd.lianxuChong));

    countDown(
        {"SurpriseRechargeEx", "SurpriseRechargeEx", {"city/SurpriseRechargeEx", "xinnianshouyechongzhi_animation"}},
        offer("SurpriseRechargeIdEx", "SurpriseRechargeTimeEx"));
    countDown({"RestrictedGift", "RestrictedGift", {"city/RestrictedGift", "shouyechongzhi_animation"}},
              restrictedGift());
    // A spree may wear these offers' animations, but smaller than they are on their own buttons.
    countDown({"ActiveCharge", "ActiveCharge", {"city/ActiveCharge", "Shouyetehui_animation"}},
              offer("ActiveCharge", "ActiveChargeTime"));
    countDown({"Once", "Once", {"city/Once", "Huodongchongzhi_animation"}}, offer("OnceCharge", "OnceChargeTime"));
    const NetTable& spree = dd.EvtSpreeATopup;
    // The spree's table chooses its animation, while the button's name, template and handler stay
    // the same.
    countDown({"kfevent", "kfevent", spreeDecoration(spree["uiico"])}, between(spree["startime"], spree["endtime"]));
    // The fifth row holds this button's own animation, at full size.
    countDown({"SurpriseRecharge", "SurpriseRecharge", spreeDecoration(5)}, surpriseOffer());

    if (Widget* help =
            keep({"help_btn", "help_btn", {"city/uhelp", "lianmengbangzhu_animation"}}, !dd.unionHelpList.empty())) {
        // Set on each refresh, because the list may grow or shrink while the button stays.
        help->child<Badge>("tag").setCount(std::ssize(dd.unionHelpList));
    }
    const bool signInDue = updateSignIn();
    // The sign-in comes first: while its reward waits, the fund is given no deadline and its
    // button is removed. A refresh after the reward is taken makes it again if a fund is on offer.
    countDownFromNextRefresh({"growthFund", "Attendance", {"city/jijin", "Shouyejijin_animation"}},
                             signInDue ? std::nullopt : growthFund());
    keep({"warnning", "warnning", {"city/warnning", "jinbao_animation"}}, !dd.myTower.empty());
    keep({"expireditem", "expireditem", {"city/daojutixing", "DJTX_animation"}}, holdsExpiringItems());
}

}  // namespace qelt
