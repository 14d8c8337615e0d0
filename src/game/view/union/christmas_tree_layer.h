// The alliance Christmas tree: its growth stage, level and points toward the next level, the candy canes held and
// the Donate button, with the rewards of every level page by page and a word on how the tree grows.
#pragma once

#include <map>

#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "message/events/military.h"

namespace qelt {

class Skeleton;

class ChristmasTreeLayer : public Screen {
public:
    struct Level {
        Count needstar = 0;
        std::string reward;
    };

    void onShowChristmasTree();
    bool onReturn() override;

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void InitData();
    void initPageView();
    void showItemByIndex(int index);
    void exchangePage();
    void updateGold();
    void getInfo();
    void onJuan();
    void onAllyXmasTreeAction(const XmasTree& result);
    void showList();
    void fillList(Widget& card);
    void onOpenPop2();
    void onClosePop();
    void onHelp();

    std::map<Long, Level> _reward;  // by level
    std::optional<XmasTree> _info;
    InnerPanel _rewards, _help;  // the levels' rewards, page by page, and the help
    Widget* _card = nullptr;     // the list's one entry while open
    Skeleton* _tree = nullptr;
};

}  // namespace qelt
