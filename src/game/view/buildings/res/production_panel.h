// What the resource fields' and the residence's panels share: output and capacity with their bonuses, the stock
// counted on between the server's settlements, and the collect button.
#pragma once

#include "framework/screen.h"
#include "framework/screens/buildings.h"
#include "state/records.h"

namespace qelt {

class Button;
struct ResourceGain;

class ProductionPanel : public Screen {
protected:
    // The effects that raise the building's output, and the one that raises its capacity.
    struct Bonuses {
        Id output1, output2, capacity;
    };

    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    // Level and id of the building on the plot, from the synced table; a level of 0 shows level 1.
    void lookUpBuilding();
    void showLevels();
    // Refills the figures; false when the plot has no production row.
    bool onUpdate();
    virtual void showExtra() {}
    virtual void onGain(const ResourceGain& gain) = 0;
    virtual int tag() const = 0;

    Bonuses _bonuses{};
    Button* _collect = nullptr;  // a child, named for its sound
    int _pos = 0;
    int _bid = 0;
    int _lv = 0;

private:
    void updateRes();
    void showFill(Count stock, Count capacity);
    void getRes();
    void backResourceGain(const ResourceGain& gain);

    Seconds _lastUpdate = 0;
    int _tick = 0;
};

// Oil wells, lumber mills, steel mills and farms.
class resLayer : public ProductionPanel {
public:
    void onShowRes(const PlotArgs& plot);

private:
    void onCreate() override;
    void onStart() override;
    void onGain(const ResourceGain& gain) override;
    int tag() const override { return 1; }
};

// A residence: silver, and its share of the barracks' recruitment cap.
class homeLayer : public ProductionPanel {
public:
    void onShowHome(const PlotArgs& plot);

private:
    void onCreate() override;
    void onStart() override;
    void showExtra() override;
    void onGain(const ResourceGain& gain) override;
    int tag() const override { return 2; }

    bool _init = false;
};

}  // namespace qelt
