// The stock, output and boost of each resource; or the items that the player's next level takes away.
#pragma once

#include <vector>

#include "framework/screen.h"
#include "framework/screens/city.h"
#include "native/numbers.h"

namespace qelt {

class resourcesLayer : public Screen {
public:
    void onShowResources(ResourcesPage type);

private:
    void onStart() override;
    void onEnd() override;

    void onCreate() override;

    void InitData();
    void updateList();
    bool takeLines();

    // A listed resource, by its place among all, and whether its boost runs: its row shows the boost only then.
    struct Line {
        std::size_t place = 0;
        bool boosted = false;
        bool operator==(const Line&) const = default;
    };
    struct Expiring {
        int item = 0;
        Count count = 0;
    };

    ResourcesPage _type = ResourcesPage::Overview;
    std::vector<Line> _lines;
    std::vector<Expiring> _expiring;
};

}  // namespace qelt
