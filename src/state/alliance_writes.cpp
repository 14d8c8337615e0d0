/*
 * Puts single values straight into the shared `dd.myUnion`, with no request and no check.
 */
#include "state/alliance_writes.h"

#include "state/dd.h"
#include "state/rules/alliance_ranks.h"

namespace qelt {

void rememberSentNotice(std::string_view text) {
    dd.myUnion.set("nAllyBBS", text);
}

void rememberHandOver() {
    dd.myUnion.set("unionofficial", kEliteRank);
}

}  // namespace qelt
