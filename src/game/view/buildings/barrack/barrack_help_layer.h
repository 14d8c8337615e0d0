// The barracks' level table, under two panels that take turns: the building, and its lines of soldiers.
#pragma once

#include "game/view/build_help/level_table_screen.h"

namespace qelt {

class barrackHelpLayer : public LevelTableScreen {
public:
    void onShowBarrackHelp();

private:
    void onCreate() override;
    void onStart() override {}  // for the tutorial, which hears only of screens that have one
    void onEnd() override;

    void initDB();
    void turnPanel(std::string_view from, std::string_view to, float side);
};

}  // namespace qelt
