// Friends, the blacklist and received invitations, kept in `dd.myfriends`, `myBlackList` and `myFriendsInvite`.
#pragma once

#include "message/answer.h"
#include "native/message.h"
#include "native/reply.h"
#include "protocol/social.h"
#include "state/chat_codes.h"

namespace qelt {

struct SocialListResult {
    Code code;
    ListKind kind{};
};

using FriendSettingResult = Answer<FriendSetting>;

// A player as the chat service describes them. No reply fills every field.
struct ChatProfile {
    Id uid = 0;
    std::string name;
    Id face = 0;
    Id unionid = 0;
    std::string unionname;
    std::string unionsname;  // the alliance's tag
    Long ulevel = 0;         // rank in it
    Long serverid = 0;
    std::string singname;  // signature
    Long level = 0;
    Count fighting = 0;
};

struct FoundPlayers {
    Code code;
    Count total = 0;
    Long page = 0;
    std::vector<ChatProfile> rows;
};

struct RecommendedFriends {
    Code code;
    std::vector<ChatProfile> rows;
};

inline constexpr Reply<SocialListResult> Qmb_Chat_FriendListBack{kFriendListPage.reply()};
inline constexpr Reply<> Qmb_NewFriends{kNewFriendsNotice};
inline constexpr Reply<SocialListResult> Qmb_InviteList{kInviteListPage.reply()};
inline constexpr Reply<SocialListResult> Qmb_GetBlackList{kBlackListPage.reply()};
inline constexpr Reply<FoundPlayers> Qmb_SerachFriend{kSearchFriends.reply()};
inline constexpr Reply<std::optional<ChatProfile>> Qmb_GetUinfo{kChatPlayerInfo.reply()};
inline constexpr Reply<RecommendedFriends> Qmb_RecommendFriend{kRecommendFriends.reply()};
inline constexpr Reply<FriendSettingResult> Qmb_ChatFriendSetting{kFriendSetting.reply()};

NetTable createFriendTable();
NetTable createBlackTable();
// Those of the three lists that don't exist yet become empty ones.
void createSocialLists();
void sortFriendOnline();

Message playerInfoRequest(Id player, Long serverId);

// These send their request. Pages count from 1, and each full page asks for the next by itself.
void getfirendlist(Long page);
void getBlackList(Long page);
void searchInviteFriendList(Long page);
void friendSetting(FriendOperation operation, const std::vector<Id>& uids);
namespace cmd {
void initSnsData();  // loads the three lists anew, and after them the groups and the offline lines
void searchFriendListByName(Long page, std::string_view name);
void getRecommendFriend();
}  // namespace cmd

namespace ChatControl {
bool checkIsFriend(Id uid);
bool checkIsInBlack(Id uid);
}  // namespace ChatControl

void addFriendListeners();

}  // namespace qelt
