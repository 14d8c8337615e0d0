// The numbers that client and chat service agree on.
#pragma once

namespace qelt {

// A channel's target is 0 for the world, and otherwise the alliance, the other player or the group.
enum class ChatChannel { World = 1, Alliance = 2, Private = 3, Group = 4 };
enum class ChatAction { History = 0, Pushed = 1 };

// The `group` of a chat line. For a shared link it is also the share's type, and the type of a mail that carries it.
enum class LineKind { Plain = 0, City = 11, Camp = 12, Resource = 13, EmptyCell = 14, Report = 20, Advert = 21 };
enum class ShareChannel { World = 1, Alliance = 2, Group = 3, Mail = 4 };

// What the rows of a friend, blacklist, invitation or group reply are.
enum class ListKind { Page = 0, Update = 1, Delete = 2 };

inline constexpr int kChatPageSize = 10;  // of every list and of the history; a shorter page is the last
inline constexpr int kChatTextWidth = 127;

}  // namespace qelt
