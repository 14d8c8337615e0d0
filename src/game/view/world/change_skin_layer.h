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
    struct CountedRow {
        Handle<Widget> row;
        int item = 0;
    };

    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void showList();
    Widget& addRow(int item, const std::string& name, const std::string& info);
    void showCounts();
    void update();
    void onUse(AvatarAction action, Id skin);
    void onSetAvatar(const AvatarResult& result);

    Id _id = 0;  // the skin that the city wears; 0 for none
    Seconds _startTime = 0, _endTime = 0;
    std::vector<CountedRow> _counted;
    Handle<Widget> _info;  // the list's first row: the present skin's time
};

}  // namespace qelt
