// The city's skins: wearing one, making one from fragments, and the time that the present one has left.
#pragma once

#include <vector>

#include "framework/screen.h"
#include "message/events/rewards.h"

namespace qelt {

class changeSkinLayer : public Screen {
public:
    void onShowchangeSkin();

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void showList();
    void fillInfo(Widget& info);
    void fillSkin(Widget& row, int place);  // from 0; the standard look last
    void showCounts();
    void onUse(AvatarAction action, Id skin);
    void onSetAvatar(const AvatarResult& result);

    Id _id = 0;  // the skin that the city wears; 0 for none
    Seconds _startTime = 0, _endTime = 0;
};

}  // namespace qelt
