// The thirty-day sign-in: each day's gifts, the days that are signed, and the button that signs today.
#pragma once

#include <map>
#include <vector>

#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "native/numbers.h"
#include "state/gift_list.h"

namespace qelt {

class AttendanceLayer : public Screen {
public:
    void onShowAttendance();

private:
    void onCreate() override;
    bool onBefore() override;
    bool onReturn() override;

    void addDayCells();
    void showList();
    void showDay(int day);
    void update();
    void sign();
    void haveAttendance(Code code);

    std::map<int, std::vector<Gift>> _Cfg_day;
    InnerPanel _help;
};

}  // namespace qelt
