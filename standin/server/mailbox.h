// The players' mailboxes: mail between players, from the system, and the links shared by mail.
#pragma once

#include "standin/server/player.h"

namespace qelt::server {

struct Letter {
    Long mail_type = 0;  // 1 an alliance mail, 11 to 14 and 20 a shared link
    std::string title;
    std::string detail;
    Id receiveid = 0;  // the mail that it answers
};

// Into the receiver's inbox and, unless the system sends it, the sender's sent box.
void deliver(Player* from, Player& to, const Letter& letter);
void deliverFromSystem(Player& to, std::string title, std::string detail);

}  // namespace qelt::server
