// The accounts that the HTTP service signs in, and the login keys with which the game server lets them in.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "standin/server/store.h"

namespace qelt::server {

// An identity is whatever names an account: "device:<machine key>", "facebook:<id>"...
class Accounts {
public:
    explicit Accounts(Store& store) : _store(store) {}

    std::optional<Id> find(std::string_view identity) const;
    Id obtain(std::string_view identity);  // a new account when it has none
    void bind(std::string_view identity, Id account);
    void unbind(std::string_view identity);

    // 32 characters. A key replaces the account's earlier one, and is never saved.
    std::string issueKey(Id account);
    bool accepts(Id account, std::string_view key) const;

private:
    Store& _store;
    std::map<Id, std::string> _keys;
};

}  // namespace qelt::server
