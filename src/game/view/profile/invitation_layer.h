// The invitation codes: the invite points and the eight reward tiers they unlock, a friend's code to enter, the
// player's own codes to hand out, and what the players invited have done since.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/screen.h"
#include "game/kit/inner_panel.h"
#include "message/events/rewards.h"
#include "state/gift_list.h"

namespace qelt {

class InvitationLayer : public Screen {
public:
    bool onShowInvitation();

private:
    struct Tier {
        Count integral = 0;
        std::vector<Gift> content;
    };

    void onCreate() override;
    bool onBefore() override;
    void onStart() override;
    void onEnd() override;
    bool onReturn() override;

    void selectTab(int tab);
    void getInvitationMessage(const InvitationInfo& info);
    void getUseInvitationCode(const UsedInvitation& used);
    void getFriendMessage(const InviteeEvents& events);
    void onInvitation();
    void showFriend();
    void DealPop();
    void fillCode(Widget& row, int code);  // from 1
    void DealFriend();
    void fillFriend(Widget& row, Id id);
    void onBox(int tier);
    void onCopy(int code);
    void onSend();
    void checkUpdate();

    std::map<int, Tier> _cfg;
    InvitationInfo _info;
    std::map<Id, InviteeEvents::Event> _friendDate;
    std::vector<Id> _friendRows;  // the ids of `_friendDate` in the order that the list shows them
    Id _friendId = 0;
    bool _isGet = false;
    int _type = 1;
    InnerPanel _pop;  // the player's own invitation code
};

}  // namespace qelt
