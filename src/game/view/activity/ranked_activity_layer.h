// One run of a ranked activity: the player's points and stages, the ranking's prizes, the medal ranking of the
// strongest lord with its pages and its past weeks, or the servers of a contest across servers.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "message/events/activities.h"

namespace qelt {

struct ActivityArgs;
class Widget;

class ActivityneiExLayer : public Screen {
public:
    void onShowActivityneiEx(const ActivityArgs& args);

    // A row of `cfg_activity_target`: the stages of one activity for a band of levels.
    struct Target {
        Id type = 0;
        Long grade_lower = 0, grade_up = 0;
        std::array<Count, 3> target{};
        std::array<std::string, 3> reward;
    };
    // A row of `cfg_activity_ranking`; the one across servers has four prize columns.
    struct Band {
        Long ranking_lower = 0, ranking_up = 0;
        std::array<std::string, 4> reward;
    };

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    bool onReturn() override;

    void initDate();
    Id activityId() const;
    void setLabels();

    void onSelectType(int tab);
    void onSelectTypeEx(int tab);
    void onSelectTypeExEx(int tab);
    void selectType(bool refresh, std::optional<int> tab);
    void selectTypeEx(bool refresh, std::optional<int> tab);
    void selectTypeExEx(bool refresh, std::optional<int> tab);
    bool refused(int page, int view) const;
    void showRankBar(bool shown);
    void autoCreat();

    void getCommonActivity();
    void onGetCommonActivity(const RankedActivity& result);
    void openPop();
    void getActiveList();
    void onGetActiveList(const MedalRanking& result);
    void showActiveList();
    void getActiveHistoryList();
    void GetActivityTotalHistory(const PastMedalRanking& result);
    void scrollViewEvent();
    void scrollViewEventEx();
    void onPop(Long tier);
    std::string giftText(Long tier) const;
    void setRankCount(const std::string& text);

    // The drawing of the list, in ranked_activity_list.cpp: on page 1 the blocks of the view that shows, on page 2 a
    // block for each past week.
    enum class Block { Time, Info, Progress, Help, Rewards, PastWeek };
    struct ListRow {
        Block block = Block::Info;
        Long week = 0;  // a past week's position
    };
    static const char* modelOf(Block block);
    void showList();
    std::vector<ListRow> pageRows() const;
    void fillRow(Widget& row, const ListRow& shown);
    void fillTime(Widget& block);
    void fillInfo(Widget& block, Id id);
    void fillProgress(Widget& block, Id id);
    void fillHelp(Widget& box, Id id);
    void fillRewards(Widget& box, Id id);
    void fillStages(Widget& box, Id id);
    void fillRewardBands(Widget& box, int family, Id id);
    void fillPastWeek(Widget& block, Long week);
    const Target* stageRow(Id id) const;
    void fillTextBlock(Widget& info, const std::string& text, const std::string& caption);
    Widget& addLine(Widget& box, std::string_view text, int n);
    void writeRank(Widget& row, Long place, const MedalHolder& holder);
    void fillSlots(Widget& row, const std::string& gifts);

    Id _id = 0;
    Long _iskua = 0;
    int _type = 1;
    int _SpecialType = 1;
    std::optional<RankedActivity> _info;
    std::map<Id, Target> _Cfg_Activity_target;
    std::map<Id, Band> _Cfg_Activity_ranking;
    std::map<Id, Band> _Cfg_Server_Activity_ranking;
    std::optional<bool> _TotalMAx;
    std::map<Long, MedalHolder> _TotalList;
    std::vector<Long> _rankPlaces;  // the medal ranking's rows, in the order their places came
    Long _TotalHistoryMAx = 0;
    std::map<Long, std::map<Long, MedalHolder>> _TotalHistoryList;
    std::map<Long, Seconds> _TotalHistoryTime;
    bool _isGet = false;
    InnerPanel _rankPop;         // the medal ranking, over the list
    std::vector<ListRow> _rows;  // the list's, in order
};

}  // namespace qelt
