// The alliance's management: leaving, the event log, and by rank the recruitment conditions, applications, name and
// tag, badge and dismissal.
#pragma once

#include <vector>

#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "message/union/membership.h"

namespace qelt {

class EditBox;

class unionOptionLayer : public Screen {
public:
    void onShowUnionOption();
    bool onReturn() override;

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    // The screen.
    void showRows();
    void closeIndex();
    void showIndex();
    void showIndexPanel(bool shown);
    void switchTo(int index, Long rankNeeded);
    void showLeave();
    void showHistory();
    void showDismiss();
    void closeDismiss();
    void onSureDismiss();

    // Applications.
    void showApplyInfo();
    void backApplicationAction(const Applications& result);
    void initApplyList();
    void fillApplication(Widget& entry, std::size_t index);
    void answerApplication(std::size_t index, UnionAnswer answer);
    bool onCloseApply();

    // Recruitment conditions.
    void getZmData();
    void resetConditions();
    void showConditions();
    void stepSelector(Long& position, int count, int step);
    void numberTyped(EditBox& box, Long& stored, bool isLevel);
    void saveZm();
    void backEditAllyCondition(const ConditionResult& result);
    bool onCloseZM();

    // Rename, tag and badge.
    void getChangeData();
    void resetRename();
    void checkUnionName();
    void checkUnionShort();
    void changeUnionName();
    void backCheckName(const NameCheck& result);
    void backAllyNameAction(const RenameResult& result);
    void checkChangeNameData();
    void updateCD();
    bool onCloseChange();
    void changeUnionMark();
    void initMark();
    void selectOneMark();
    void saveMark();
    void backEditAllyTotem(Code code);
    bool onCloseChangeMark();

    int _index = 0;  // what stands in place of the list: 3 the conditions, 4 the rename panel
    // An answer of this opening that came before `onStart`, which must not reset what it filled.
    bool _conditionsAnswered = false;
    bool _renameAnswered = false;

    std::vector<Applications::Row> applyList;
    Long allApplyNum = 0;
    std::size_t applyKey = 0;

    Recruitment _zm{.ifAuto = true, .lv = 1, .fight = 1, .lan = 1, .rule = 1, .time = 1};

    Seconds changeCD = 0;
    Count changeGold = 1000;
    Long selMark = 1;
    bool mark_init = false;
    // Over the pages: the alliance's dismissal behind the shade "mask", the applications, and the badges.
    InnerPanel _dismiss, _apply, _mark;
};

}  // namespace qelt
