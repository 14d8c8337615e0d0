// A scout report: a failure, a target that had moved and a scouting of the player's city are told by the row alone;
// a scouting that worked asks for what the target's city held.
#pragma once

#include <optional>

#include "framework/screen.h"
#include "framework/screens/war.h"
#include "message/report_message.h"

namespace qelt {

class scoutRepLayer : public Screen {
public:
    bool onShowScoutRep(const ScoutReportArgs& args);

private:
    void onCreate() override;
    void onStart() override;
    void onEnd() override;

    void InitData(const ScoutReportArgs& args);
    void onGetScoutInfo(const ScoutReport& result);
    void showInfo();
    void addHero(Widget& into);
    void addTroops(Widget& into);
    void addResources(Widget& into);
    void addItems(Widget& into);
    void addLevels(Widget& into, std::string_view heading, const std::vector<std::pair<std::string, Long>>& rows);
    void deletereport();

    Id _id = 0;
    bool _needNet = false;
    std::optional<ScoutReport> _info;
};

}  // namespace qelt
