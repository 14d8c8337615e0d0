// The headquarters' level-up celebration: the old level's figures beside the new, what the level opens, and its
// reward, whose icons fly to the HUD as it closes.
#pragma once

#include "engine/base/handle.h"
#include "framework/screen.h"
#include "state/gift_list.h"

namespace qelt {

class Skeleton;

class cityUpLayer : public Screen {
public:
    void onShowCityUp();

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    bool onReturn() override;
    void onEnd() override;

    void onInit();
    void initGift(int level);
    void onBlock(const Widget& gift, std::size_t index);
    void showTips(const Widget& gift, const Gift& shown);
    void unShowTips();
    void playDropAct();
    void onSure();

    Handle<Skeleton> _flash;
    std::vector<Gift> _gifts;            // as the strip shows them
    std::vector<Handle<Widget>> _items;  // the strip's, one for each of them
};

}  // namespace qelt
