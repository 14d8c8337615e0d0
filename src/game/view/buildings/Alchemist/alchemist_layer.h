// The alchemist's screen: four tabs over one page of hers (level and donations, favour and gifts, divination) and a
// list of recipes, with the breakthrough, attributes, gift, divination and help dialogs. The server keeps her state
// and pushes all of it after every change; the screen draws it and asks.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/base/handle.h"
#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "message/answer.h"
#include "native/numbers.h"

namespace qelt {

class AmountSlider;
class Skeleton;
struct Drops;
struct AlchemistDone;
using AlchemistResult = Answer<AlchemistDone>;

class AlchemistLayer : public Screen {
public:
    enum Tab { Level = 1, Favour = 2, Divining = 3, Synthesis = 4 };

    void onShowAlchemist();

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    bool onReturn() override;
    void onEnd() override;

    // alchemist_layer.cpp: the frame and the level tab.
    void InitData();
    void onSelectType(int tab);
    void selectType(bool refresh);
    Widget& levelPanel();
    void fitPortrait(Widget& page);
    void showList();
    void showLevel();
    void onJuan(int button);
    void onSkill(int skill, const Widget& icon);
    void showTips(int skill, Vec2 at);
    void onTupo();
    void onShuxing();
    void showShengji();
    void showShuxing();
    bool fillEffects(Widget& dialog);
    void onTuGold();
    void onHelp();
    void update();
    void OnSNAlchemist();
    void popRewardDialog(const Drops& drops);
    void AlchemistAction(const AlchemistResult& result);

    // alchemist_favour.cpp: the favour, divination and synthesis tabs, and their dialogs.
    void wireFavour();
    void countFavourAndDivining(Widget& page);
    void showFavour();
    void showFavourPoints();
    void showDivining();
    void showDivinationCaption();
    void onXingli();
    void onFushi();
    void onHaogan();
    void showHaogan();
    void unSelect();
    void onCheck(Widget& box);
    void updatesItem(int slot);
    void setNum(Count count);
    AmountSlider& amount();
    void onZengsong();
    void onZhanbo();
    void showZhanbo();
    void onZhanTime(int duration);
    void showSynthesis();
    void fillSynthesis(Widget& row, int item, int recipe);
    void onItemExchange(Code code);

    // The dialogs over the tabs: breaking through to the next level, the levels' effects, the gift, the divination
    // and the help. The back key closes them in that order.
    InnerPanel _tupo, _shuxing, _haogan, _zhanbo, _help;
    std::array<InnerPanel*, 5> innerPanels() { return {&_tupo, &_shuxing, &_haogan, &_zhanbo, &_help}; }

    int _type = Level;
    int _index = 1;            // the gift dialog's chosen slot
    std::vector<int> _gift;    // the giftable items, by id
    Handle<Widget> _page;      // the page of the level, favour and divination tabs, made once in each opening
    Handle<Skeleton> _figure;  // under the page's portrait while the page exists
    std::vector<std::pair<int, int>> _synthesis;  // the synthesis page's items, each with the recipe it is made by
};

}  // namespace qelt
