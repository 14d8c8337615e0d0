#include "app/listener_groups.h"

#include "message/city_message.h"
#include "state/qz.h"

namespace qelt {

// An id keeps the reader that was bound last, so no two groups should bind the same one.
void installListenerGroups() {
    auto& groups = qz.listenerGroups;
    groups.clear();
    groups.push_back(city_addEventListener);
}

}  // namespace qelt
