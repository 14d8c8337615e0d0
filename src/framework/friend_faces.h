// The pictures of the player's Facebook friends, which are fetched into the home folder.
#pragma once

#include <string>

#include "engine/base/subscription.h"

namespace qelt {

// A custom event with the friend's id: the picture is in place.
inline constexpr std::string_view kFriendFaceEvent = "facebook_face";

// An id becomes part of a path, so it is only letters, digits, "_" and "-".
bool isFriendId(std::string_view id);
std::string friendFace(std::string_view id);

// Does nothing for a bad id, or for an address that is not HTTP or HTTPS.
Subscription getFaceBookFace(const std::string& url, const std::string& id);

}  // namespace qelt
