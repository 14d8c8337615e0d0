/*
 * Loads a JSON object into a map of strings once, at construction, and answers every read from
 * that map. Numbers and booleans pass through the same strings, and a change that alters the map
 * rewrites the whole file.
 */
#include "engine/base/preferences.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/base/diagnostics.h"

namespace qelt {

Preferences::Preferences(Path file) : _file(std::move(file)) {
    const auto text = readFile(_file);
    if (!text) return;
    // With exceptions off, malformed text gives a discarded value, which fails the same check as a
    // root of another type.
    const auto stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        diagnose("{} is damaged; starting with no preferences", _file.string());
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        _values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
}

std::string Preferences::getString(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::string() : found->second;
}

std::int64_t Preferences::getInteger(std::string_view key) const {
    const std::string text = getString(key);
    std::int64_t value = 0;
    // Text that does not start with a number, or one out of range, leaves the 0 in place; "12ab"
    // gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Preferences::setString(std::string_view key, std::string_view value) {
    const auto [entry, added] = _values.try_emplace(std::string(key));
    // A new key is saved even when its value is "", which equals the empty entry just added.
    if (!added && entry->second == value) return;
    entry->second = value;
    save();
}

void Preferences::remove(std::string_view key) {
    if (_values.erase(std::string(key))) save();
}

void Preferences::save() const {
    if (_file.empty()) return;
    // Invalid UTF-8 is written as the replacement character, where the default handler would
    // throw.
    writeFileAtomically(_file, nlohmann::json(_values).dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
}

Preferences& preferences() {
    static Preferences instance;
    return instance;
}

}  // namespace qelt
