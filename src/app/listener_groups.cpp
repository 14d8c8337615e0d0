/*
 * Stores in `qz` the functions through which the message modules add their listeners, and the
 * chat's login beside them. They are only stored here, not called, so the code that uses them
 * needs `qz` and not the modules' headers.
 */
#include "app/listener_groups.h"

#include "message/build_message.h"
#include "message/chat_message.h"
#include "message/city_message.h"
#include "message/global_message.h"
#include "message/hero_message.h"
#include "message/mail_message.h"
#include "message/personal_message.h"
#include "message/prop_message.h"
#include "message/report_message.h"
#include "message/sns_message.h"
#include "message/union_message.h"
#include "message/union_war_message.h"
#include "message/world_map_message.h"
#include "state/qz.h"

namespace qelt {

// An id keeps the reader that was bound last, so no two groups should bind the same one.
void installListenerGroups() {
    // The whole list is replaced, so a second call leaves no group in it twice. A new message
    // module has to be added here.
    qz.listenerGroups = {user_addEventListener,   mail_addEventListener,  city_addEventListener,
                         build_addEventListener,  union_addEventListener, unionWar_addEventListener,
                         global_addEventListener, chat_addEventListener,  prop_addEventListener,
                         sns_addEventListener,    hero_addEventListener,  world_addEventListener,
                         report_addEventListener};
    qz.chat_login = chat_login;
}

}  // namespace qelt
