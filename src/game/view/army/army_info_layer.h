// One of the player's troops away from the city: who marches in it, and the button that calls it back.
#pragma once

#include "framework/screen.h"
#include "native/net_table.h"

namespace qelt {

class armyInfoLayer : public Screen {
public:
    void onShowArmyInfo(Id troop);

private:
    void onCreate() override;
    void onStart() override;
    void onEnd() override;

    ConstTableRow troop() const;
    void addLeader(const std::string& icon, const std::string& name, Long level);
    void addLeaders();
    // Gives their number.
    Count addSoldiers();
    void showRecall();
    void onRecall();

    Id _id = 0;
};

}  // namespace qelt
