#include "app/listener_groups.h"

#include "message/build_message.h"
#include "message/city_message.h"
#include "message/global_message.h"
#include "message/hero_message.h"
#include "message/personal_message.h"
#include "message/prop_message.h"
#include "message/union_message.h"
#include "message/union_war_message.h"
#include "message/world_map_message.h"
#include "state/qz.h"

namespace qelt {

// An id keeps the reader that was bound last, so no two groups should bind the same one.
void installListenerGroups() {
    auto& groups = qz.listenerGroups;
    groups.clear();
    groups.push_back(user_addEventListener);
    groups.push_back(city_addEventListener);
    groups.push_back(build_addEventListener);
    groups.push_back(world_addEventListener);
    groups.push_back(union_addEventListener);
    groups.push_back(unionWar_addEventListener);
    groups.push_back(global_addEventListener);
    groups.push_back(prop_addEventListener);
    groups.push_back(hero_addEventListener);
}

}  // namespace qelt
