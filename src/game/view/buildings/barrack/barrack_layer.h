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
    void fillFirmnessRow(Widget& row);
    void updateCityFirmnessAction();
    void showFirmnessPoints();
    Widget* firmnessRow() const;
    void onFix();

    // proficiency_tab.cpp
    void onGetSoldierTech(const SoldierTechs& result);
    void onGetSoldierTechPromote(const SoldierTechPromotion& result);
    void fillProficiencyRow(Widget& row, int index);
    void onUp(int line);

    // The rows of the second tab, once its figures have come: of the wall, its firmness and what that is; of the
    // barracks, what proficiency is and the soldier lines.
    int listCount() const;
    std::string listModel(int index) const;

    std::vector<SoldierTech> _info;
    bool _listed = false;  // the second tab's figures have come in this opening
};

}  // namespace qelt
