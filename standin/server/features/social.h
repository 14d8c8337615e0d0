// What the chat lines ask of the social side of the chat service.
#pragma once

#include <string_view>
#include <vector>

#include "standin/server/player.h"
#include "state/chat_codes.h"

namespace qelt::server {

std::vector<Id> chatGroupMembers(Server& server, Id group);
bool isChatFriend(Player& p, Id other);
// A line of that conversation came while the player was away.
void countOffline(Player& p, ChatChannel kind, Id id, Seconds time, std::string_view text, Id mid);

}  // namespace qelt::server
