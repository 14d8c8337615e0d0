// The district core of the player's alliance: its garrison, member by member, and its technologies, to which the
// player donates.
#pragma once

#include <map>
#include <optional>
#include <set>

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
    int entries() const;
    void fillEntry(Widget& entry, int index);
    void showGarrison(Widget& head);
    void showMember(Widget& entry, std::size_t place);  // from 0
    void expand(Widget& entry, const WarMember& member, bool open);
    void showTechs(Widget& head);
    void showTech(Widget& entry, int id);  // from 1
    void showTechInfo(int tech);
    void onTechs(const DistrictTechList& list);
    void join();

    int _id = 0;
    int _gid = 0;
    int _type = 1;
    int _shownTech = 0;
    std::optional<DistrictCoreDetail> _info;
    std::optional<DistrictTechList> _tec;
    std::set<std::size_t> _opened;  // the members shown open, by their places
    std::map<int, CoreTech> _tecCfg;
    InnerPanel _rules, _techInfo;
};

// A technology bar's fill: full at the top level, empty when the level needs nothing.
int techPercent(Long level, Count exp, Count nextexp);

}  // namespace qelt
