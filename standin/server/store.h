// State that survives a restart: tables, numbers and texts by name, so that a feature needs no shared header for its
// own.
//
//     constexpr SavedTable kBookmarks{"bookmarks", [] { return NetTable::plain({"cell", textCol("name", 15)}); }};
//     player.table(kBookmarks).upsert("cell", cell);
//     ++server.world.number("nextMarch");
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "native/net_table.h"

namespace qelt::server {

// `declare` gives the columns; if it also gives rows, they are what a new table starts with.
// Columns may be added later: saved cells are matched by name. Nested tables are not saved.
struct SavedTable {
    std::string_view name;
    NetTable (*declare)();
};

// What is asked for the first time is made: a new table, 0 or "". References stay good while the store lives.
class Store {
public:
    template <class Value>
    using Named = std::map<std::string, Value, std::less<>>;

    NetTable& table(const SavedTable& table);
    Long& number(std::string_view name);
    std::string& text(std::string_view name);

private:
    friend struct StoreCodec;

    Named<NetTable> _tables;
    Named<NetTable> _undeclared;  // as read from the save file, until someone asks for them
    Named<Long> _numbers;
    Named<std::string> _texts;
};

}  // namespace qelt::server
