/*
 * Runs the alliance management screen: a list of rows, of which some open a page in the list's
 * place and others a panel over it. `_index` says which page stands there, and `showIndexPanel`
 * shows or hides the page it names, so the old page must be hidden before `_index` changes.
 * `onBefore` asks for the data that the player's rank allows, and answers may come before
 * `onStart`, which then leaves the panels they filled alone. Applications are held in `applyList`,
 * and `applyKey` remembers which of them was answered until the reply removes it.
 */
#include "game/view/union/union_option_layer.h"

#include "engine/scene/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/scroll_view.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/upward/dialogs.h"
#include "framework/upward/toasts.h"
#include "game/kit/gold_counter.h"
#include "game/kit/row_table.h"
#include "state/dd.h"
#include "state/fixed_lists.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/qz.h"
#include "state/rules/alliance_ranks.h"

namespace qelt {
namespace {

// Seconds between the first question about leaving and the second.
constexpr float kSecondQuestion = 0.8F;
constexpr float kToMembers = 0.1F;

Long myRank() {
    return dd.myUnion["unionofficial"];
}

void rankTooLow() {
    tip("您的联盟权限不足");
}

}  // namespace

void unionOptionLayer::onCreate() {
    _dismiss.attach(
        child<Widget>("dismiss"),
        {.rise = InnerPanel::Rise::None, .shade = &child<Widget>("mask"), .close = &child<Widget>("dismiss/close")});
    // Going back runs `onCloseApply` rather than a plain hide, so the rows are dropped as well.
    _apply.attach(
        child<Widget>("apply"),
        {.rise = InnerPanel::Rise::None, .onBack = [this] { onCloseApply(); }, .close = &child<Widget>("apply/close")});
    _mark.attach(child<Widget>("mark"), {.rise = InnerPanel::Rise::None, .close = &child<Widget>("mark/close")});
    onTap("list/row1", [this] { showLeave(); });
    onTap("list/row2", [this] { showHistory(); });
    onTap("list/row3", [this] { switchTo(3, kCaptainRank); });
    onTap("list/row4", [this] { switchTo(4, kLeaderRank); });
    onTap("list/row5", [this] { showDismiss(); });
    onTap("list/row6", [this] { showApplyInfo(); });
    onTap("list/row7", [this] { changeUnionMark(); });
    onTap("dismiss/sure", [this] { onSureDismiss(); });
    // The table reads `applyList` through these two functions, so a change to the list shows only
    // after a refresh.
    child<RowTable>("apply/entries")
        .setRows({.count = [this] { return int(applyList.size()); },
                  .fill = [this](Widget& entry, int index) { fillApplication(entry, std::size_t(index)); }});

    onTap("zm/save", [this] { saveZm(); });
    onTap("zm/lan/prev", [this] { stepSelector(_zm.lan, kLanguageCount, -1); });
    onTap("zm/lan/next", [this] { stepSelector(_zm.lan, kLanguageCount, 1); });
    onTap("zm/rule/prev", [this] { stepSelector(_zm.rule, kAllianceRuleCount, -1); });
    onTap("zm/rule/next", [this] { stepSelector(_zm.rule, kAllianceRuleCount, 1); });
    onTap("zm/zone/prev", [this] { stepSelector(_zm.time, kTimeZoneCount, -1); });
    onTap("zm/zone/next", [this] { stepSelector(_zm.time, kTimeZoneCount, 1); });
    child<CheckBox>("zm/auto").onToggle([this](CheckBox&, bool checked) { _zm.ifAuto = checked; });
    // The words beside the check box work like the box itself: the setting is flipped first and
    // the box is then made to match it.
    onTap("zm/autoText", [this] {
        _zm.ifAuto = !_zm.ifAuto;
        child<CheckBox>("zm/auto").setChecked(_zm.ifAuto);
    });
    for (const auto& [path, isLevel] : {std::pair{"zm/lv", true}, std::pair{"zm/fight", false}}) {
        child<EditBox>(path).onEdit([this, isLevel](EditBox& box, EditEvent event) {
            // The number is read when typing ends, not at each key, so a half-typed one is not
            // refused.
            if (event == EditEvent::Ended || event == EditEvent::Return) {
                numberTyped(box, isLevel ? _zm.lv : _zm.fight, isLevel);
            }
        });
    }

    onTap("rename/checkName", [this] { checkUnionName(); });
    onTap("rename/checkShort", [this] { checkUnionShort(); });
    onTap("rename/save", [this] { changeUnionName(); });
    // The price on the button is the same `changeGold` that `changeUnionName` compares with the
    // player's gold.
    setText("rename/save/count", getFormatMoney(changeGold));
    onTap("mark/save", [this] { saveMark(); });
}

void unionOptionLayer::onShowUnionOption() {
    // Hides whichever page the last opening left, so it must come before `_index` goes back to 0;
    // the other way round that page would stay visible beside the list.
    closeIndex();
    _index = 0;
    showIndex();
    showRows();
    NetLayer& net = *qz.net;
    whileOpen(
        net.registerEvent(Qmb_union_EditAllyCondition, [this](const ConditionResult& r) { backEditAllyCondition(r); }));
    whileOpen(
        net.registerEvent(Qmb_union_ApplicationAction, [this](const Applications& r) { backApplicationAction(r); }));
    whileOpen(net.registerEvent(Qmb_CheckName, [this](const NameCheck& r) { backCheckName(r); }));
    whileOpen(net.registerEvent(Qmb_AllyNameAction, [this](const RenameResult& r) { backAllyNameAction(r); }));
    whileOpen(net.registerEvent(Qmb_union_EditAllyTotem, [this](Code code) { backEditAllyTotem(code); }));
    show("mask", false);
    child<GoldCounter>("gold").refresh();
    // Cleared at each opening, so an answer from an earlier one does not keep `onStart` from
    // resetting the panels.
    _conditionsAnswered = false;
    _renameAnswered = false;
}

// Rows 1 and 2 are not touched here, as leaving and the history need no rank. Rows 3 and 6 need
// the captain's rank, rows 4, 5 and 7 the leader's.
void unionOptionLayer::showRows() {
    const Long rank = myRank();
    for (const char* row : {"row3", "row6"}) show(fmt::format("list/{}", row), rank >= kCaptainRank);
    for (const char* row : {"row4", "row5", "row7"}) show(fmt::format("list/{}", row), rank >= kLeaderRank);
}

// Asks only for what the rank may change: below captain nothing is sent, and the name data is for
// the leader.
bool unionOptionLayer::onBefore() {
    if (myRank() >= kCaptainRank) getZmData();
    if (myRank() >= kLeaderRank) getChangeData();
    return true;
}

// An answer that came during the show effect has already filled its panel.
void unionOptionLayer::onStart() {
    whileOpen(qz.net->bindProperty("gold", [this](const FieldChange&) { child<GoldCounter>("gold").refresh(); }));
    if (!_conditionsAnswered) resetConditions();
    if (!_renameAnswered) resetRename();
    child<EditBox>("zm/lv").setEnabled(false);
    child<EditBox>("zm/fight").setEnabled(false);
    child<EditBox>("rename/name").setEnabled(false);
    child<EditBox>("rename/short").setEnabled(false);
    if (_index != 0) showIndex();  // a panel tapped open during the show effect keeps its boxes
    // `changeCD` is counted in seconds and `updateCD` takes one off per call, so the interval has
    // to stay at 1.
    every(1, [this] { updateCD(); });
}

void unionOptionLayer::onEnd() {
    child<RowTable>("apply/entries").dropRows();
    applyList.clear();
    applyKey = 0;
    stopAllActions();
}

void unionOptionLayer::closeIndex() {
    showIndexPanel(false);
}

void unionOptionLayer::showIndex() {
    showIndexPanel(true);
}

// The page of `_index`, with its edit boxes taking input only while it shows.
void unionOptionLayer::showIndexPanel(bool shown) {
    const auto withBoxes = [&](const char* panel, const char* first, const char* second) {
        show(panel, shown);
        child<EditBox>(first).setEnabled(shown);
        child<EditBox>(second).setEnabled(shown);
    };
    // Only 3 and 4 have a page of their own; 0 falls to the default, which is the list.
    switch (_index) {
        case 3: withBoxes("zm", "zm/lv", "zm/fight"); break;
        case 4: withBoxes("rename", "rename/name", "rename/short"); break;
        default: show("list", shown); break;
    }
}

// The rank is tested again at the tap, since the rows were shown by the rank held at opening. The
// order then matters: `closeIndex` hides by the old `_index`, `showIndex` shows by the new one.
void unionOptionLayer::switchTo(int index, Long rankNeeded) {
    if (myRank() < rankNeeded) return rankTooLow();
    closeIndex();
    _index = index;
    showIndex();
}

bool unionOptionLayer::onReturn() {
    if (_dismiss.isShown()) closeDismiss();  // and the press goes on
    if (onCloseApply()) return true;
    // The calls stop at the first that closed something, so one press closes one panel. A page
    // that stood in place of the list gives way to it; the badge panel lies over the list, so with
    // `_index` at 0 nothing more is needed.
    if (onCloseZM() || onCloseChange() || onCloseChangeMark()) {
        if (_index != 0) {
            _index = 0;
            showIndex();
        }
        return true;
    }
    // With nothing left to close, the alliance home is told that no management page is open, and
    // the press goes on.
    if (auto* home = pop.getShowing<UnionView>(screen::union_)) home->setManagerIndex(UnionManager::None);
    return false;
}

// A leader is refused and taken to the members page, where an heir can be chosen. Anyone else is
// asked twice, and the request goes out only after the second yes.
void unionOptionLayer::showLeave() {
    if (myRank() >= kLeaderRank) {
        tip("盟主必须先定择继承人才能离开联盟");
        if (Screen* homeScreen = pop.getDialog(screen::union_)) {
            const auto toMembers = [] {
                // The home view is looked up again when the delay ends, as it may have closed
                // meanwhile.
                if (auto* home = pop.getDialog<UnionView>(screen::union_)) home->selectMember();
            };
            performWithDelay(*homeScreen, toMembers, kToMembers);
        }
        return;
    }
    const std::string name = dd.myUnion.text("unionname");
    dialogs().onShowSure(
        *this, {.title = langString("警告"), .text = langString("您确认要\n离开联盟吗?"), .onConfirm = [this, name] {
                    // The wait runs as an action of this screen, so closing the screen within the
                    // 0.8 seconds stops it and the second question does not come.
                    run(act::sequence(
                        act::delay(kSecondQuestion), act::call([this, name] {
                            dialogs().onShowSure(
                                *this, {.title = langString("警告"),
                                        .text = langString("我们需要您谨慎抉择，真的要离开`{0}`吗?", playerText(name)),
                                        .onConfirm = [] { qz.net->rpc(allyQuitRequest(), Mask::Clear); }});
                        })));
                }});
}

void unionOptionLayer::showHistory() {
    pop.onShowPopDialog(screen::unionHistory);
}

void unionOptionLayer::showDismiss() {
    _dismiss.show();
}

void unionOptionLayer::closeDismiss() {
    _dismiss.hide();
}

void unionOptionLayer::onSureDismiss() {
    dialogs().onShowSure(
        *this, {.title = langString("警告"),
                .text = langString("我们需要您谨慎抉择，真的要解散`{0}`吗?", playerText(dd.myUnion.text("unionname"))),
                .onConfirm = [] { qz.net->rpc(allyDismissRequest(), Mask::Clear); }});
}

void unionOptionLayer::showApplyInfo() {
    if (myRank() < kCaptainRank) return rankTooLow();
    qz.net->rpc(applicationRequest(UnionAnswer::List), Mask::Clear);
    // Rows from an earlier look are dropped at once; the table fills again when the answer reaches
    // `initApplyList`.
    child<RowTable>("apply/entries").dropRows();
    _apply.show();
}

void unionOptionLayer::backApplicationAction(const Applications& result) {
    if (!result.code.ok()) return tipCode(result.code);
    switch (result.action) {
        case UnionAnswer::List:
            allApplyNum = result.total;
            if (allApplyNum <= 0) return tip("当前没有申请信息");
            applyList = result.rows;
            initApplyList();
            break;
        case UnionAnswer::Accept:
        case UnionAnswer::Refuse:
            // The row removed is the one `answerApplication` noted: with A, B, C and an `applyKey`
            // of 1, A and C remain. The check guards against a list that has become shorter since.
            if (applyKey < applyList.size()) applyList.erase(applyList.begin() + std::ptrdiff_t(applyKey));
            // The rows must be filled again after the removal, because their buttons hold
            // positions: C has moved from 2 to 1.
            initApplyList();
            if (result.action == UnionAnswer::Accept) {
                tip("已同意该玩家入盟", TipStyle::Good);
            } else {
                tip("已拒绝该玩家入盟");
            }
            break;
    }
}

void unionOptionLayer::initApplyList() {
    auto& entries = child<RowTable>("apply/entries");
    entries.refresh();
    entries.scrollToTop();
    if (applyList.empty()) tip("当前没有申请和邀请信息");
}

void unionOptionLayer::fillApplication(Widget& entry, std::size_t index) {
    const auto& applicant = applyList[index];
    entry.setPicture("face", getPlayerIcon(applicant.face));
    entry.setText("name", nameLevel(applicant.name, applicant.lv));
    entry.setText("power", getFormatMoney(applicant.fight));
    entry.setText("status", langString("申请中") + "…");
    // The buttons keep the row's position, not the applicant, and `answerApplication` looks up the
    // uid when tapped.
    entry.child<Widget>("agree").onTap([this, index] { answerApplication(index, UnionAnswer::Accept); });
    entry.child<Widget>("refuse").onTap([this, index] { answerApplication(index, UnionAnswer::Refuse); });
}

void unionOptionLayer::answerApplication(std::size_t index, UnionAnswer answer) {
    if (myRank() < kCaptainRank) return rankTooLow();
    // A tap from a row whose position is past the end of the list does nothing.
    if (index >= applyList.size()) return;
    qz.net->rpc(applicationRequest(answer, applyList[index].uid), Mask::Clear);
    applyKey = index;
}

// Tells whether the panel was open, which lets `onReturn` know if the press has been used up.
bool unionOptionLayer::onCloseApply() {
    if (!_apply.isShown()) return false;
    _apply.hide();
    child<RowTable>("apply/entries").dropRows();
    return true;
}

}  // namespace qelt
