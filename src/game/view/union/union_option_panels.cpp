// The management screen's panels for the recruitment conditions, the name and tag, and the badge.
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "framework/edit_boxes.h"
#include "framework/net_layer.h"
#include "framework/popups.h"
#include "framework/screens/alliance.h"
#include "framework/screens/store.h"
#include "framework/sounds.h"
#include "framework/upward/toasts.h"
#include "game/view/union/badge_grid.h"
#include "game/view/union/union_option_layer.h"
#include "state/config/city_rows.h"
#include "state/dd.h"
#include "state/fixed_lists.h"
#include "state/formats.h"
#include "state/icons.h"
#include "state/lang.h"
#include "state/player.h"
#include "state/qz.h"
#include "state/rules/alliance_ranks.h"
#include "state/rules/typed_number.h"

namespace qelt {
namespace {

// `size()` counts bytes: "ABC" has 3 and passes, "AB" has 2 and is refused.
constexpr std::size_t kTagBytes = 3;
constexpr Id kHeadquarters = 1;

Long myRank() {
    return dd.myUnion["unionofficial"];
}

// Positions count from 1 and the language list from 0, so position 1 reads entry 0. A position
// below 1, or one with no name, gives an empty label.
std::string languageName(Long position) {
    const std::string_view name = position >= 1 ? languageArr(position - 1) : std::string_view{};
    return name.empty() ? std::string() : findLangString(name);
}

}  // namespace

// Recruitment conditions.

void unionOptionLayer::getZmData() {
    qz.net->rpc(allyConditionRequest(ConditionAction::Read), Mask::Clear);
}

// Stands in until the conditions are answered: the selectors take the values in the alliance's
// stored data. `backEditAllyCondition` overwrites all of it.
void unionOptionLayer::resetConditions() {
    setText("zm/fight", "0");
    setText("zm/lv", "1");
    _zm.lan = dd.myUnion["lan"];
    _zm.rule = dd.myUnion["rule"];
    _zm.time = dd.myUnion["time"];
    showConditions();
}

void unionOptionLayer::showConditions() {
    setText("zm/lan/label", languageName(_zm.lan));
    setText("zm/rule/label", findLangString(ruleArr(_zm.rule)));  // the list holds source texts
    setText("zm/zone/label", timeArr(_zm.time));
}

// Steps round a ring from 1 to `count`: with a count of 5, forward from 5 gives 6 and so 1, back
// from 1 gives 0 and so 5. `position` is a field of `_zm`, so the choice is kept at once, but it
// is sent only by `saveZm`.
void unionOptionLayer::stepSelector(Long& position, int count, int step) {
    position += step;
    if (position < 1) position = count;
    if (position > count) position = 1;
    showConditions();
}

// `stored` is the last accepted number; text that is no whole number, or a negative one, is
// replaced in the box by it, so box and setting agree again.
void unionOptionLayer::numberTyped(EditBox& box, Long& stored, bool isLevel) {
    const std::optional<Long> typed = typedWholeNumber(box.text());
    if (!typed) {
        tip("输入必须是数字");
        return box.setText(std::to_string(stored));
    }
    if (*typed < 0) {
        tip("输入的数值必须大于0");
        return box.setText(std::to_string(stored));
    }
    Long value = *typed;
    if (isLevel) {
        const Long highest = dd.cfgBuilding[kHeadquarters].maxlevel;
        // A level above the highest one of this building is lowered to it, in the box too: with a
        // highest of 30, a typed 99 becomes 30. The other number has no upper limit here.
        if (value > highest) {
            value = highest;
            box.setText(std::to_string(highest));
        }
    }
    stored = value;
}

void unionOptionLayer::saveZm() {
    if (myRank() < kCaptainRank) return tip("您的联盟权限不足");
    qz.net->rpc(allyConditionRequest(ConditionAction::Save, _zm), Mask::Clear);
}

// Serves both the saving and the reading of the conditions. A good save goes back to the list; a
// read replaces all of `_zm` and refills the page. On a failure the page stays open with what was
// set.
void unionOptionLayer::backEditAllyCondition(const ConditionResult& result) {
    if (!result.code.ok()) return;
    if (result.action == ConditionAction::Save) {
        onCloseZM();
        _index = 0;
        showIndex();
        return tip("招募设置已保存", TipStyle::Good);
    }
    // Keeps `onStart` from resetting the page if this answer came before it.
    _conditionsAnswered = true;
    _zm = result.settings;
    showConditions();
    child<CheckBox>("zm/auto").setChecked(_zm.ifAuto);
    setText("zm/fight", std::to_string(_zm.fight));
    setText("zm/lv", std::to_string(_zm.lv));
}

// Returns whether the page was showing. It leaves `_index` alone, so the caller must set it to 0
// and show the list.
bool unionOptionLayer::onCloseZM() {
    if (!child("zm").isVisible()) return false;
    show("zm", false);
    child<EditBox>("zm/lv").setEnabled(false);
    child<EditBox>("zm/fight").setEnabled(false);
    return true;
}

// Rename and tag.

void unionOptionLayer::getChangeData() {
    qz.net->rpc(allyNameRequest(RenameAction::Query), Mask::Clear);
}

void unionOptionLayer::resetRename() {
    setText("rename/name", "");
    setText("rename/short", "");
    // Saving stays barred until the answer to `getChangeData` tells how long the wait is.
    child<Widget>("rename/save").setActive(false);
}

// On Android the phone's own input may still hold what was typed.
void unionOptionLayer::checkUnionName() {
    qz.net->rpc(checkNameRequest(UnionNameKind::Name, takeTypedText(child<EditBox>("rename/name"))), Mask::Clear);
}

void unionOptionLayer::checkUnionShort() {
    const std::string tag = takeTypedText(child<EditBox>("rename/short"));
    if (tag.size() != kTagBytes) return tip("联盟简称必须是3个字符");
    qz.net->rpc(checkNameRequest(UnionNameKind::Tag, tag), Mask::Clear);
}

// The tests run from the waiting time through the typed texts to the gold, and the request goes
// out only when all pass. Gold equal to the price is enough: with a price of 1000, 999 leads to
// the top-up offer and 1000 does not.
void unionOptionLayer::changeUnionName() {
    if (changeCD > 0) return tip("联盟改名正在冷却中");
    const std::string name = child<EditBox>("rename/name").text();
    const std::string tag = child<EditBox>("rename/short").text();
    if (name.empty() || tag.empty()) return tip("必须填写联盟名和联盟简称");
    if (tag.size() != kTagBytes) return tip("联盟简称必须是3个字符");
    if (dd.gold() < changeGold) {
        offerTopUp();
        return;
    }
    qz.net->rpc(allyNameRequest(RenameAction::Rename, name, tag), Mask::Clear);
}

void unionOptionLayer::backCheckName(const NameCheck& result) {
    const bool name = result.kind == UnionNameKind::Name;
    if (result.code.ok()) return tip(name ? "此联盟名可以使用" : "此联盟简称可以使用", TipStyle::Good);
    // Code 3 is told apart because it means the name or tag is taken; other failures get the
    // general message for their code.
    if (result.code == Code(3)) return tip(name ? "此联盟名称已被使用" : "此联盟简称已被使用");
    tipCode(result.code);
}

void unionOptionLayer::backAllyNameAction(const RenameResult& result) {
    if (result.code == Code(3)) return tip("此联盟名称已被使用");
    if (!result.code.ok()) return tipCode(result.code);
    if (result.action == RenameAction::Rename) {
        tip("联盟名称修改成功", TipStyle::Good);
        toasts().showGiftNotice({GiftKind::Gold, 0, result.goldSpent}, {360, float(qz.height) / 2}, GiftSign::Loss);
        if (auto* home = pop.getDialog<UnionView>(screen::union_)) home->updateInfo(false);
    }
    // Reached by the first query and by a rename alike, as both answers carry the time of the next
    // allowed change.
    _renameAnswered = true;
    // Turns that time into seconds left: a next change at 5300 with the clock at 5000 gives 300. A
    // time already past gives a negative number, which counts as no wait.
    changeCD = result.nextAllowed - getServerTime();
    checkChangeNameData();
}

void unionOptionLayer::checkChangeNameData() {
    child<Widget>("rename/save").setActive(changeCD <= 0);
}

// Called once a second from `onStart`. It takes one off before showing, so 2 shows as one second
// left, and it stops at 0.
void unionOptionLayer::updateCD() {
    if (changeCD <= 0) return setText("rename/cd", "00:00:00");
    --changeCD;
    setText("rename/cd", getTimeStr2(changeCD));
}

// Unlike the conditions page, closing this one also erases what was typed.
bool unionOptionLayer::onCloseChange() {
    if (!child("rename").isVisible()) return false;
    show("rename", false);
    for (const char* box : {"rename/name", "rename/short"}) {
        child<EditBox>(box).setText("");
        child<EditBox>(box).setEnabled(false);
    }
    return true;
}

// The badge.

void unionOptionLayer::changeUnionMark() {
    if (myRank() < kLeaderRank) return tip("您的联盟权限不足");
    // The grid must be filled before `selectOneMark` can mark a badge in it.
    initMark();
    _mark.show();
    selectOneMark();
}

// Once in the screen's life: the badge chosen then stays chosen until a save or another tap.
void unionOptionLayer::initMark() {
    if (mark_init) return;
    mark_init = true;
    selMark = dd.myUnion["totem"];
    // A tap only moves the mark and sets `selMark`; the alliance's badge changes when `saveMark`
    // sends it.
    fillBadgeGrid(child<Widget>("mark/marks/grid"), child<Widget>("cell"), [this](int mark) {
        selMark = mark;
        selectOneMark();
    });
}

void unionOptionLayer::selectOneMark() {
    markChosenBadge(child<Widget>("mark/marks/grid"), selMark);
}

void unionOptionLayer::saveMark() {
    if (myRank() < kLeaderRank) return tip("您的联盟权限不足");
    qz.net->rpc(allyTotemRequest(selMark), Mask::Clear);
}

void unionOptionLayer::backEditAllyTotem(Code code) {
    if (!code.ok()) return tipCode(code);
    tip("联盟徽章修改成功", TipStyle::Good);
    // The panel stays open after a good save, while the alliance home, if there is one, is made to
    // update its info.
    if (auto* home = pop.getDialog<UnionView>(screen::union_)) home->updateInfo(false);
}

bool unionOptionLayer::onCloseChangeMark() {
    return _mark.closeOnBack();
}

}  // namespace qelt
