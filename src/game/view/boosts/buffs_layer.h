// The kinds of city boost, with the time left of those that run and the way to the items that start them.
#pragma once

#include "framework/screen.h"

namespace qelt {

class buffsLayer : public Screen {
public:
    void onShowBUFFS() {}

private:
    void onStart() override;

    void showItems();
    void updateList();
};

}  // namespace qelt
