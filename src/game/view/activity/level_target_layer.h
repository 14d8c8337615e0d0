// One level-target activity: the player's value against its four goals, how many have reached each, and the prizes.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "framework/screen.h"
#include "state/rules/activities.h"

namespace qelt {

struct ActivityArgs;
class Widget;

class ActivityneiLayer : public Screen {
public:
    void onShowActivitynei(const ActivityArgs& args);

    // A row of `cfg_level_activity`, as far as this screen reads it.
    struct Config {
        std::array<Count, 8> target{};
        std::array<std::string, 8> reward;
        std::string name, description;
    };

private:
    void onCreate() override;
    bool onBefore() override;
    void onEnd() override;

    void initDate();
    void showList();
    std::optional<Seconds> endTime() const;  // none while the activity is not known
    void onPop(int goal);
    std::string valueText(Count value) const;
    const Config* config() const;

    Id _id = 0;
    std::map<Id, LevelActivity> _info;
    std::map<Id, Config> _Cfg_Activity;
};

}  // namespace qelt
