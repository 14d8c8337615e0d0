// The rating prompt of the rating event: five stars lead to the store's rating page and claim the event's gold.
#pragma once

#include <array>

#include "framework/screen.h"

namespace qelt {

class gameStarLayer : public Screen {
public:
    void onShowGameStar() {}

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void initGift();
    int litStars() const;

    std::array<int, 5> _state{};
};

}  // namespace qelt
