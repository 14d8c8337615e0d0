/*
 * Runs a wizard for founding an alliance and a join page as one screen on which a single page is
 * shown and enabled at a time. The page buttons call the showUnion_N methods, which look at
 * `state` to save the boxes of the page being left, and then switch pages through showPage. Typed
 * values thus move from the boxes into fields, and the confirm page and the create request read
 * the fields alone. Name and tag checks go to the server and come back in backCheckName, which
 * takes up the way to the confirm page again if `okGo` is set. onShowNoUnion stores the kind of
 * opening that onBefore reads, and onEnd puts the wizard back to its defaults.
 */
#include "game/view/union/no_union_layer.h"

#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/scroll_view.h"
#include "framework/edit_boxes.h"
#include "framework/net_layer.h"
#include "framework/platform.h"
#include "framework/popups.h"
#include "framework/sounds.h"
#include "framework/upward/hud_bars.h"
#include "framework/upward/toasts.h"
#include "game/kit/gold_counter.h"
#include "game/view/union/badge_grid.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/fixed_lists.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/typed_number.h"
#include "state/rules/union_zone.h"

namespace qelt {
namespace {

// Compared with std::string::size(), so it counts bytes: "ABC" fits and "AB" does not.
constexpr std::size_t kTagBytes = 3;
constexpr Id kHeadquarters = 1;
constexpr Code kTaken = 3;

// Positions count from 1 while languageArr counts from 0, so position 1 reads languageArr(0). A
// position below 1 gives an empty name without a lookup.
std::string languageName(Long position) {
    const std::string_view name = position >= 1 ? languageArr(position - 1) : std::string_view{};
    return name.empty() ? std::string() : findLangString(name);
}

// The position in `timeArr` of the zone that the device keeps.
Long zoneToTime() {
    return timeZonePosition(localHour(dd.serverTime.zero), dd.serverTime.zone);
}

}  // namespace

void noUnionLayer::onCreate() {
    onTap("union_1/join", [this] { showJoinView(); });
    onTap("union_1/create", [this] { showUnion_2(); });
    onTap("union_2/prev", [this] { showUnion_1(); });
    onTap("union_2/next", [this] { showUnion_3(); });
    onTap("union_3/prev", [this] { showUnion_2(); });
    onTap("union_3/next", [this] { showUnion_4(); });
    onTap("union_4/prev", [this] { showUnion_3(); });
    onTap("union_4/next", [this] { showUnion_5(); });
    onTap("union_5/found", [this] { createUnion(); });

    // The field goes in by reference, so one method serves both selectors, each with its own
    // count.
    onTap("union_3/lan/prev", [this] { stepSelector(selLan, kLanguageCount, -1); });
    onTap("union_3/lan/next", [this] { stepSelector(selLan, kLanguageCount, 1); });
    onTap("union_3/zone/prev", [this] { stepSelector(selTimeZone, kTimeZoneCount, -1); });
    onTap("union_3/zone/next", [this] { stepSelector(selTimeZone, kTimeZoneCount, 1); });
    child<CheckBox>("union_3/auto").onToggle([this](CheckBox&, bool checked) { auto_join = checked; });
    // A tap on the words flips the field first and then copies it to the box. If setChecked calls
    // onToggle in turn, that stores the same value again and nothing changes.
    onTap("union_3/autoText", [this] {
        auto_join = !auto_join;
        child<CheckBox>("union_3/auto").setChecked(auto_join);
    });
    // Both number boxes share one handler. `isLevel` is captured by value because the loop's pair
    // is gone by the time a box is edited.
    for (const auto& [path, isLevel] : {std::pair{"union_3/lv", true}, std::pair{"union_3/fight", false}}) {
        auto& box = child<EditBox>(path);
        addInput(box);
        box.onEdit([this, isLevel](EditBox& edited, EditEvent event) {
            // Checked only once editing ends. A check at every keystroke would replace a box that
            // is cleared for retyping with "1".
            if (event == EditEvent::Ended || event == EditEvent::Return) numberTyped(edited, isLevel);
        });
    }
    addInput(child<EditBox>("union_4/name"));
    addInput(child<EditBox>("union_4/short"));
    onTap("union_3", [] { platform_clearAllInputText(); });
    onTap("union_4", [] { platform_clearAllInputText(); });
    onTap("union_4/checkName", [this] { checkName(); });
    onTap("union_4/checkShort", [this] { checkShort(); });
    child<CheckBox>("union_3/auto").setChecked(auto_join);
    wireJoinPage();
}

// Only stores the type; the page itself is chosen in onBefore, so this has to run first for the
// type to count in that opening.
void noUnionLayer::onShowNoUnion(NoUnionPage type) {
    updateGold();
    _type = type;
}

void noUnionLayer::updateGold() {
    child<GoldCounter>("gold").refresh();
}

// The listeners are in place before the first page is shown, so an answer to whatever that page
// asks of the server finds its handler.
bool noUnionLayer::onBefore() {
    NetLayer& net = *qz.net;
    whileOpen(net.registerEvent(Qmb_NewAllyApply, [this](const ApplyResult& r) { backNewAllyApply(r); }));
    whileOpen(net.registerEvent(Qmb_AllyCreate, [this](Code code) { backCreateAll(code); }));
    whileOpen(net.registerEvent(Qmb_CheckName, [this](const NameCheck& r) { backCheckName(r); }));
    whileOpen(net.registerEvent(Qmb_GetRecommendAllyList,
                                [this](const UnionRows<RecommendedUnion>& r) { backGetRecommendAllyList(r); }));
    whileOpen(
        net.registerEvent(Qmb_rpc_invitationAction, [this](const InvitationResult& r) { backInvitationAction(r); }));
    whileOpen(
        net.registerEvent(Qmb_GetMyAllyInvites, [this](const UnionRows<UnionInvite>& r) { backGetMyAllyInvites(r); }));
    whileOpen(net.bindProperty("gold", [this] { updateGold(); }));
    whileOpen(net.bindProperty("inviteNum", [this] { showInviteNum(); }));
    // Any type but Join opens on the intro, the default Start included.
    if (_type == NoUnionPage::Join) {
        showJoinView();
    } else {
        showUnion_1();
    }
    return true;
}

// The input boxes are made once, in `onCreate`. The hook is kept for what its end does: the popup manager then tells
// the tutorial that this screen is the one open, so that a step that led here is drawn or given up.
void noUnionLayer::onStart() {}

void noUnionLayer::onEnd() {
    platform_clearAllInputText();
    resetWizard();
    cleanJoin();
    // Emptying the grid goes together with `union2_init` being reset in resetWizard. If the flag
    // stayed true, the next showUnion_2 would only mark a badge in an empty grid instead of
    // filling it.
    child<Widget>("union_2/marks/grid").removeAllChildren();
    // The bar's buttons are let go only when no other screen takes this one's place. The scene may
    // have no bars, hence the null test.
    if (!isBeingReplaced()) {
        if (HudBars* shown = sceneHudBars()) shown->unSelectBtns();
    }
}

// The name and tag are asked about again at the next opening; the boxes and the auto-join choice stay.
void noUnionLayer::resetWizard() {
    selMark = 1;
    union2_init = false;
    selLan = 1;
    // Only a placeholder: with `union3_init` false, the next showUnion_3 puts the device's zone
    // here.
    selTimeZone = 1;
    selRule = 1;
    need_fight = 0;
    need_lv = 1;
    union3_init = false;
    inputName.clear();
    inputShort.clear();
    inputNameOK.reset();
    inputShortOK.reset();
    // With this false, an answer that comes later can't by itself lead on to the confirm page.
    okGo = false;
}

// Goes one page back, except that Confirm returns straight to the intro. The fields keep their
// values on the way, since they are reset only in onEnd, so walking forward again finds the same
// choices. Only the intro always returns false, after closing the popups.
bool noUnionLayer::onReturn() {
    switch (state) {
        case Page::Intro: closeAllPop(); return false;
        case Page::Badge: showUnion_1(); return true;
        case Page::Settings: showUnion_2(); return true;
        case Page::Name: showUnion_3(); return true;
        case Page::Confirm: showUnion_1(); return true;
        case Page::Join: return onReturnJoin();
    }
    return false;
}

void noUnionLayer::returnBack() {
    closeAllPop();
    pop.onClosePopDialog(screen::noUnion);
}

// The edit boxes are disabled one by one besides their pages. showPage enables only the page, so
// showUnion_3 and showUnion_4 must enable their own boxes after calling it.
void noUnionLayer::disAll() {
    for (const char* page : {"union_1", "union_2", "union_3", "union_4", "union_5", "union_join"}) {
        show(page, false);
        child<Widget>(page).setEnabled(false);
    }
    for (const char* box : {"union_3/lv", "union_3/fight", "union_4/name", "union_4/short"}) {
        child<EditBox>(box).setEnabled(false);
    }
}

// Page values start at 1, so Join, which is 6, reads kPages[5]; the array must keep the enum's
// order. `state` changes here, so a caller that needs to know the page being left has to test it
// before this call.
void noUnionLayer::showPage(Page page) {
    static constexpr const char* kPages[]{"union_1", "union_2", "union_3", "union_4", "union_5", "union_join"};
    disAll();
    const char* name = kPages[int(page) - 1];
    show(name, true);
    child<Widget>(name).setEnabled(true);
    state = page;
}

void noUnionLayer::showUnion_1() {
    if (state == Page::Join) closeAllPop();
    showPage(Page::Intro);
}

void noUnionLayer::showUnion_2() {
    if (state == Page::Settings) saveUnion3();
    showPage(Page::Badge);
    // The grid is filled on the first visit of an opening. Later visits only mark the chosen badge
    // again.
    if (!union2_init) {
        initUnion2();
    } else {
        selectOneMark();
    }
    child<ScrollView>("union_2/marks").scrollToTop(0.01F);
}

void noUnionLayer::initUnion2() {
    union2_init = true;
    auto& grid = child<Widget>("union_2/marks/grid");
    grid.removeAllChildren();
    // A tap changes `selMark` and then redraws the mark from it, so the grid and the value sent to
    // the server agree.
    fillBadgeGrid(grid, child<Widget>("cell"), [this](int mark) {
        selMark = mark;
        selectOneMark();
    });
    selectOneMark();
}

void noUnionLayer::selectOneMark() {
    markChosenBadge(child<Widget>("union_2/marks/grid"), selMark);
}

void noUnionLayer::showUnion_3() {
    if (state == Page::Name) saveUnion4();
    showPage(Page::Settings);
    // The device's zone is put in once per opening, before initUnion3 writes the labels. On later
    // visits the flag keeps the zone that the player has stepped to.
    if (!union3_init) {
        selTimeZone = zoneToTime();
        initUnion3();
    }
    child<EditBox>("union_3/lv").setEnabled(true);
    child<EditBox>("union_3/fight").setEnabled(true);
}

void noUnionLayer::initUnion3() {
    union3_init = true;
    showSettings();
    child<CheckBox>("union_3/auto").setChecked(auto_join);
}

void noUnionLayer::showSettings() {
    setText("union_3/lan/label", languageName(selLan));
    setText("union_3/zone/label", timeArr(selTimeZone));
}

// Steps a position that counts from 1 and wraps at both ends: with a count of 5, a step back from
// 1 gives 0 and becomes 5, and a step on from 5 gives 6 and becomes 1. Both labels are rewritten,
// as the method doesn't know which field it was given.
void noUnionLayer::stepSelector(Long& position, int count, int step) {
    position += step;
    if (position < 1) position = count;
    if (position > count) position = 1;
    showSettings();
}

// Text that is no number, or a number of 0 or less, is replaced by "1" with a tip. A level above
// the headquarters' highest is cut down without one: with a highest level of 30, a typed 45
// becomes 30. The power has no such ceiling.
void noUnionLayer::numberTyped(EditBox& box, bool isLevel) {
    const std::optional<Long> typed = typedHeldNumber(box.text());
    if (!typed) {
        tip("输入必须是数字");
        return box.setText("1");
    }
    if (*typed <= 0) {
        tip("输入的数值必须大于0");
        return box.setText("1");
    }
    if (isLevel) {
        const Long highest = dd.cfgBuilding[kHeadquarters].maxlevel;
        if (*typed > highest) box.setText(std::to_string(highest));
    }
}

// A power beyond a long's range is held at the largest one.
void noUnionLayer::saveUnion3() {
    // A box that can't be read as a number falls back to the field's own default, 0 for the power
    // and 1 for the level.
    need_fight = typedHeldNumber(child<EditBox>("union_3/fight").text()).value_or(0);
    need_lv = typedHeldNumber(child<EditBox>("union_3/lv").text()).value_or(1);
    auto_join = child<CheckBox>("union_3/auto").isChecked();
}

void noUnionLayer::showUnion_4() {
    if (state == Page::Settings) saveUnion3();
    showPage(Page::Name);
    child<EditBox>("union_4/name").setEnabled(true);
    child<EditBox>("union_4/short").setEnabled(true);
}

// The old text is compared before it is overwritten. A changed name or tag loses its verdict and
// will be asked about again, while an unchanged one keeps it: "ABC" edited to "ABD" resets
// `inputShortOK` but leaves `inputNameOK` alone.
void noUnionLayer::saveUnion4() {
    const std::string name = child<EditBox>("union_4/name").text();
    const std::string tag = child<EditBox>("union_4/short").text();
    if (name != inputName) inputNameOK.reset();
    if (tag != inputShort) inputShortOK.reset();
    inputName = name;
    inputShort = tag;
}

// On Android the phone's own input may still hold what was typed.
void noUnionLayer::checkName() {
    const std::string name = takeTypedText(child<EditBox>("union_4/name"));
    if (name != inputName) inputNameOK.reset();
    inputName = name;
    qz.net->rpc(checkNameRequest(UnionNameKind::Name, inputName), Mask::Clear);
    // The player asked for the check alone, so the answer is told in a tip and doesn't move the
    // wizard on.
    okGo = false;
}

void noUnionLayer::checkShort() {
    const std::string tag = takeTypedText(child<EditBox>("union_4/short"));
    if (tag != inputShort) inputShortOK.reset();
    inputShort = tag;
    // A tag of another length is never sent; the player is told at once.
    if (inputShort.size() != kTagBytes) return tip("联盟简称必须是3个字符");
    qz.net->rpc(checkNameRequest(UnionNameKind::Tag, inputShort), Mask::Clear);
    okGo = false;
}

// The gate to the confirm page: each of the name and the tag is asked about once it has changed.
void noUnionLayer::showUnion_5() {
    if (state == Page::Name) saveUnion4();
    if (inputName.empty() || inputShort.empty()) return tip("必须填写联盟名和联盟简称");
    if (!inputNameOK) {
        qz.net->rpc(checkNameRequest(UnionNameKind::Name, inputName), Mask::Clear);
        okGo = true;
        return;
    }
    // A refused name stops here without another request. Editing it resets the verdict and opens
    // the way again.
    if (!*inputNameOK) return;
    if (!inputShortOK) {
        if (inputShort.size() != kTagBytes) return tip("联盟简称必须是3个字符");
        qz.net->rpc(checkNameRequest(UnionNameKind::Tag, inputShort), Mask::Clear);
        okGo = true;
        return;
    }
    if (!*inputShortOK) return;
    showPage(Page::Confirm);
    initUnion5();
}

// Read against `okGo` as it stands when the answer comes, which may be late.
void noUnionLayer::backCheckName(const NameCheck& result) {
    const bool name = result.kind == UnionNameKind::Name;
    (name ? inputNameOK : inputShortOK) = result.code.ok();
    // The wizard is waiting to go on, so a good answer re-enters showUnion_5 without a tip and
    // only a failure is told.
    if (okGo) {
        if (result.code.ok()) return showUnion_5();
        return tipCode(result.code);
    }
    // Reached for an answer to the check buttons, where the good result is told as well. A taken
    // name has words of its own, and other codes get the general text.
    if (result.code.ok()) return tip(name ? "此联盟名可以使用" : "此联盟简称可以使用", TipStyle::Good);
    if (result.code == kTaken) return tip(name ? "此联盟名称已被使用" : "此联盟简称已被使用");
    tipCode(result.code);
}

// Reads the fields and never the boxes, so the pages' inputs must have been saved by now. A tag
// "ABC" is shown as "[ABC]".
void noUnionLayer::initUnion5() {
    setText("union_5/short", "[" + inputShort + "]");
    setText("union_5/name", inputName);
    setPicture("union_5/mark", getUnionIcon(selMark));
    setText("union_5/lan", labelValue(langString("语言"), languageName(selLan), Colon::Narrow));
    setText("union_5/zone", labelValue(langString("时区"), timeArr(selTimeZone), Colon::Narrow));
    setText("union_5/fight", std::to_string(need_fight));
    setText("union_5/lv", std::to_string(need_lv));
}

void noUnionLayer::createUnion() {
    if (inputName.empty() || inputShort.empty()) return tip("必须填写联盟名和联盟简称");
    if (inputShort.size() != kTagBytes) return tip("联盟简称必须是3个字符");
    const Recruitment settings{
        .ifAuto = auto_join, .lv = need_lv, .fight = need_fight, .lan = selLan, .rule = selRule, .time = selTimeZone};
    qz.net->rpc(allyCreateRequest(inputName, inputShort, selMark, settings), Mask::Clear);
}

void noUnionLayer::backCreateAll(Code code) {
    // A refusal leaves the confirm page open with its values, so the player can go back and change
    // them.
    if (!code.ok()) return tipText(labelValue(langString("联盟创建失败"), errorCode(code), Colon::Narrow));
    tip("联盟创建成功", TipStyle::Good);
    // This dialog is closed before the alliance home is opened in its place.
    returnBack();
    pop.onShowPopDialog(screen::union_, UnionTab::Home);
}

}  // namespace qelt
