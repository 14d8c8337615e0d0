// The building menu. For an empty plot it lists what may be built there; for a building it hosts that building's own
// screen and the upgrade screen behind two tabs. Open it through open_plot.h.
#pragma once

#include "framework/screens/buildings.h"
#include "framework/upward/building_menu.h"
#include "game/hud/hud_element.h"

namespace qelt {

class Tabs;
class upgradeLayer;

struct MenuOpening {
    int pos = 0;
    bool upgrade = false;  // on the upgrade screen
    int param = 0;         // for the building's own screen
    int newbie = 0;        // the building to list first and point at
};

class buildsListLayer : public HudElement, public BuildingMenu {
public:
    static constexpr HudSlot kSlot{"builds", "builds", HudDepth::Builds};

    // Does nothing when it already shows that plot.
    void open(MenuOpening opening);
    // The back button and the back key: a step back from the building to the plot's list, or the hosted screen's
    // own step back, and from the list the menu closes.
    bool onReturn() override;
    // Without an effect, and without telling the tutorial.
    void closeNow();

    int pos() const { return _pos; }
    int bid() const { return _bid; }
    // The upgrade screen, while it is showing.
    upgradeLayer* upgrade() const;

    // Turns to the upgrade screen, for that building on the menu's plot.
    upgradeLayer& showUpgrade(int bid);
    // Moves on to the upgrade screen of another plot's building, after a moment.
    void jumpToUpgrade(int bid, int pos);
    // The building is gone, or going: the next press of back closes the menu.
    void markPlotEmpty() { _type = View::List; }

    // A building without a screen of its own never has tabs.
    void onShowBtns(bool shown);
    // With `pushPage` they move the upgrade screen down as they come; without, it has made room at once.
    void slideInBtns(bool pushPage);

    Node& node() override { return *this; }
    bool isSlidingIn() override;
    bool isUpgradeShowing() override { return upgrade() != nullptr; }
    Node* upgradeView() override;
    Node* hostedView() override { return _widget.get(); }
    void endHosting() override;

private:
    enum class View { List = 1, Building = 2 };
    enum Tab { Option, Upgrade };

    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void onInit();
    void showContent();
    void showList();
    void onShowOption(int param);
    bool closeMenu();
    void closeHosted();
    void closeIfBuildingGone();
    void closeUpgrade();
    std::optional<ScreenKey<PlotArgs>> ownScreen() const;
    Tabs& tabs() const;

    int _pos = 0;      // 0 while closed
    int _lastpos = 0;  // `_pos`, once a building screen has been shown in this opening
    int _bid = 0;
    int _params = 0;
    int _newbie = 0;
    View _type = View::List;
    bool _showup = false;    // opens on the upgrade screen
    bool _initType = false;  // the list has its rows
    bool _shown = false;     // this opening's content is there
    Handle<Screen> _widget;  // the hosted screen
    Handle<upgradeLayer> _upgrade;
};

}  // namespace qelt
