/*
 * Hands out a script command's words in order and throws when a word or the player is missing.
 */
#include "standin/server/request.h"

#include "standin/server/server.h"
#include "state/split.h"

namespace qelt::server {

Player& Command::player() const {
    if (Player* player = server.lastLogin()) return *player;
    throw Error("no player has logged in");
}

std::string Command::word() {
    if (atEnd()) throw Error("the command needs more words");
    return _words[_next++];
}

Long Command::number() {
    const std::string text = word();
    // Base 16 accepts the prefix itself, so 0x1F gives 31.
    if (text.starts_with("0x")) return std::stoll(text, nullptr, 16);
    if (const auto value = parseLong(text)) return *value;
    throw Error("'{}' is no number", text);
}

}  // namespace qelt::server
