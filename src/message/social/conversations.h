// Private conversations and discussion groups, kept in `dd.myChatHistroy`, and their unread counts, which are also
// stored on the device.
#pragma once

#include "engine/base/clock.h"
#include "message/social/friends.h"
#include "protocol/social.h"

namespace qelt {

struct CreatedGroup {
    Code code;
    Id id = 0;
};

struct GroupMembers {
    Code code;
    ListKind kind{};
    Id group = 0;
    Count total = 0;
    Long page = 0;
    std::vector<ChatProfile> rows;
};

struct GroupOperationResult {
    Code code;
    GroupOperation operation{};
    std::vector<Id> uids;
};

struct GroupSetting {
    Id group = 0;
    Long setting = 0;
};

inline constexpr Reply<SocialListResult> Qmb_Chat_GetGroup{kGroupListPage.reply()};
inline constexpr Reply<GroupMembers> Qmb_GetGroupMembers{kGroupMembers.reply()};
inline constexpr Reply<Code> Qmb_Chat_GetOutLineMsg{kOfflineLines.reply()};
inline constexpr Reply<CreatedGroup> Qmb_Chat_CreateGroup{kCreateGroup.reply()};
inline constexpr Reply<std::optional<GroupSetting>> Qmb_GroupSetting{kGroupSetting.reply()};
inline constexpr Reply<GroupOperationResult> Qmb_ChatGroupSetting{kGroupOperation.reply()};

Message createGroupRequest(const std::vector<Id>& members);
Message groupMembersRequest(Id group, Long page);
// To leave or dissolve, the player's own uid.
Message groupOperationRequest(GroupOperation operation, Id group, const std::vector<Id>& uids);
Message groupSettingRequest(Id group, std::string_view newName, Long setting);  // an empty name keeps the old

// These send their request.
void getOutLineMessage(Seconds time);
namespace cmd {
void getGroupList(Long page);
}

// Creates the list, and gives each friend who has stored lines a conversation.
void createChatHistory();
TableRow findConversation(ChatChannel kind, Id id);
void removeConversation(ChatChannel kind, Id id);
// Counts lines that were just pushed as unread.
void addUnreadLines(ChatChannel kind, Id id, int count, Seconds newest);
// From a chat login on, the offline lines are held back. Also forgets the stored counts that are 0.
void beginConversationLoad();
// The friends and the groups are loaded, or will not be: the offline lines need wait no longer.
void endConversationLoad();

void addConversationListeners();

}  // namespace qelt
