// A screen key: the name that a screen is registered under, with the type of what its opener passes.
#pragma once

#include <cstdint>
#include <string_view>

namespace qelt {

struct NoArgs {};

// The key without its argument type: enough to close a screen or to ask about it.
struct ScreenName {
    std::string_view name;

    friend constexpr bool operator==(ScreenName, ScreenName) = default;
};

template <class Args = NoArgs>
struct ScreenKey : ScreenName {
    constexpr explicit ScreenKey(std::string_view key) : ScreenName{key} {}
};

}  // namespace qelt
