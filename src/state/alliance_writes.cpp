#include "state/alliance_writes.h"

#include "state/dd.h"

namespace qelt {

void rememberSentNotice(std::string_view text) {
    dd.myUnion.set("nAllyBBS", text);
}

}  // namespace qelt
