// A player's bookmarks: those they saved, and the server's own records of their fights and gathering.
#pragma once

#include "standin/server/server.h"

namespace qelt::server {

inline constexpr int kBookmarkWidth = 32;
inline constexpr SavedTable kBookmarks{
    "bookmarks", [] {
        return NetTable::plain({"type", "cid", "time", textCol("name", kBookmarkWidth)});
    }};

enum class Record { Attack = 11, Attacked = 12, Gathering = 13 };

// Only the latest few of each kind are kept.
void keepRecord(Player& player, Record kind, int cid, const std::string& name);
// "Wheat Field Lv.3". The server speaks English.
std::string nameWithLevel(Server& server, Id text, int level);

}  // namespace qelt::server
