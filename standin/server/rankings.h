// The lords of other kingdoms who stand in the rankings beside the players; nobody logs in as them.
#pragma once

#include "standin/server/store.h"
#include "state/tables/tables.h"

namespace qelt::server {

inline constexpr SavedTable kOtherLords{
    "otherLords", [] {
        return NetTable::plain({"uid", textCol("name", 15), "face", "level", "power", "kills", "unionid", "office"});
    }};

}  // namespace qelt::server
