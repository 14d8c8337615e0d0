// The VIP screen: the player's level and points, the extra effects that a VIP pass starts, and each level's effects.
#pragma once

#include <map>
#include <vector>

#include "framework/screen.h"
#include "game/kit/countdown.h"
#include "game/kit/inner_panel.h"
#include "native/net_table.h"
#include "state/config/store_queries.h"

namespace qelt {

class vipLayer : public Screen {
public:
    static constexpr int kVipMax = 12;

    // The page is not used: every opening starts on the player's own level.
    void onShowVipLayer(int page);

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void freePictures() override;
    bool onReturn() override;

    void updates();
    void onUpdateBtn();
    void onUpdateExtraTime();
    void joinExtraTime();
    void checkExtraTime();
    std::optional<Period> runningExtra() const;
    void onUpdateVipInfo();
    void onUpdateSelect();
    void fillEffects(Widget& row, int index);
    void showHelp(bool shown);
    const VipRow& level(int vip) const;

    struct Shown {
        int id = 0;
        Long value = 0;
    };

    std::vector<VipRow> _cfgvip;
    int _selectlv = 1;
    InnerPanel _help;  // the shade "mask", with the help rising in it
    bool _isActive = false;
    std::vector<Shown> _effects, _extras;  // the effects of the chosen level
    std::vector<Handle<Widget>> _marks;    // the track's level numbers, from 1
};

}  // namespace qelt
