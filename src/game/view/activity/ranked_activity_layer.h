// One run of a ranked activity: the player's points and stages, the ranking's prizes, the medal ranking of the
// strongest lord with its pages and its past weeks, or the servers of a contest across servers.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "framework/screen.h"
#include "message/events/activities.h"

namespace qelt {

struct ActivityArgs;
class ListView;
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

    // The list's blocks of page 1, by tag.
    enum Block : int { kTimeBlock = 1, kInfoBlock = 2, kProgressBlock = 3, kHelpBox = 4, kRewardBox = 5 };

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
    void onPop(const Widget& control);
    std::string giftText(Long tier) const;
    void setRankCount(const std::string& text);

    // The drawing of the list, in ranked_activity_list.cpp.
    void showList();
    void showMyPoints(ListView& list, Id id);
    void showRanking(ListView& list, Id id);
    void showMedals(ListView& list);
    void showServers(ListView& list, Id id);
    void showRewardBands(ListView& list, int family, Id id);
    void showHistory(ListView& list);
    const Target* stageRow(Id id) const;
    Widget* findBlock(Block tag) const;
    Widget& fillBlock(Block tag);
    void fillTextBlock(const std::string& text, const std::string& caption);
    void collapse(Block tag);
    Widget& rebuild(Block tag);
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
};

}  // namespace qelt
