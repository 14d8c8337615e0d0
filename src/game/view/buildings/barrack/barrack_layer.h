// The screen of the barracks, the hospital and the wall. The first and the last have a second tab.
#pragma once

#include "game/view/buildings/barrack/troop_screen.h"
#include "message/events/military.h"

namespace qelt {

class barrackLayer : public TroopScreen {
public:
    barrackLayer() { setPanelName("barrackLayer"); }

    void onShowBarrack(const PlotArgs& plot) { setPlot(plot.pos); }

private:
    enum Tab { Kinds, Second };

    // barrack_layer.cpp
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    void fillCards() override;
    void updateView() override;
    void tellTutorial(Moment moment) override;

    void addCard(std::string_view host, std::string_view model, const SoldierRow& kind);
    void fillLines(const std::vector<const SoldierRow*>& kinds);
    void fillDefences();
    void onFrsh();
    void nameTabs();
    void onSelectType(int tab);
    void showList();

    // firmness_tab.cpp
    void onCityFirmnessAction(Code code);
    void showFirmnessRows();
    void updateCityFirmnessAction();
    void showFirmnessPoints();
    void onFix();

    // proficiency_tab.cpp
    void onGetSoldierTech(const SoldierTechs& result);
    void onGetSoldierTechPromote(const SoldierTechPromotion& result);
    void showProficiencyRows();
    void onUp(int line);

    // The row of the second tab with that tag, added from the template when it is missing.
    Widget& listRow(Tag tag, std::string_view model);

    std::vector<SoldierTech> _info;
};

}  // namespace qelt
