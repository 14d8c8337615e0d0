// The stock, output and boost of each resource; or the items that the player's next level takes away.
#pragma once

#include "framework/screen.h"
#include "framework/screens/city.h"

namespace qelt {

class resourcesLayer : public Screen {
public:
    void onShowResources(ResourcesPage type);

private:
    void onStart() override;
    void onEnd() override;

    void InitData();
    void updateList();

    ResourcesPage _type = ResourcesPage::Overview;
};

}  // namespace qelt
