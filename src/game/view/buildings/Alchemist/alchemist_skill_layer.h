// The alchemist's four skills, used from the world map: locked below their level, and cooling down after a use.
#pragma once

#include "framework/screen.h"

namespace qelt {

class AlchemistSkillLayer : public Screen {
public:
    void onShowAlchemistSkill();

private:
    void onCreate() override;
    void onStart() override;

    void showList();
    void countCooldowns();
    void onUse(int skill);
};

}  // namespace qelt
