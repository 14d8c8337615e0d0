// The gold-spending rebate: the time left, the gold spent during the event and what comes back for it.
#pragma once

#include "framework/screen.h"

namespace qelt {

class ActivityneiExxLayer : public Screen {
public:
    void onShowActivityneiExx();

private:
    void onCreate() override;
    bool onBefore() override;
    void update();
};

}  // namespace qelt
