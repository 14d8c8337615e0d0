// The prompts that open by themselves in the city.
#pragma once

#include "framework/screen.h"

namespace qelt {

// Asks a player above level 5 who has no alliance to join one.
class joinMsgLayer : public Screen {
public:
    void onShowJoinMsg() {}

private:
    void onCreate() override;
    void onEnd() override;
    void onJoin();
};

// Each at most once in a run of the app. Both every second, in this order: the first running offer waits until the join
// prompt is settled.
void checkJoinMsgShow();
void checkOnceShow();
// Every second: once the server has sent a merchant and the player is free, the guide says so.
void checkResShow();

}  // namespace qelt
