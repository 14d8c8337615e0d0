// The keys of one widget in a layout file, as the widget's `configure` reads them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/placement.h"
#include "engine/ui/theme.h"

namespace qelt {

// A key that is absent gives nothing. A value of the wrong kind throws, and so, in the end, does a key nobody read.
class LayoutProperties {
public:
    struct Source;

    explicit LayoutProperties(Source& source) : _source(source) {}

    // "row", "label", "button" and so on.
    const std::string& type() const;
    bool has(std::string_view key) const;

    std::optional<bool> flag(std::string_view key) const;
    std::optional<float> number(std::string_view key) const;
    std::optional<std::string> string(std::string_view key) const;
    std::optional<Color> color(std::string_view key) const;
    std::optional<Skin> skin(std::string_view key) const;
    std::optional<Length> length(std::string_view key) const;
    // One value for both, or [first, second].
    std::optional<std::pair<Length, Length>> lengths(std::string_view key) const;
    // One value for all sides, [vertical, horizontal] or [top, right, bottom, left].
    std::optional<Insets> insets(std::string_view key) const;
    // A single value counts as a list of one.
    std::vector<std::string> strings(std::string_view key) const;
    std::vector<Color> colors(std::string_view key) const;

    // The enumerator whose number is that of the word in `words`.
    template <class Enum>
    std::optional<Enum> choice(std::string_view key, std::initializer_list<std::string_view> words) const {
        if (const auto index = indexOf(key, words)) return Enum(*index);
        return std::nullopt;
    }

private:
    std::optional<int> indexOf(std::string_view key, std::initializer_list<std::string_view> words) const;

    Source& _source;
};

}  // namespace qelt
