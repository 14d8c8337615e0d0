// The level table of any building that has none of its own.
#pragma once

#include "framework/screens/city.h"
#include "game/view/build_help/level_table_screen.h"

namespace qelt {

class buildHelpLayer : public LevelTableScreen {
public:
    void onShowBuildHelp(const BuildHelpArgs& args);

private:
    void onStart() override { initInfo(); }

    void initTitle();
    void initInfo();

    int bid = 0;
    int lv = 0;  // the level to highlight
};

}  // namespace qelt
