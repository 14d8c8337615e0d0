// The entry card of the two alliance events: the monster rush, declared by the leader, and the cross-server arena's
// sign-up.
#pragma once

#include "framework/screen.h"
#include "native/numbers.h"

namespace qelt {

struct ActivityArgs;
class Widget;

class ActiveUseLayer : public Screen {
public:
    void onShowActiveUse(const ActivityArgs& args);

private:
    void onCreate() override;

    void onJoin();
    void onJoinEx(Widget& button);
    void onJoinExEx(Widget& button);

    Id _id = 0;
    Long _iskua = 0;
    bool _arena = false;
};

}  // namespace qelt
