// The rows in which other players' troops travel: reinforcements, and the members of an incoming march.
#pragma once

#include "native/net_table.h"

namespace qelt {

NetTable reinforcementTable();
NetTable marchMemberTable();

}  // namespace qelt
