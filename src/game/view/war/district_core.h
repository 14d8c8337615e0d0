// The district core of the player's alliance: its garrison, member by member, and its technologies, to which the
// player donates.
#pragma once

#include <map>
#include <optional>

#include "framework/screen.h"
#include "framework/screens/war.h"
#include "game/kit/inner_panel.h"
#include "message/events/strongholds.h"

namespace qelt {

struct CoreTech {
    int icon = 0;
    std::string name;
    Id tip = 0;  // a text id, or 0 with `tipSource`
    std::string tipSource;
};

class StrongholdInfoEEXLayer : public Screen {
public:
    void onShowStrongholdInfoEEX(const DistrictCoreArgs& args);
    bool onReturn() override;

private:
    void onCreate() override;
    bool onBefore() override;
    void onEnd() override;

    void loadTechs();
    void selectType(int type);
    void showList();
    void showGarrison();
    void showTechs();
    void expand(Widget& entry, bool open);
    void showTechInfo(int tech);
    void onTechs(const DistrictTechList& list);
    void join();
    Widget& entryAt(std::size_t index, std::string_view model);

    int _id = 0;
    int _gid = 0;
    int _type = 1;
    int _shownTech = 0;
    std::optional<DistrictCoreDetail> _info;
    std::optional<DistrictTechList> _tec;
    std::map<int, CoreTech> _tecCfg;
    InnerPanel _rules, _techInfo;
};

// A technology bar's fill: full at the top level, empty when the level needs nothing.
int techPercent(Long level, Count exp, Count nextexp);

}  // namespace qelt
