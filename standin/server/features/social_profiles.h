// What the two halves of the chat service's social side share: a player as the service describes him, one of this
// server's or a traveller from another, and the founding of a group, which a new city's friends get one of. The
// friends, the blacklist and the searches are in `social.cpp`, the discussion groups in `chat_groups.cpp`.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "standin/server/player.h"

namespace qelt::server {

// The widths of a player's fixed texts in the service's rows.
inline constexpr int kProfileName = 15, kProfileTag = 3;

struct Profile {
    Id uid = 0;
    std::string name;
    Long face = 0;
    Id unionid = 0;
    std::string unionname;
    std::string tag;
    Long rank = 0;
    Long serverid = 1;
    Long level = 1;
    Long power = 0;
    bool online = false;
};

// Whoever the chat service knows by that uid; none for a uid it doesn't know.
std::optional<Profile> profileOf(Server& server, Id uid);

// A new group that `master` leads, with him in it and then each of `members` that is not 0; its id.
Id foundGroup(Server& server, Id master, std::initializer_list<Id> members);

}  // namespace qelt::server
