// The keys of the popups that belong to the HUD.
#pragma once

#include <string>
#include <vector>

#include "framework/screens/key.h"
#include "state/gift_list.h"

namespace qelt {

struct RewardArgs {
    std::vector<Gift> gifts;
    std::string title = {};  // shown as it is; "" gives the default title
    bool share = false;
};

// What the life cycle asks of "reward".
class RewardView {
public:
    virtual void updateFBFace(const std::string& id) = 0;

protected:
    ~RewardView() = default;
};

namespace screen {
inline constexpr ScreenKey<> Attendance{"Attendance"};  // the thirty-day sign-in
inline constexpr ScreenKey<> joinMsg{"joinMsg"};        // the prompt to join an alliance
inline constexpr ScreenKey<RewardArgs> reward{"reward"};
}  // namespace screen

}  // namespace qelt
