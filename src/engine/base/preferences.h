// The key-value store of the player's settings and login state.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/files.h"

namespace qelt {

// A missing key reads as 0, false or "". Every change is written through at once.
class Preferences {
public:
    Preferences() = default;  // kept in memory only
    explicit Preferences(Path file);

    bool has(std::string_view key) const { return _values.contains(key); }
    std::string getString(std::string_view key) const;
    std::int64_t getInteger(std::string_view key) const;
    bool getBool(std::string_view key) const { return getInteger(key) != 0; }

    void setString(std::string_view key, std::string_view value);
    void setInteger(std::string_view key, std::int64_t value) { setString(key, std::to_string(value)); }
    void setBool(std::string_view key, bool value) { setInteger(key, value); }
    void remove(std::string_view key);

private:
    void save() const;

    Path _file;
    std::map<std::string, std::string, std::less<>> _values;
};

inline constexpr std::string_view kPreferencesFile = "preferences.json";

// The running game's store; assign to it to open another.
Preferences& preferences();

}  // namespace qelt
