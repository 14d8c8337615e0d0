// The commander's own profile: face, level, name, action points and alliance, the record of power and battles, and
// a tab of the boosts with the time left of those that run and the way to their items.
#pragma once

#include <optional>
#include <vector>

#include "framework/screen.h"
#include "framework/screens/profile.h"
#include "message/city/affairs.h"

namespace qelt {

struct BuffShowRow;

class powerLayer : public Screen, public PowerInfoView {
public:
    bool onShowPowerLayer(ProfileTab tab);

    void closeMasking() override;
    void updateName() override;

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    bool onReturn() override;

    void defaultShow(ProfileTab tab);
    void showActive();
    void showActiveTip();
    void onInitUnion();
    void onDetails(const UserInfoResult& result);
    void onName();
    void onJoin();
    void fillBoosts();
    void updateBoosts();
    void countBoost(Widget& row, int id);
    void fillBoostRow(Widget& row, int id);
    void fillBoost(Widget& row, const BuffShowRow& buff);

    std::optional<PlayerDetails> _userInfo;
    std::vector<int> _boosts;  // the ids of the boosts listed, in their order
    ProfileTab _tab = ProfileTab::Overview;
};

}  // namespace qelt
