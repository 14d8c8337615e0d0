/*
 * Maps identities to account numbers in a saved table, and holds the login keys in memory only.
 * Signing in obtains an account for an identity, and a key issued for that account is what
 * `accepts` later compares.
 */
#include "standin/server/accounts.h"

#include <random>

namespace qelt::server {
namespace {

constexpr Id kFirstAccount = 500'001;
constexpr SavedTable kIdentities{"identities", [] {
                                     return NetTable::plain({textCol("identity", kAnyWidth), "account"});
                                 }};

TableRow rowOf(NetTable& identities, std::string_view identity) {
    for (const auto row : identities) {
        if (row.text("identity") == identity) return row;
    }
    return {};
}

}  // namespace

std::optional<Id> Accounts::find(std::string_view identity) const {
    if (const auto row = rowOf(_store.table(kIdentities), identity)) return row["account"];
    return std::nullopt;
}

Id Accounts::obtain(std::string_view identity) {
    if (const auto known = find(identity)) return *known;
    // The saved counter starts the numbers at 500001, then 500002. Unbinding does not turn it
    // back, so a freed number is not handed out again.
    const Id account = kFirstAccount + _store.number("accounts")++;
    bind(identity, account);
    return account;
}

void Accounts::bind(std::string_view identity, Id account) {
    // Dropping the old row first keeps one row per identity; the lookup stops at the first match
    // and would otherwise still find the old account.
    unbind(identity);
    _store.table(kIdentities).append().set("identity", identity).set("account", account);
}

void Accounts::unbind(std::string_view identity) {
    _store.table(kIdentities).removeRowsIf([&](ConstTableRow row) { return row.text("identity") == identity; });
}

std::string Accounts::issueKey(Id account) {
    std::random_device entropy;
    // Each draw is padded to eight hex digits, so the length stays 32 even when a draw is small.
    return _keys[account] = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

bool Accounts::accepts(Id account, std::string_view key) const {
    const auto issued = _keys.find(account);
    return issued != _keys.end() && issued->second == key;
}

}  // namespace qelt::server
