// Another player's card: the player's face, alliance and battle record, from which the player writes a mail, asks
// for friendship or chats, blocks, invites into the own alliance or applies to the other's.
#pragma once

#include <string>

#include "framework/screen.h"
#include "message/answer.h"
#include "native/field.h"

namespace qelt {

struct ApplyResult;
struct FriendSetting;
using FriendSettingResult = Answer<FriendSetting>;
struct SocialListResult;
struct UserInfoResult;

class uinfolayer : public Screen {
public:
    bool onShowNoUinfo(Id player);

private:
    void onCreate() override;
    bool onBefore() override;
    void onEnd() override;

    void onDetails(const UserInfoResult& result);
    void onFriendSetting(const FriendSettingResult& result);
    void onApply(const ApplyResult& result);
    void showFriendship();
    void showBlocking();
    void onMail();
    void onFriend();
    void onShield();
    void onJoin();

    Id uid = 0;
    // From the last record of this player; empty until it has come, and the buttons that use them wait for it.
    bool _filled = false;
    std::string name;
    std::string unionShort;
    Id unionID = 0;
    bool hasUnion = false;
};

}  // namespace qelt
