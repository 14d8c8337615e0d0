// The upgrade screen, inside the building menu: what the next level of a plot's building needs and gives, and the
// buttons that start, speed up or end the work. What the buttons do is in upgrade_actions.cpp.
#pragma once

#include <optional>

#include "framework/screen.h"
#include "game/guide/guide_control.h"
#include "game/view/buildings/requirement_list.h"
#include "game/view/buildings/requirements.h"
#include "native/net_table.h"

namespace qelt {

class buildsListLayer;
struct BuildingActionResult;
struct QueueActionResult;
struct QueuePush;

// The row of `mylists` in which a builder works on that plot; false when there is none.
TableRow constructionOn(int pos);

class upgradeLayer : public Screen, public GuidedPanel {
public:
    explicit upgradeLayer(buildsListLayer& menu) : _menu(menu) {}

    void showUpgrade(int bid, int pos);
    // Judges one row afresh, and with it the gold price.
    void updateRes(RowKind kind);

    int pos() const { return _pos; }
    int bid() const { return _bid; }
    int guidedBid() const override { return _bid; }

private:
    enum class Form { NewBuilding = 1, Upgrade = 2 };

    void ready() override;
    bool onBefore() override;
    void onStart() override {}
    void onEnd() override;

    void listen();
    void onInit();
    void onUpdateView();
    void showTexts();
    void showPicture();
    void showPrice();
    void showAction();
    void showUpLevelEffect();
    void showHelp();
    void onQueueView(const QueueActionResult& result);
    void onQueue(const QueuePush& push);

    bool isAtMaximum() const;
    // The next level, or the highest once that is reached.
    const BuildingLevelRow& shownLevel() const;

    void onNormal();
    void onGold();
    void onRemove();
    void onGoldSpeed();
    void onFree();
    void onUnionHelp();
    void onStop();
    void onChange(RowKind kind, int id);
    void onBuilding(const BuildingActionResult& result);
    bool refusesAtMaximum() const;
    void leaveForQueuePanel();

    buildsListLayer& _menu;  // its owner
    int _pos = 0;            // kept after closing
    int _bid = 0;
    int _level = 0;  // 0 until the first construction has ended
    Form _type = Form::NewBuilding;
    bool _create = false;  // the plot was empty when the screen opened
    int _image = 0;        // of the picture on show; 0 for none
    // The panel's part of the beat while a job runs.
    Subscription _tick;
    std::optional<RequirementList> _requirements;  // from `ready`
};

}  // namespace qelt
