// The festival's own screen: what its parts are, and how long it runs.
#pragma once

#include "engine/base/clock.h"
#include "framework/screen.h"
#include "native/numbers.h"

namespace qelt {

class ActiveInfoLayer : public Screen {
public:
    void onShowActiveInfo(Seconds end);

private:
    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;

    void onGetTaskList(Code code);
    void showList();
    void fillCard(Widget& card);

    Seconds _Time = 0;
    bool _listed = false;  // a reply has come in this opening
};

}  // namespace qelt
