// The reward screen: the daily goals with their star chests and gold chest, and the online packs of the day.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/handle.h"
#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "message/personal/daily.h"
#include "state/gift_list.h"
#include "state/rules/daily_rewards.h"

namespace qelt {

class GiftSlot;
class RowTable;

class onlineRewardLayer : public Screen {
public:
    enum Tab { kGoalsTab = 1, kPacksTab = 2 };

    void onShowOnlineRewardLayer();

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    bool onReturn() override;

    // The frame
    static Tab whichOne();
    void initByType();
    void showByType(Tab tab);
    void markTab();
    void openPop();
    void openOverlay(std::string_view name);
    void closeOverlay(std::string_view name);
    InnerPanel& overlay(std::string_view name);
    void showTips(const GiftSlot& slot);
    void showAction();
    bool isRunning(int pack) const;
    void scrollToMiddle(RowTable& list, int index);

    // The daily goals
    void onDaytaskGetlist(const DailyGoals& result);
    void onDaytaskGetReward(const DailyReward& result);
    void onDaytaskGetNext(const GoldBoxResult& result);
    void daytaskNotice();
    void updateDaytask();
    void updateDaytaskTop();
    struct GoalState {
        int stars = 0;
        bool done = false;
        bool claimable = false;
    };
    static GoalState goalState(const DailyGoal& goal);
    void updateList1();
    void addTaskItem(Widget& row, int index);
    int getHaveStarsCount() const;
    GoldChest goldChest() const;
    void showGoldBox();
    void initPageView();
    void showItemByIndex(int page);
    void updatePageView();
    void updatePop2(int chest);
    void goldSure();

    // The online packs
    void initCfg();
    int packAt(int index) const;
    std::optional<int> indexOfPack(int pack) const;
    static PackState stateOf(int pack);
    void updateList2();
    void addOnItem(Widget& row, int pack);
    void onGetReward(const OnlinePackResult& result);
    void newdayNotice();

    bool _init = false;
    Tab _tap = kGoalsTab;
    bool _haveList = false;  // a list reply has come since the start
    std::array<DailyGoal, 5> _daytasks{};
    std::array<std::vector<Gift>, 6> _dayboxs{};
    int _haveCount = 0;
    bool _justopen = false;
    bool _pushed = false;  // a daily push came after the list
    GoldChest _shownChest = GoldChest::None;
    int _previewChest = 1;
    std::map<int, std::vector<Gift>> _cfgOnline;
    bool _goalsListed = false;  // the goals' rows stand from their first list on
    bool _packsListed = false;  // and the packs' from their first showing
    int _onlineId = 0;
    // The help, a chest's rewards and the gold chests, each a shade with a box; the back key closes the first shown.
    static constexpr std::array<std::string_view, 3> kOverlays{"pop", "pop2", "pop3"};
    std::array<InnerPanel, 3> _overlays;
    std::array<Handle<Node>, 4> _chestGlows;  // of the three star chests and the gold one, while they glow
};

}  // namespace qelt
