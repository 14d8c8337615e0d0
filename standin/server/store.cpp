#include "standin/server/store.h"

namespace qelt::server {

NetTable& Store::table(const SavedTable& table) {
    if (const auto found = _tables.find(table.name); found != _tables.end()) return found->second;
    NetTable made = table.declare();
    if (const auto saved = _undeclared.find(table.name); saved != _undeclared.end()) {
        made.delRows();
        for (const auto row : saved->second) made.append().assign(row);
        _undeclared.erase(saved);
    }
    return _tables.emplace(table.name, std::move(made)).first->second;
}

Long& Store::number(std::string_view name) {
    return _numbers[std::string(name)];
}

std::string& Store::text(std::string_view name) {
    return _texts[std::string(name)];
}

}  // namespace qelt::server
