// The hero's attribute sheet: the sums of every bonus that its equipment, gems, crystals and skills give, in battle
// against players, and its four attributes against the city's zombies.
#pragma once

#include <map>

#include "framework/screen.h"
#include "native/net_table.h"

namespace qelt {

class ScrollView;

class heroInfoLayer : public Screen {
public:
    void onShowHeroInfoLayer(std::int64_t hid);

    // A skill's level as the config has it.
    struct SkillLevel {
        int id = 0, skillid = 0, skilllevel = 0;
        int param1 = 0, param2 = 0, param3 = 0;
        Long value1 = 0, value2 = 0, value3 = 0;
    };

private:
    struct Sum {
        int showorder = 0;
        double value = 0;
    };

    void onEnd() override;
    void updates(int row);
    void updatePvpList(int row);
    void updatePveList(int row);
    void getEffectList(int row);
    void addEffectParam(int effect, double value);
    const SkillLevel* getEffectParamBy(int skill, int level);
    Widget& listRow(Widget& list, std::size_t index);
    void fitWell(ScrollView& list, std::size_t lines);

    int _row = 0;
    // The height that the layout gives the bonuses' well, the most it takes before it scrolls.
    float _tallestWell = 0;
    std::map<int, Sum> _pvparr;
    // Shared by every opening: a skill's level is asked of the database once.
    static std::map<int, std::map<int, SkillLevel>> _cfgheroskillup;
};

}  // namespace qelt
