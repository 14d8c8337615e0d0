// The activity hub of the activity hall: the month card, the rebate, the running activities and the level targets, in
// a turning banner and a list, each leading to its own screen.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "framework/screen.h"
#include "game/kit/banner_pager.h"
#include "game/kit/countdown.h"
#include "message/events/activities.h"

namespace qelt {

class Widget;

// The keys that name an entry of the hub, on its banner page and its list item.
namespace hub {
inline constexpr Long kMonthCard = 9999;
inline constexpr Long kRebate = 9998;
inline constexpr Long kFirstRow = 100;  // row i of `ActiveInfo` is 100 + i; a level activity is its id
}  // namespace hub

// Where the banner's dot n (from 1) stands across a screen 720 wide, for a banner of that many pages: 30 apart, in the
// middle.
float pageDotX(int dot, int pages);

// What a tap on an activity row leads to, once its window and the alliance have been checked.
enum class RowScreen { Festival, MonsterRush, Ranked };
RowScreen rowScreenOf(Long type, Id id);

class ActivityshouLayer : public Screen {
public:
    void onShowActivityshou();

private:
    struct LevelConfig {
        std::string name, info;
    };

    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    void freePictures() override;

    void initDate();
    void onGetTaskList(const LevelActivities& result);
    void onGetTaskListEx(Code code);
    void initPageView();
    void autoCheck(int pages);
    void showItemByIndex(int index);
    void showList();
    void update();
    void onPop(Widget& control, Long tag);
    void holdBack(Widget& control);

    std::vector<Long> bannerTags() const;
    std::vector<Long> listTags() const;
    bool isShownRow(int row) const;
    bool rebateOpen() const;
    void writeItem(Widget& item, int index);
    void refreshBannerTime(int index);
    std::optional<Period> periodOf(Long tag) const;
    std::optional<Period> bannerPeriod(int index) const;
    std::optional<Period> itemPeriod(Long tag) const;

    bool _init = false;
    std::map<Id, LevelConfig> _Cfg_Activity;
    std::map<Id, LevelActivity> _info;
    BannerPager _banner;
    std::vector<Long> _pageKeys;       // the entry of each banner page
    std::vector<Long> _rows;           // the entry of each row of the list
    std::map<Long, Seconds> _leaveAt;  // when the rows of activities found over leave the list
};

}  // namespace qelt
