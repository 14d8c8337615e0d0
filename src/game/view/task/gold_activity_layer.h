// The limited-time gold tasks: three featured ones in a turning banner, the others in a list, and a task's detail.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "framework/screen.h"
#include "game/kit/banner_pager.h"
#include "message/build/tasks.h"
#include "native/net_table.h"

namespace qelt {

class goldActivityLayer : public Screen {
public:
    void onShowGoldActivity();

    // A row of `cfg_goldachievement`.
    struct GoldTaskConfig {
        Seconds time1 = 0;
        Count gold1 = 0, gold2 = 0;
        int link = 0, type = 0;
        std::string pic, name;
        std::array<std::string, 5> disc;  // each with {0} for its target
        std::array<Count, 5> target{};    // 0 leaves the condition out
        std::vector<std::string> helps;
    };

private:
    enum class View { Main = 1, Detail = 2 };

    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    bool onReturn() override;

    void initCfg();
    void initPageView();
    void showItemByIndex(int page);
    Id pageTask() const;
    void updateList();
    void addItem(Widget& item, int row);
    void showMainArea();
    void showPop(int row);
    void updatePop(int row);
    void showAction();
    void update();
    void clickTask(int row);
    void getTaskGold(int row);
    void onGetTaskGold(const GoldTaskResult& result);
    void notify_SNTaskGold();
    std::string getGoldtaskIcon(Id task) const;
    const GoldTaskConfig* configOf(int row) const;
    Seconds deadlineOf(int row) const;
    Seconds timeLeft(int row) const;
    static int rowOfTask(Id task);
    Count goldFor(int row) const;

    bool _init = false;
    std::map<Id, GoldTaskConfig> _cfggold;
    View _state = View::Main;
    int _taskrow = 0;
    std::vector<int> _listed;   // the rows of the listed tasks, in the list's order
    std::vector<int> _uplists;  // those that count down
    BannerPager _banner;
    std::vector<Id> _pageTasks;  // the featured task of each banner page
};

// The banner page, 0 to 2, that opens: with the rows in table order, the first featured task not yet claimed, and
// page 0 when all three are.
int bannerOpening(const std::vector<std::pair<Id, int>>& featuredStates);

}  // namespace qelt
